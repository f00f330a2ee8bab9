#pragma once
// CSystemParamShell: the system settings of the INI file and the route preferences of the map's
// key file. Nothing reads those files yet: loading answers 0 and keeps every setting as it is.
class CSystemConfigAgenda;

class CSystemParamShell {
public:
    int LoadFromFile(const unsigned short* /*path*/, CSystemConfigAgenda* /*config*/) { return 0; }
};
