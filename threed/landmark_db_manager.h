#pragma once
// C3DLMDBManager: the 3-D landmark database beside the map: the car model and the landmark models
// loaded on demand. Opening answers 0 (no database is read yet); closing and removing do nothing.
class C3DLMDBManager {
public:
    int OpenDBFile(const unsigned short* /*path*/) { return 0; }
    void CloseDBFile() {}
    // Frees every landmark model loaded on demand.
    void RemoveAllBuilding() {}
};
