#include "app/settings/ku_wrapper_file.h"

#include <cstring>
#include <new>

#include "foundation/byte_order.h"
#include "foundation/gf_read_write.h"
#include "foundation/mstring.h"
#include "foundation/text_convert.h"
#include "foundation/whole_file_writer.h"

namespace {

constexpr char kMarker[] = "KU0001";

// The parts of a KU file as it is written: strings are numbered in the order they are added.
class CKuFileBuilder {
public:
    uint32_t AddString(const CKuStringData& text) {
        unsigned char record[kKuRecordBytes];
        StoreLeU32(record, static_cast<uint32_t>(m_Strings.size()));
        StoreLeU32(record + 4, text.length);
        m_Records.insert(m_Records.end(), record, record + kKuRecordBytes);
        m_Strings.insert(m_Strings.end(), text.text, text.text + text.length);
        return m_StringCount++;
    }
    void AddTriplet(uint32_t section, uint32_t key, uint32_t value) {
        unsigned char triplet[kKuTripletBytes];
        StoreLeU32(triplet, section);
        StoreLeU32(triplet + 4, key);
        StoreLeU32(triplet + 8, value);
        m_Triplets.insert(m_Triplets.end(), triplet, triplet + kKuTripletBytes);
    }
    std::vector<unsigned char> Bytes() const {
        SKuFileHeader header{};
        header.tag = kKuFileTag;
        header.tripletCount = static_cast<uint32_t>(m_Triplets.size() / kKuTripletBytes);
        header.tripletOffset = kKuHeaderBytes;
        header.tripletBytes = static_cast<uint32_t>(m_Triplets.size());
        header.recordOffset = header.tripletOffset + header.tripletBytes;
        header.recordBytes = static_cast<uint32_t>(m_Records.size());
        header.stringOffset = header.recordOffset + header.recordBytes;
        header.stringBytes = static_cast<uint32_t>(m_Strings.size());
        std::vector<unsigned char> bytes(kKuHeaderBytes);
        EncodeKuHeader(header, bytes.data());
        bytes.insert(bytes.end(), m_Triplets.begin(), m_Triplets.end());
        bytes.insert(bytes.end(), m_Records.begin(), m_Records.end());
        bytes.insert(bytes.end(), m_Strings.begin(), m_Strings.end());
        return bytes;
    }

private:
    std::vector<unsigned char> m_Triplets;
    std::vector<unsigned char> m_Records;
    std::vector<unsigned char> m_Strings;
    uint32_t m_StringCount = 0;
};

bool HasValue(const SKuLogHead& section) {
    for (auto* node = section.keys.GetHead(); node; node = node->next) {
        if (node->object->value != 0) {
            return true;
        }
    }
    return false;
}

// Reads string `number` of an open KU file into out; false when it cannot be read whole.
bool ReadFileString(CGFile& file, const SKuFileHeader& header, long long size, uint32_t number,
                    char (&out)[kKuMaxStringBytes]) {
    SKuStringRecord record;
    return ReadKuStringRecord(file, header, size, number, &record) &&
           ReadKuString(file, header, size, record, out, kKuMaxStringBytes);
}

}  // namespace

std::vector<unsigned short> PathWithSuffix(const unsigned short* path, const char* suffix) {
    std::vector<unsigned short> out(path, path + MStrLen(path));
    out.insert(out.end(), suffix, suffix + std::strlen(suffix));
    out.push_back(0);
    return out;
}

int CKuWrapperFile::Read(const unsigned short* path) {
    Release();
    OpenNew(path);
    CGFile file;
    if (file.Open(path, GFILE_READ | GFILE_BINARY)) {
        LoadTriplets(file);
    }
    return 1;
}

void CKuWrapperFile::LoadTriplets(CGFile& file) {
    SKuFileHeader header;
    const long long size = KuFileSize(file);
    if (!ReadKuHeader(file, &header) || !KuTripletCountFits(header, size)) {
        return;
    }
    char section[kKuMaxStringBytes];
    char key[kKuMaxStringBytes];
    char value[kKuMaxStringBytes];
    for (uint32_t i = 0; i < header.tripletCount; ++i) {
        SKuTriplet triplet;
        if (ReadKuTriplet(file, header, size, i, &triplet) &&
            ReadFileString(file, header, size, triplet.section, section) &&
            ReadFileString(file, header, size, triplet.key, key) &&
            ReadFileString(file, header, size, triplet.value, value)) {
            Append(section, key, value);
        }
    }
}

