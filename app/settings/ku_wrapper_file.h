#pragma once
// CKuWrapperFile: a "KU" key/value file loaded whole into an editable store of sections, each with
// keys, each key with one 8-bit text value; section and key names are compared without regard to
// ASCII letter case. The store keeps every string in two temporary files beside its path (path +
// ".~i": 8-byte records of offset and length; path + ".~is": the strings back to back), and a
// string is known by its record number. Record 0 is a marker, so number 0 never names a string:
// a key whose value number is 0 has no value and is left out of the next save.
#include <cstdint>
#include <vector>

#include "app/settings/ku_file_format.h"
#include "foundation/gfile.h"
#include "foundation/object_ptr_list.h"

struct SKuLogKey {
    uint32_t name;
    uint32_t value;  // 0: no value
};

struct SKuLogHead {
    uint32_t name;
    CObjectPtrList<SKuLogKey> keys;
};

// path followed by the 8-bit suffix, zero-terminated.
std::vector<unsigned short> PathWithSuffix(const unsigned short* path, const char* suffix);

class CKuWrapperFile {
public:
    CKuWrapperFile() = default;
    ~CKuWrapperFile() { Release(); }
    CKuWrapperFile(const CKuWrapperFile&) = delete;
    CKuWrapperFile& operator=(const CKuWrapperFile&) = delete;

    // Opens the store new at path and loads the KU file there; a missing or unreadable file, or
    // a damaged part of one, leaves what could be read. A triplet naming a string of
    // kKuMaxStringBytes or more is skipped. Always 1.
    int Read(const unsigned short* path);
    // Writes every key that has a value as a new KU file at path, replacing the old file whole
    // only once the new one is written: 1 then. 0 when no key has a value (the file at path is
    // then deleted), when a string cannot be read back or the file cannot be written (the old
    // file stays).
    int Save(const unsigned short* path);

    // The KU file of every key with a value (empty when no key has one), as Save writes it;
    // false when a string cannot be read back.
    bool Encode(std::vector<unsigned char>* out);

    // Sets the value of the key in the section, creating either at the tail when missing; 1.
    int Append(const char* section, const char* key, const char* value);
    // Points the key at a new string holding value; 0 (nothing changed) when its current value
    // already equals value without regard to case, else 1.
    int UpdateKey(SKuLogKey* key, const char* value);
    // Drops the key's value; 1.
    int DeleteKey(SKuLogKey* key);
    // The value of the first matching section and key into out (cleared first); 0 when the
    // section, the key or its value is missing.
    int ReadKeyData(const char* section, const char* key, CKuStringData* out);

    SKuLogHead* FindObject_Head(const char* name);
    SKuLogKey* FindObject_Key(SKuLogHead* section, const char* name);

    // Appends a string and returns its number; 0 (nothing stored) for a null or empty text or a
    // store that is not open.
    uint32_t WriteStringRecord(const char* text);
    // String number into out, its length clamped to kKuMaxStringBytes; 0 for number 0, a number
    // or an offset beyond the temporary files, or a store that is not open.
    int ReadStringRecord(uint32_t number, CKuStringData* out);

    // Releases the store, then opens it new and empty at path (its temporary files made anew); 1.
    int OpenNew(const unsigned short* path);
    // No text form is read or written: ReadText opens the store new and empty (1), SaveToText
    // answers 0, AddHeadToList does nothing.
    int ReadText(const unsigned short* path);
    int SaveToText(const unsigned short* path);
    void AddHeadToList(SKuLogHead* section);
    // Frees every section and key, closes and deletes the temporary files, forgets the path.
    void Release();

    // The store's path, or null when it is not open.
    const unsigned short* GetPath() const { return m_Path.empty() ? nullptr : m_Path.data(); }
    const CObjectPtrList<SKuLogHead>& GetSections() const { return m_Sections; }

private:
    bool NameEquals(uint32_t number, const char* name);
    void LoadTriplets(CGFile& file);
    // Whether the temporary files are open.
    bool IsOpen();

    CObjectPtrList<SKuLogHead> m_Sections;
    CGFile m_IndexFile;
    CGFile m_DataFile;
    std::vector<unsigned short> m_Path;
};
