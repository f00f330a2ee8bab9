#pragma once
// A read-only container of many small records behind an index of record identifiers.
//
// File layout, little-endian:
//   0        68       signature block: u32 version 0x20090611, then the signature text padded with
//                     NUL bytes to 64 bytes
//   68       20       header: u32 record count (not 0), u32 reserved, u32 data base (file offset of
//                     the record data), u32 data size (end of the last record relative to the data
//                     base), u32 largest record size
//   88       12 × N   index entries: u32 identifier, u32 offset relative to the data base,
//                     u16 first attribute, u16 second attribute; in ascending order of offset
//   88 + 12N 68       the signature block again
//   data base         the record data
// A record runs from its offset to the next entry's offset (the data size for the last entry).
#include <cstdint>
#include <cstdio>
#include <memory>

// One record as read: its data lies in the reader's buffer and stays valid until the next read
// or close.
struct S_XFILE_RESULT {
    uint32_t id;
    uint16_t attribute1;
    uint16_t attribute2;
    unsigned char* data;
    uint32_t length;
};

// One index entry as stored.
struct S_XFILE_INDEX_ENTRY {
    uint32_t id;
    uint32_t offset;
    uint16_t attribute1;
    uint16_t attribute2;
};

// The header behind the leading signature block.
struct S_XFILE_HEADER {
    uint32_t count;
    uint32_t reserved;
    uint32_t dataBase;
    uint32_t dataSize;
    uint32_t largestRecord;
};

class CXFileLoosen {
public:
    static constexpr uint32_t kVersion = 0x20090611;
    static constexpr unsigned int kSignatureBlockSize = 68;
    static constexpr unsigned int kHeaderSize = 20;
    static constexpr unsigned int kIndexEntrySize = 12;

    CXFileLoosen();
    virtual ~CXFileLoosen();
    CXFileLoosen(const CXFileLoosen&) = delete;
    CXFileLoosen& operator=(const CXFileLoosen&) = delete;

    // Opens the container at path and loads its index: 1 when both signature blocks match, the
    // count is not 0 and the index and the read buffer fit in the file; else 0. Fails while a
    // stream is still open: after a failed open the stream stays open until CloseFile.
    int OpenFile(const unsigned short* path);
    // Reads the first record with identifier id into the read buffer: 1 when it was read whole,
    // 0 when there is none, its length is 0 or above the largest record size, or it cannot be read.
    int GetRecord(uint32_t id, S_XFILE_RESULT* result);
    // Closes the stream and drops the index and the read buffer.
    void CloseFile();

private:
    bool LoadContainer();
    bool ReadSignatureBlock();
    bool ReadHeader();
    bool FitsInFile() const;
    bool ReadIndex();
    // Length of the record of index entry i; negative when the offsets run backwards.
    int64_t RecordLength(uint32_t i) const;
    void DropIndex();

    unsigned char m_signature[kSignatureBlockSize];
    S_XFILE_HEADER m_header;
    std::unique_ptr<S_XFILE_INDEX_ENTRY[]> m_index;
    uint32_t m_count;
    FILE* m_stream;
    std::unique_ptr<unsigned char[]> m_buffer;
    uint32_t m_bufferSize;
};
