#pragma once
// CLangUStringFile: the read-only table of UTF-16 texts, keyed by numeric ids, from which every
// screen takes its captions and messages. Opening loads the file's entry table (sorted by id);
// each lookup then reads its one text from the file, nothing is cached.
//
// File layout, little-endian:
//   0  u32 magic 0x92F9          12 u32 file offset of the entry table
//   4  u32 entry count (not 0)   16 u32 file offset of the text area (0: every lookup fails)
//   8  u32 entry size (12)       20 u32 unused
//   table: count entries of u32 id, u32 text offset from the text area, u32 text length in
//   bytes, in any order; texts: UTF-16LE units without terminators.
#include <cstdint>
#include <memory>
#include <mutex>

#include "foundation/gfile.h"

constexpr uint32_t kLangStringMagic = 0x92F9;
constexpr uint32_t kLangStringHeaderSize = 24;
constexpr uint32_t kLangStringEntrySize = 12;
// Units of a record's text area; a stored text keeps one fewer so the record stays terminated.
constexpr int kLangStringTextUnits = 1024;
constexpr int kLangStringMaxStoredUnits = kLangStringTextUnits - 1;

// One entry of the table, decoded.
struct SLangStringEntry {
    uint32_t id;
    uint32_t offset;  // from the text area
    uint32_t length;  // in bytes
};

// The record that receives one string.
struct SIDStringTable {
    uint32_t id;
    unsigned short text[kLangStringTextUnits];
};
static_assert(sizeof(SIDStringTable) == 2052, "string record layout");

// The order of two entries: negative, 0 or positive as a's id is below, equal to or above b's,
// compared as unsigned numbers.
int id_table_compare(const SLangStringEntry& a, const SLangStringEntry& b);

class CLangUStringFile {
public:
    CLangUStringFile();
    virtual ~CLangUStringFile();
    CLangUStringFile(const CLangUStringFile&) = delete;
    CLangUStringFile& operator=(const CLangUStringFile&) = delete;

    // Closes what is open, then opens path and loads its table. A missing file, a wrong magic,
    // a zero count, an entry size other than 12 or a table outside the file loads nothing, and
    // every lookup fails.
    void Open(const unsigned short* path);
    // Frees the table and closes the file.
    void Close();

    // The entry with this id, or null. Of entries sharing an id, the one stored first in the
    // table. The pointer stays valid until the next Open or Close.
    const SLangStringEntry* SeekID(uint32_t id) const;

    // 1 when the entry for id exists and its text lies inside the file and was read: out's id is
    // set and the text's units are written to the start of out's text area; a text longer than
    // 1,023 units is cut there, an odd last byte is dropped. 0 otherwise (also while the text
    // area offset is 0), and out is left untouched. out is not cleared: callers clear it first,
    // so the text comes zero-terminated.
    int GetString(uint32_t id, SIDStringTable* out);

private:
    void CloseLocked();
    void LoadTable();
    bool LoadEntries(uint32_t count, uint32_t tableOffset);
    const SLangStringEntry* FindEntry(uint32_t id) const;
    bool ReadAt(uint64_t position, void* buffer, uint32_t size);

    // Open and the lookups may come from different threads at start-up.
    mutable std::mutex m_lock;
    CGFile m_file;
    std::unique_ptr<SLangStringEntry[]> m_pTable;
    uint32_t m_nCount;
    uint32_t m_nBase;  // 0 while no table is loaded
    uint64_t m_fileSize;
};
