#include "platform/imagekit/cx_image_jpg.h"

#include <cstring>
#include <vector>

namespace {

constexpr uint8_t kMarkerPrefix = 0xFF;
constexpr uint8_t kStartOfImage = 0xD8;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kApp1 = 0xE1;
constexpr char kExifSignature[] = "Exif\0";  // with the string's terminator: six bytes

// Markers that stand alone, without a length: TEM and the restart markers.
bool StandsAlone(uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// The next marker code after fill bytes; 0 when the stream ends or holds no marker here.
uint8_t NextMarker(CxIOFile& file) {
    uint8_t byte = 0;
    if (file.Read(&byte, 1) != 1 || byte != kMarkerPrefix) {
        return 0;
    }
    while (byte == kMarkerPrefix) {
        if (file.Read(&byte, 1) != 1) {
            return 0;
        }
    }
    return byte;
}

// The payload of the first APP1 segment that begins with the EXIF signature, or empty.
std::vector<uint8_t> FindExifSegment(CxIOFile& file) {
    uint8_t start[2];
    if (file.Read(start, 2) != 2 || start[0] != kMarkerPrefix || start[1] != kStartOfImage) {
        return {};
    }
    for (;;) {
        const uint8_t marker = NextMarker(file);
        if (marker == 0 || marker == kStartOfScan || marker == kEndOfImage) {
            return {};
        }
        if (StandsAlone(marker)) {
            continue;
        }
        uint8_t length[2];
        if (file.Read(length, 2) != 2) {
            return {};
        }
        const size_t payload = static_cast<size_t>(length[0] << 8 | length[1]);
        if (payload < 2) {
            return {};
        }
        std::vector<uint8_t> segment(payload - 2);
        if (file.Read(segment.data(), segment.size()) != segment.size()) {
            return {};
        }
        if (marker == kApp1 && segment.size() >= sizeof(kExifSignature) &&
            std::memcmp(segment.data(), kExifSignature, sizeof(kExifSignature)) == 0) {
            return segment;
        }
    }
}

}  // namespace

size_t CxIOFile::Read(void* buffer, size_t bytes) {
    return m_stream && bytes > 0 ? std::fread(buffer, 1, bytes, m_stream) : 0;
}

bool CxIOFile::Seek(long offset) {
    return m_stream && std::fseek(m_stream, offset, SEEK_SET) == 0;
}

bool CxImageJPG::DecodeExif(CxIOFile* file) {
    m_exifInfo = SExifInfo();
    if (!file || !file->Seek(0)) {
        return false;
    }
    const std::vector<uint8_t> segment = FindExifSegment(*file);
    return !segment.empty() && ReadExifSegment(segment.data(), segment.size(), &m_exifInfo);
}
