/*
 * Keeps the list of living observers and gives access to the key store owned by the configuration
 * agenda. Construction and destruction maintain the list, and Notify hands the caller to the
 * agenda. The store pointer is looked up on each access, never kept.
 */
#include "app/settings/config_service_note.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/settings/ku_wrapper_file.h"
#include "app/settings/system_config_agenda.h"

CObjectPtrList<CConfigServiceNote> CConfigServiceNote::m_ServicePtrList;

CConfigServiceNote::CConfigServiceNote() {
    m_ServicePtrList.AddTail(this);
}

CConfigServiceNote::~CConfigServiceNote() {
    m_ServicePtrList.Remove(this);
}

int CConfigServiceNote::ServiceNote(int /*what*/, void* /*config*/) {
    return 0;
}

int CConfigServiceNote::Notify() {
    return CSystemConfigAgenda::ServiceUpdate(this);
}

int CConfigServiceNote::GetValue(const char* section, const char* key, int fallback) {
    CKuStringData value;
    CKuWrapperFile* store = CSystemConfigAgenda::m_pSysParamFile;
    // The fallback covers only a missing key or store; text that is not a number reads as 0.
    return store && store->ReadKeyData(section, key, &value) ? std::atoi(value.text) : fallback;
}

int CConfigServiceNote::SetValue(const char* section, const char* key, int n) {
    // The longest value, -2147483648, needs 12 characters with its terminator.
    char text[16];
    std::snprintf(text, sizeof(text), "%d", n);
    return SetString(section, key, text);
}

int CConfigServiceNote::GetString(const char* section, const char* key, char* dst, unsigned len) {
    std::memset(dst, 0, len);
    CKuStringData value;
    CKuWrapperFile* store = CSystemConfigAgenda::m_pSysParamFile;
    if (!store || !store->ReadKeyData(section, key, &value)) {
        return 0;
    }
    // dst is already zeroed, so "abc" with len 8 is followed by five zeros.
    std::memcpy(dst, value.text, value.length < len ? value.length : len);
    return 1;
}

int CConfigServiceNote::SetString(const char* section, const char* key, const char* value) {
    if (CKuWrapperFile* store = CSystemConfigAgenda::m_pSysParamFile) {
        store->Append(section, key, value);
    }
    return 1;
}
