// The photo scan: the folder walk of the photo import and the EXIF reads of single photos.
#include "app/stores/image_file_parser.h"

#include <dirent.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/text_convert.h"
#include "platform/imagekit/cx_image_jpg.h"

namespace {

constexpr float kMicroDegrees = 1000000.0f;

// The EXIF record of the file at path; false when the file cannot be opened.
bool ReadExifOfFile(const char* path, SExifInfo* info) {
    FILE* stream = std::fopen(path, "rb");
    if (!stream) {
        return false;
    }
    {
        CxImageJPG image;
        CxIOFile file(stream);
        image.DecodeExif(&file);
        *info = image.GetExifInfo();
    }
    std::fclose(stream);
    return true;
}

// A position on the earth: both coordinates above 0 and within their ranges (a damaged record's
// larger values would not fit the micro-degree integers).
bool HasPosition(const SExifInfo& exif) {
    return exif.longitude > 0 && exif.longitude <= 180 && exif.latitude > 0 && exif.latitude <= 90;
}

// Degrees × 1,000,000 in single precision, truncated toward zero, negative unless the reference
// letter is the positive one.
int32_t MicroDegrees(float degrees, char reference, char positive) {
    const int32_t value = static_cast<int32_t>(degrees * kMicroDegrees);
    return reference == positive ? value : -value;
}

// folder + '/' (unless folder ends in one) + name.
std::string JoinEntry(const char* folder, const char* name) {
    std::string path(folder);
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path + name;
}

bool IsDotEntry(const char* name) {
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

}  // namespace

int32_t CImageFileParser::SearchFile(const unsigned short* folder, tagMYPHOTO_FILELIST* list, int32_t,
                                     int32_t, int32_t capacity, int32_t start) {
    std::vector<char> narrow(kNarrowPathCapacity);
    if (!list || start < 0 || !MNarrowPath(folder, narrow.data(), kNarrowPathCapacity)) {
        return 0;
    }
    DIR* dir = opendir(narrow.data());
    if (!dir) {
        return 0;
    }
    m_bScanning = 1;
    int32_t next = start;
    for (const dirent* entry = readdir(dir); entry && next < capacity; entry = readdir(dir)) {
        if (IsDotEntry(entry->d_name)) {
            continue;
        }
        const std::string path = JoinEntry(narrow.data(), entry->d_name);
        if (path.size() >= sizeof(list->name) || !CheckFileValid(path.c_str(), 1)) {
            continue;
        }
        tagMYPHOTO_FILELIST& record = list[next++];
        std::memcpy(record.name, path.c_str(), path.size() + 1);
        record.x = m_nX;
        record.y = m_nY;
        record.kind = kMyPhotoFile;
    }
    m_bScanning = 0;
    closedir(dir);
    return next;
}

int32_t CImageFileParser::CheckFileValid(const char* path, int32_t needPosition) {
    if (!path || !*path) {
        return 0;
    }
    m_nX = m_nY = 0;
    SExifInfo exif;
    if (!ReadExifOfFile(path, &exif)) {
        return 0;
    }
    const bool hasPosition = HasPosition(exif);
    const int32_t result = needPosition ? hasPosition : exif.HasThumbnail();
    if (result && hasPosition) {
        m_nX = MicroDegrees(exif.longitude, exif.longitudeRef, 'E');
        m_nY = MicroDegrees(exif.latitude, exif.latitudeRef, 'N');
    }
    std::memcpy(m_szDateTime, exif.dateTime, sizeof(m_szDateTime));
    m_szDateTime[sizeof(m_szDateTime) - 1] = 0;
    m_nOrientation = exif.orientation;
    return result;
}

int32_t CImageFileParser::RetrieveThumbnailImage(const unsigned short* path, uint8_t* /*buffer*/,
                                                 uint32_t& size) {
    std::vector<char> narrow(kNarrowPathCapacity);
    SExifInfo exif;
    if (!path || !*path || !MNarrowPath(path, narrow.data(), kNarrowPathCapacity) ||
        !ReadExifOfFile(narrow.data(), &exif) || !exif.HasThumbnail()) {
        return 0;
    }
    size = exif.thumbnailLength;
    return 1;
}
