#pragma once
// CKuWReaderFile: a read-only view of a "KU" key/value file (see ku_file_format.h). Read indexes
// the file once: the names of up to 64 sections and, for every (section, key, value) triplet, the
// key name with the position of its value; the file then stays open and values are read from it
// on demand. Section and key names are 8-bit texts compared without regard to ASCII letter case;
// the index keeps at most 63 characters of each.
#include <cstdint>

#include "foundation/gfile.h"

struct SKuFileHeader;

// Where a value lies: offset from the start of the string data, and length in bytes.
struct SKuIndexData {
    uint32_t offset;
    uint32_t length;
};

// One indexed key.
struct SKuIndexEntry {
    static constexpr uint32_t kNameBytes = 64;

    uint32_t section;  // index among the reader's section names
    char key[kNameBytes];
    SKuIndexData value;
};

class CKuWReaderFile {
public:
    static constexpr uint32_t kMaxSections = 64;
    static constexpr uint32_t kNameBytes = 64;
    // What FindHeaderIndex answers for a section that is not indexed.
    static constexpr uint32_t kNoSection = 65;
    // ReadKeyData's out holds this many bytes; longer values are refused.
    static constexpr uint32_t kValueBytes = 1024;

    CKuWReaderFile();
    ~CKuWReaderFile();
    CKuWReaderFile(const CKuWReaderFile&) = delete;
    CKuWReaderFile& operator=(const CKuWReaderFile&) = delete;

    // Releases what was held, opens path read-only and indexes it. Always 1: a missing or
    // unreadable file leaves an empty index. The file stays open for ReadKeyData.
    int Read(const unsigned short* path);
    // The value of key in section into out (kValueBytes bytes), zero-terminated: 1, or 0 with out
    // empty when the file is not open, the section or key is not indexed, or the value cannot be
    // read whole (kValueBytes bytes or more, or outside the file).
    int ReadKeyData(const char* section, const char* key, char* out);
    // The index of section among the indexed names, or kNoSection.
    uint32_t FindHeaderIndex(const char* section) const;
    // The value record of the first entry for section and key; null when not indexed.
    const SKuIndexData* FindKey(const char* section, const char* key) const;
    // Adds an entry, adding the section when it is new and fewer than kMaxSections are known.
    // 1 when added; 0 when the section is new and no slot is left, or a name is null or empty.
    int Append(const char* section, const char* key, const SKuIndexData& value);
    // Closes the file and forgets every section and entry.
    void Release();

    uint32_t GetSectionCount() const { return m_sectionCount; }
    uint32_t GetEntryCount() const { return m_entryCount; }

private:
    void IndexTriplet(const SKuFileHeader& header, long long fileSize, uint32_t i);
    bool ReserveEntries(uint32_t count);

    char m_sections[kMaxSections][kNameBytes];
    uint32_t m_sectionCount;
    SKuIndexEntry* m_entries;  // pool heap
    uint32_t m_entryCount;
    uint32_t m_entryCapacity;
    CGFile m_file;
};
