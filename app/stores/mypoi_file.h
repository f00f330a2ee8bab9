#pragma once
// The favourite-place file on the disk. It is read in place through a stream held open between
// changes, and never written in place: every change writes the whole new file beside it, flushes
// it to the disk and renames it over the old one, so a crash at any moment leaves either the old
// file or the new one whole.
#include <cstdio>
#include <functional>
#include <string>

#include "app/stores/mypoi_file_format.h"

class CMyPOIFile {
public:
    CMyPOIFile() = default;
    ~CMyPOIFile();
    CMyPOIFile(const CMyPOIFile&) = delete;
    CMyPOIFile& operator=(const CMyPOIFile&) = delete;

    // Closes what is open, remembers path and opens the file there for reading; 1 when it is open.
    // A path that cannot be narrowed whole is remembered as no path: nothing opens or is written.
    int Open(const unsigned short* path);
    void Close();
    bool IsOpen() const { return m_stream != nullptr; }
    // Whether anything is at the remembered path (it may exist and still not open).
    bool Exists() const;

    // The header; false when the file is shorter than the header.
    bool ReadHeader(SMyPOIHeader& out);
    // Record number (from 0); false when the file does not hold it whole.
    bool ReadRecord(unsigned number, tagMYPOI_INFOQ3& out);

    // Copies the open file whole to the backup path (the path + ".bak"), replacing an older copy.
    bool Backup();

    // Fills out with the record of slot (0 .. count - 1); false stops the write.
    using RecordSource = std::function<bool(unsigned slot, tagMYPOI_INFOQ3& out)>;
    // Replaces the file by one holding layers, count and count records from record, and opens
    // the new file for reading. On any failure the old file stays as it was (and open), false.
    bool Replace(const tagMYPOI_LAYER* layers, unsigned count, const RecordSource& record);

private:
    bool ReadAt(unsigned long offset, unsigned char* out, unsigned size);
    bool ReopenForReading();

    std::string m_path;  // UTF-8; empty without a path
    FILE* m_stream = nullptr;
};
