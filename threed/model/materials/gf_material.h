#pragma once
// Reading and writing materials (chunk 0xafff), texture maps (0xa101) and texture files (0xa104).
// All readers take the stream at the chunk's header and leave it at the chunk's end; results are 1
// on success and 0 on failure.
#include <cstdio>
#include <string>

#include "threed/model/materials/gf_material_records.h"

class CGFMaterial final {
public:
    // Works on material, which it borrows (may be null until a record is given).
    explicit CGFMaterial(_SGFMaterial* material = nullptr) : m_pMaterial(material) {}

    // When set, embedded texture images (Windows bitmap files) are decoded into the texture file's
    // image while reading instead of being kept as raw content. 0 at start.
    static int m_bReadAsDib;
    // When set, writers embed the texture files' bytes; 0 at start and never set by the system.
    static int m_bWriteAsContent;
    // The folder in which writers that embed texture files look for a texture's file by its name.
    // Empty at start: no file is read. Only plain file names are looked up there (no '/', '\\' or
    // ".."), so names held in model data cannot select another file of the machine.
    static std::string m_sTextureFolder;

    // A new material with that id and the defaults.
    static _SGFMaterial* New(unsigned short id);
    int SetID(unsigned short id);
    // Read or write the borrowed material as a whole file ("rb" / "wb"); the read or write result,
    // 0 when the file does not open or there is no material.
    int LoadFromFile(const char* path);
    int SaveToFile(const char* path);

    // Reading a material replaces its texture maps and pixel shader data by those read. The colours'
    // alpha reads as 1.
    static int ReadFile(_SGFMaterial* material, FILE* s);
    static int WriteFile(const _SGFMaterial* material, FILE* s);
    // A texture file: id, names (at most 260 characters each) and contents (or the decoded image).
    static int ReadTexture(_SGFTextureFile* file, FILE* s);
    static int WriteTexture(const _SGFTextureFile* file, FILE* s);
    // A texture map: its texture file (a failure there still reads the rest), then stage states and
    // animated texture, UV animation and texture factor data.
    static int ReadTexture(_SGFTextureMap* map, FILE* s);
    static int WriteTexture(const _SGFTextureMap* map, FILE* s);

    _SGFMaterial* m_pMaterial;
};
