#include "app/settings/ku_file_format.h"

#include <climits>

#include "foundation/byte_order.h"
#include "foundation/gfile.h"

namespace {

// Reads n bytes at a file position, refusing positions the file (or a 32-bit seek) cannot hold.
bool ReadAt(CGFile& file, long long fileSize, long long position, void* out, uint32_t n) {
    if (position < 0 || position > INT_MAX || position + n > fileSize) {
        return false;
    }
    return file.Seek(position, GFILE_SEEK_BEGIN) == 0 && file.Read(out, n) == n;
}

}  // namespace

long long KuFileSize(CGFile& file) {
    if (file.Seek(0, 2) != 0) {
        return -1;
    }
    long long size = file.GetPosition();
    file.Seek(0, GFILE_SEEK_BEGIN);
    return size;
}

bool ReadKuHeader(CGFile& file, SKuFileHeader* out) {
    unsigned char bytes[kKuHeaderBytes];
    long long size = KuFileSize(file);
    if (!ReadAt(file, size, 0, bytes, kKuHeaderBytes)) {
        return false;
    }
    uint32_t* fields[] = {&out->tag,          &out->tripletCount, &out->tripletOffset, &out->tripletBytes,
                          &out->recordOffset, &out->recordBytes,  &out->stringOffset,  &out->stringBytes};
    for (int i = 0; i < 8; ++i) {
        *fields[i] = LoadLeU32(bytes + 4 * i);
    }
    return true;
}

bool KuTripletCountFits(const SKuFileHeader& header, long long fileSize) {
    return static_cast<long long>(header.tripletCount) * kKuTripletBytes <= fileSize;
}

bool ReadKuTriplet(CGFile& file, const SKuFileHeader& header, long long fileSize, uint32_t i,
                   SKuTriplet* out) {
    unsigned char bytes[kKuTripletBytes];
    if (!ReadAt(file, fileSize, header.tripletOffset + static_cast<long long>(i) * kKuTripletBytes, bytes,
                kKuTripletBytes)) {
        return false;
    }
    *out = SKuTriplet{LoadLeU32(bytes), LoadLeU32(bytes + 4), LoadLeU32(bytes + 8)};
    return true;
}

bool ReadKuStringRecord(CGFile& file, const SKuFileHeader& header, long long fileSize, uint32_t number,
                        SKuStringRecord* out) {
    unsigned char bytes[kKuRecordBytes];
    if (!ReadAt(file, fileSize, header.recordOffset + static_cast<long long>(number) * kKuRecordBytes, bytes,
                kKuRecordBytes)) {
        return false;
    }
    *out = SKuStringRecord{LoadLeU32(bytes), LoadLeU32(bytes + 4)};
    return true;
}

bool ReadKuString(CGFile& file, const SKuFileHeader& header, long long fileSize,
                  const SKuStringRecord& record, char* out, uint32_t capacity) {
    if (capacity == 0) {
        return false;
    }
    out[0] = 0;
    if (record.length >= kKuMaxStringBytes || record.length >= capacity) {
        return false;
    }
    if (record.length > 0 &&
        !ReadAt(file, fileSize, static_cast<long long>(header.stringOffset) + record.offset, out,
                record.length)) {
        out[0] = 0;
        return false;
    }
    out[record.length] = 0;
    return true;
}

void EncodeKuHeader(const SKuFileHeader& header, unsigned char out[kKuHeaderBytes]) {
    const uint32_t fields[] = {header.tag,          header.tripletCount, header.tripletOffset,
                               header.tripletBytes, header.recordOffset, header.recordBytes,
                               header.stringOffset, header.stringBytes};
    for (int i = 0; i < 8; ++i) {
        StoreLeU32(out + 4 * i, fields[i]);
    }
}