int CKuWrapperFile::Save(const unsigned short* path) {
    std::vector<unsigned char> bytes;
    const bool encoded = Encode(&bytes);
    if (encoded && bytes.empty()) {
        CGFReadWrite::DeleteFile(path);
        return 0;
    }
    char narrowPath[kNarrowPathCapacity];
    if (!encoded || !MNarrowPath(path, narrowPath, sizeof(narrowPath))) {
        return 0;
    }
    return ReplaceWholeFile(narrowPath, bytes) ? 1 : 0;
}

bool CKuWrapperFile::Encode(std::vector<unsigned char>* out) {
    CKuFileBuilder builder;
    CKuStringData name;
    CKuStringData value;
    for (auto* node = m_Sections.GetHead(); node; node = node->next) {
        if (HasValue(*node->object)) {
            if (!ReadStringRecord(node->object->name, &name)) {
                return false;
            }
            builder.AddString(name);
        }
    }
    uint32_t sectionNumber = 0;
    bool anyKey = false;
    for (auto* node = m_Sections.GetHead(); node; node = node->next) {
        if (!HasValue(*node->object)) {
            continue;
        }
        for (auto* keyNode = node->object->keys.GetHead(); keyNode; keyNode = keyNode->next) {
            const SKuLogKey& key = *keyNode->object;
            if (key.value == 0) {
                continue;
            }
            if (!ReadStringRecord(key.name, &name) || !ReadStringRecord(key.value, &value)) {
                return false;
            }
            const uint32_t keyNumber = builder.AddString(name);
            builder.AddTriplet(sectionNumber, keyNumber, builder.AddString(value));
            anyKey = true;
        }
        ++sectionNumber;
    }
    out->clear();
    if (anyKey) {
        *out = builder.Bytes();
    }
    return true;
}

int CKuWrapperFile::Append(const char* section, const char* key, const char* value) {
    SKuLogHead* head = FindObject_Head(section);
    if (!head) {
        head = new (std::nothrow) SKuLogHead{WriteStringRecord(section), {}};
        if (!head || !m_Sections.AddTail(head)) {
            delete head;
            return 1;
        }
    }
    if (SKuLogKey* existing = FindObject_Key(head, key)) {
        UpdateKey(existing, value);
        return 1;
    }
    SKuLogKey* created = new (std::nothrow) SKuLogKey{WriteStringRecord(key), WriteStringRecord(value)};
    if (created && !head->keys.AddTail(created)) {
        delete created;
    }
    return 1;
}

int CKuWrapperFile::UpdateKey(SKuLogKey* key, const char* value) {
    CKuStringData current;
    if (ReadStringRecord(key->value, &current) && value && MStrICmp(current.text, value) == 0) {
        return 0;
    }
    key->value = WriteStringRecord(value);
    return 1;
}

int CKuWrapperFile::DeleteKey(SKuLogKey* key) {
    key->value = 0;
    return 1;
}

int CKuWrapperFile::ReadKeyData(const char* section, const char* key, CKuStringData* out) {
    std::memset(out, 0, sizeof(*out));
    SKuLogHead* head = FindObject_Head(section);
    SKuLogKey* found = head ? FindObject_Key(head, key) : nullptr;
    return found && ReadStringRecord(found->value, out) ? 1 : 0;
}

bool CKuWrapperFile::NameEquals(uint32_t number, const char* name) {
    CKuStringData stored;
    return name && ReadStringRecord(number, &stored) && MStrICmp(stored.text, name) == 0;
}

SKuLogHead* CKuWrapperFile::FindObject_Head(const char* name) {
    for (auto* node = m_Sections.GetHead(); node; node = node->next) {
        if (NameEquals(node->object->name, name)) {
            return node->object;
        }
    }
    return nullptr;
}

SKuLogKey* CKuWrapperFile::FindObject_Key(SKuLogHead* section, const char* name) {
    for (auto* node = section->keys.GetHead(); node; node = node->next) {
        if (NameEquals(node->object->name, name)) {
            return node->object;
        }
    }
    return nullptr;
}

bool CKuWrapperFile::IsOpen() {
    return m_IndexFile.IsAvailable() && m_DataFile.IsAvailable();
}

