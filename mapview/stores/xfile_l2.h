#pragma once
// A reader of small indexed record files (the junction picture pack).
//
// File layout, little-endian:
//   0        4        signature, u32 0x20090611
//   4        4        record count N (not 0)
//   8        16 × N   index entries, in ascending order of id: u32 id, u32 offset of the record
//                     from the start of the file, u32 length in bytes, u16 type, u16 reserved
//   …                 the record data at the offsets the index gives
//
// Nothing the file says is trusted: the count must fit in the file, the index must be in strictly
// ascending order of id, and a record is read only when it lies inside the file and is no larger
// than kMaxRecordSize.
#include <cstdint>
#include <cstdio>
#include <memory>

// One record as read: its data lies in the reader's buffer and stays valid until the next read
// or close.
struct S_XFILE_RESULT2 {
    uint32_t id;
    uint16_t type;
    uint16_t reserved;
    unsigned char* data;
    uint32_t length;
};

// One index entry as stored.
struct S_XFILE_L2_INDEX_ENTRY {
    uint32_t id;
    uint32_t offset;
    uint32_t length;
    uint16_t type;
    uint16_t reserved;
};

class CXFileL2 {
public:
    static constexpr uint32_t kSignature = 0x20090611;
    static constexpr unsigned int kHeaderSize = 8;
    static constexpr unsigned int kIndexEntrySize = 16;
    // Largest record that is read (a junction picture is a few tens of kilobytes).
    static constexpr uint32_t kMaxRecordSize = 16u << 20;

    CXFileL2();
    virtual ~CXFileL2();
    CXFileL2(const CXFileL2&) = delete;
    CXFileL2& operator=(const CXFileL2&) = delete;

    // Opens the file at path and reads its index: 1 when the signature matches, the count is not 0
    // and fits in the file, and the index was read whole and is in ascending order; else 0. Fails
    // while a stream is still open: after a failed open the stream stays open until CloseFile.
    int OpenFile(const unsigned short* path);
    // Reads the record with identifier id into the read buffer: 1 when it was read whole, 0 when
    // nothing is open, there is no such record, its length is 0 or above kMaxRecordSize, it runs
    // past the end of the file, or it cannot be read.
    int GetRecord(uint32_t id, S_XFILE_RESULT2* out);
    // Frees the index and the read buffer.
    void ClearRecordIndex();
    // Closes the stream and clears the index.
    void CloseFile();

private:
    bool ReadIndex();
    bool ReadHeader();
    bool ReadIndexEntries();
    bool IsSorted() const;
    // The index entry of id, or null.
    const S_XFILE_L2_INDEX_ENTRY* FindEntry(uint32_t id) const;
    bool IsReadable(const S_XFILE_L2_INDEX_ENTRY& entry) const;

    uint32_t m_signature;
    uint32_t m_count;
    std::unique_ptr<S_XFILE_L2_INDEX_ENTRY[]> m_index;
    FILE* m_stream;
    std::unique_ptr<unsigned char[]> m_buffer;
    // Size of the open file, taken when the index is read.
    int64_t m_fileSize;
};
