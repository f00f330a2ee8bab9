#include "app/settings/sys_param.h"

int CSysParam::IsRegKeyExist(const char*) {
    return 1;
}

int CSysParam::GetValue_Int(const char*, int*) {
    return 1;
}

int CSysParam::GetValue(const char*, char*) {
    return 0;
}

void CSysParam::GetValue(const char*, const char*, char*, uint32_t) {}

void CSysParam::GetValue(const char*, const char*, int*, int) {}

void CSysParam::SetValue(const char*, int) {}

void CSysParam::SetValue(const char*, const char*) {}

void GetWendaxQ8InstalPath(unsigned short* buf, uint32_t maxChars) {
    if (buf && maxChars > 0) {
        buf[0] = 0;
    }
}

int GetValue(const char*, char*) {
    return 0;
}

void GetValue(const char*, const char*, char*, uint32_t) {}

int GetCurrentScreenMode() {
    return 1;
}

int GetCurrentScreenSize(int*, int*) {
    return 0;
}
