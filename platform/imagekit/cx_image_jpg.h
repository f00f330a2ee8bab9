#pragma once
// The image kit's JPEG side for photographs: CxIOFile reads through an open C stream it does not
// own, and CxImageJPG::DecodeExif finds the APP1 "Exif" segment among the markers before the scan
// data and reads its EXIF record (exif_reader.h).
#include <cstdint>
#include <cstdio>

#include "platform/imagekit/cx_image.h"
#include "platform/imagekit/exif_reader.h"

// Reads from a stream it neither opens nor closes.
class CxIOFile final {
public:
    explicit CxIOFile(FILE* stream) : m_stream(stream) {}

    // Bytes read into buffer (fewer at the end of the stream).
    size_t Read(void* buffer, size_t bytes);
    // true when the position moved to offset bytes from the start.
    bool Seek(long offset);

private:
    FILE* m_stream;
};

class CxImageJPG final : public CxImage {
public:
    // Reads the EXIF record of the JPEG in file into the image's record. False, the record
    // cleared, for a file that is no JPEG or has no EXIF segment before its scan data.
    bool DecodeExif(CxIOFile* file);
    const SExifInfo& GetExifInfo() const { return m_exifInfo; }

private:
    SExifInfo m_exifInfo;
};
