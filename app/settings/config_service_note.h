#pragma once
// CConfigServiceNote: an observer of the configuration. Every instance is listed, oldest first,
// from its construction to its destruction; CSystemConfigAgenda::ServiceUpdate tells each listed
// observer that the configuration changed. The static key functions read and write the keys of
// the configuration's key store (the live agenda's), or answer as if every key were missing
// while no agenda exists.
#include "foundation/object_ptr_list.h"

class CConfigServiceNote {
public:
    CConfigServiceNote();
    CConfigServiceNote(const CConfigServiceNote&) = delete;
    CConfigServiceNote& operator=(const CConfigServiceNote&) = delete;

    // Called with what 0 and the configuration record; the default does nothing and answers 0.
    virtual int ServiceNote(int what, void* config);
    // Tells every other observer (this one changed the configuration).
    int Notify();

    // The decimal value of the key, or fallback when it is missing.
    static int GetValue(const char* section, const char* key, int fallback);
    // Stores n as decimal text; 1.
    static int SetValue(const char* section, const char* key, int n);
    // Clears len bytes of dst and copies at most len characters of the value (no terminator when
    // the value fills len); 1, or 0 when the key is missing.
    static int GetString(const char* section, const char* key, char* dst, unsigned len);
    // Stores the text; 1.
    static int SetString(const char* section, const char* key, const char* value);

    static CObjectPtrList<CConfigServiceNote> m_ServicePtrList;

protected:
    // Not virtual: observers are destroyed through their own type, never through this base.
    ~CConfigServiceNote();
};
