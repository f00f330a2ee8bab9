#pragma once
// The installation and device settings that a desktop build of the system does not have: the
// registry of settings answers with fixed values and stores nothing, the installation path is
// empty and the screen is the one default mode.
#include <cstdint>

class CSysParam {
public:
    static int IsRegKeyExist(const char* key);
    // 1; out is left as it is.
    static int GetValue_Int(const char* key, int* out);
    // 0; out is left as it is.
    static int GetValue(const char* key, char* out);
    static void GetValue(const char* section, const char* key, char* out, uint32_t size);
    static void GetValue(const char* section, const char* key, int* out, int defaultValue);
    static void SetValue(const char* key, int value);
    static void SetValue(const char* key, const char* value);
};

// Writes the empty text into buf (when maxChars is at least 1).
void GetWendaxQ8InstalPath(unsigned short* buf, uint32_t maxChars);
// 0; out is left as it is.
int GetValue(const char* key, char* out);
void GetValue(const char* section, const char* key, char* out, uint32_t size);
// 1: the one screen mode.
int GetCurrentScreenMode();
// 0: no size is known; width and height are left as they are.
int GetCurrentScreenSize(int* width, int* height);