uint32_t CKuWrapperFile::WriteStringRecord(const char* text) {
    if (!text || !*text || !IsOpen() || m_IndexFile.Seek(0, GFILE_SEEK_END) != 0 ||
        m_DataFile.Seek(0, GFILE_SEEK_END) != 0) {
        return 0;
    }
    const long long indexSize = m_IndexFile.GetPosition();
    const long long offset = m_DataFile.GetPosition();
    const size_t length = std::strlen(text);
    // Positions stay within what a 32-bit seek reaches.
    if (indexSize < 0 || offset < 0 || length > INT32_MAX || offset + static_cast<long long>(length) > INT32_MAX ||
        indexSize + kKuRecordBytes > INT32_MAX) {
        return 0;
    }
    unsigned char record[kKuRecordBytes];
    StoreLeU32(record, static_cast<uint32_t>(offset));
    StoreLeU32(record + 4, static_cast<uint32_t>(length));
    if (!m_DataFile.Write(text, static_cast<unsigned>(length)) || !m_IndexFile.Write(record, kKuRecordBytes)) {
        return 0;
    }
    return static_cast<uint32_t>(indexSize / kKuRecordBytes);
}

int CKuWrapperFile::ReadStringRecord(uint32_t number, CKuStringData* out) {
    std::memset(out, 0, sizeof(*out));
    unsigned char record[kKuRecordBytes];
    if (number == 0 || !IsOpen() || m_DataFile.Seek(0, GFILE_SEEK_END) != 0 ||
        m_IndexFile.Seek(0, GFILE_SEEK_END) != 0) {
        return 0;
    }
    const long long dataSize = m_DataFile.GetPosition();
    const long long at = static_cast<long long>(number) * kKuRecordBytes;
    if (at + kKuRecordBytes > m_IndexFile.GetPosition() || m_IndexFile.Seek(at, GFILE_SEEK_BEGIN) != 0 ||
        !m_IndexFile.Read(record, kKuRecordBytes)) {
        return 0;
    }
    const uint32_t offset = LoadLeU32(record);
    uint32_t length = LoadLeU32(record + 4);
    if (offset > dataSize) {
        return 0;
    }
    if (length > kKuMaxStringBytes) {
        length = kKuMaxStringBytes;
    }
    if (length > dataSize - offset || m_DataFile.Seek(offset, GFILE_SEEK_BEGIN) != 0 ||
        (length > 0 && !m_DataFile.Read(out->text, length))) {
        std::memset(out, 0, sizeof(*out));
        return 0;
    }
    out->offset = offset;
    out->length = length;
    return 1;
}

int CKuWrapperFile::OpenNew(const unsigned short* path) {
    Release();
    m_Path.assign(path, path + MStrLen(path) + 1);
    const unsigned int flags = GFILE_READWRITE | GFILE_CREATE | GFILE_BINARY;
    const std::vector<unsigned short> indexPath = PathWithSuffix(path, ".~i");
    const std::vector<unsigned short> dataPath = PathWithSuffix(path, ".~is");
    CGFReadWrite::DeleteFile(indexPath.data());
    CGFReadWrite::DeleteFile(dataPath.data());
    m_IndexFile.Open(indexPath.data(), flags);
    m_DataFile.Open(dataPath.data(), flags);
    WriteStringRecord(kMarker);
    return 1;
}

int CKuWrapperFile::ReadText(const unsigned short* path) {
    return OpenNew(path);
}

int CKuWrapperFile::SaveToText(const unsigned short* /*path*/) {
    return 0;
}

void CKuWrapperFile::AddHeadToList(SKuLogHead* /*section*/) {}

void CKuWrapperFile::Release() {
    while (auto* node = m_Sections.GetHead()) {
        SKuLogHead* section = node->object;
        while (auto* keyNode = section->keys.GetHead()) {
            delete keyNode->object;
            section->keys.RemoveNode(keyNode);
        }
        delete section;
        m_Sections.RemoveNode(node);
    }
    m_IndexFile.Close();
    m_DataFile.Close();
    if (!m_Path.empty()) {
        CGFReadWrite::DeleteFile(PathWithSuffix(m_Path.data(), ".~i").data());
        CGFReadWrite::DeleteFile(PathWithSuffix(m_Path.data(), ".~is").data());
    }
    m_Path.clear();
}
