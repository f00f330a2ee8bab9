// Track payloads of the node-data base: the key count, then per key its time and its value.
#include <cstdint>

#include "foundation/gf_read_write.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/materials/gf_material.h"
#include "threed/model/chunks/gf_model_rw.h"
#include "threed/model/nodes/gf_node_data_base.h"

namespace {

constexpr unsigned int kTimeBytes = 4;
constexpr unsigned int kChunkHeaderBytes = 6;
// The 32-bit value and the 16-bit register count.
constexpr unsigned int kPixelShaderHeadBytes = 6;
// One register is four floats of four bytes.
constexpr unsigned int kRegisterBytes = 16;

// The plain read calls return the value itself, so a short read shows only in the stream's flags
// afterwards. End of file is flagged by a read that goes past the last byte, so data ending
// exactly there still passes.
bool StreamOk(FILE* s) {
    return !CGFReadWrite::Error(s) && !std::feof(s);
}

// Checks the stream once after the loop, so on failure the array may be partly filled with values
// that must not be used.
bool ReadFloats(float* values, int count, FILE* s) {
    for (int i = 0; i < count; ++i) {
        values[i] = CGFReadWrite::ReadFloat(s);
    }
    return StreamOk(s);
}

// The write stands left of &&, so each value is attempted even after an earlier one failed.
bool WriteFloats(const float* values, int count, FILE* s) {
    bool written = true;
    for (int i = 0; i < count; ++i) {
        written = CGFReadWrite::WriteFloat(values[i], s) && written;
    }
    return written;
}

// The smallest value of each kind on file: fixed kinds always take this, a pixel shader key takes
// at least its flag and an image-list key at least a chunk header.
constexpr unsigned int ValueBytes(const _SGFVisibleKey*) {
    return 4;
}
constexpr unsigned int ValueBytes(const _SGFMatrixKey*) {
    return 64;
}
constexpr unsigned int ValueBytes(const _SGFPositionKey*) {
    return 12;
}
constexpr unsigned int ValueBytes(const _SGFRotateKey*) {
    return 16;
}
constexpr unsigned int ValueBytes(const _SGFScaleKey*) {
    return 12;
}
constexpr unsigned int ValueBytes(const _SGFLightKey*) {
    return sizeof(SGFLight);
}
constexpr unsigned int ValueBytes(const _SGFColorKey*) {
    // Four bytes on file, though the colour is 16 bytes in memory.
    return 4;
}
constexpr unsigned int ValueBytes(const _SGFCameraKey*) {
    return sizeof(SGFCamera);
}
constexpr unsigned int ValueBytes(const _SGFUVAniTexKey*) {
    return sizeof(SGFUVAniTex);
}
constexpr unsigned int ValueBytes(const _SGFTextureFactorKey*) {
    return 4;
}
constexpr unsigned int ValueBytes(const _SGFPixelShaderKey*) {
    // Only the flag is certain: a key without a shader ends after it.
    return 2;
}
constexpr unsigned int ValueBytes(const _SGFIFLAniTexKey*) {
    return kChunkHeaderBytes;
}

bool ReadKeyValue(_SGFVisibleKey* key, FILE* s, unsigned int) {
    return ReadFloats(&key->m_Value, 1, s);
}
bool ReadKeyValue(_SGFMatrixKey* key, FILE* s, unsigned int) {
    return CGFModelRW::ReadMatrix(key->m_Value, s) != 0;
}
bool ReadKeyValue(_SGFPositionKey* key, FILE* s, unsigned int) {
    return CGFModelRW::ReadVector(key->m_Value, s) != 0;
}
bool ReadKeyValue(_SGFRotateKey* key, FILE* s, unsigned int) {
    return ReadFloats(key->m_Value, 4, s);
}
bool ReadKeyValue(_SGFScaleKey* key, FILE* s, unsigned int) {
    return CGFModelRW::ReadVector(key->m_Value, s) != 0;
}
bool ReadKeyValue(_SGFLightKey* key, FILE* s, unsigned int) {
    return CGFModelRW::ReadLight(&key->m_Value, s) != 0;
}
bool ReadKeyValue(_SGFColorKey* key, FILE* s, unsigned int) {
    CGFModelRW::ReadColorA(&key->m_Value, s);
    return StreamOk(s);
}
bool ReadKeyValue(_SGFCameraKey* key, FILE* s, unsigned int) {
    for (uint32_t& word : key->m_Value.m_dwWords) {
        word = CGFReadWrite::ReadDword(s);
    }
    return StreamOk(s);
}
bool ReadKeyValue(_SGFUVAniTexKey* key, FILE* s, unsigned int) {
    return ReadFloats(key->m_Value.m_fValues, 7, s);
}
bool ReadKeyValue(_SGFTextureFactorKey* key, FILE* s, unsigned int) {
    key->m_Value = CGFReadWrite::ReadDword(s);
    return StreamOk(s);
}
// A zero flag leaves m_Value null, as the new key had it, and counts as success. Otherwise the
// shader follows and is checked against end in ReadPixelShader.
bool ReadKeyValue(_SGFPixelShaderKey* key, FILE* s, unsigned int end) {
    const unsigned short flag = CGFReadWrite::ReadWord(s);
    return StreamOk(s) && (flag == 0 || CGFNodeDataBase::ReadPixelShader(&key->m_Value, s, end));
}
bool ReadKeyValue(_SGFIFLAniTexKey* key, FILE* s, unsigned int end) {
    Init_SGFTextureFile(&key->m_Value);
    unsigned int textureEnd = 0;
    // ReadTexture is given no limit, so the nested chunk is first checked against end. The end
    // found is not needed further.
    return GFPeekChunkEnd(s, end, &textureEnd) && CGFMaterial::ReadTexture(&key->m_Value, s);
}

bool WriteKeyValue(const _SGFVisibleKey* key, FILE* s) {
    return WriteFloats(&key->m_Value, 1, s);
}
bool WriteKeyValue(const _SGFMatrixKey* key, FILE* s) {
    return CGFModelRW::WriteMatrix(key->m_Value, s) != 0;
}
bool WriteKeyValue(const _SGFPositionKey* key, FILE* s) {
    return CGFModelRW::WriteVector(key->m_Value, s) != 0;
}
bool WriteKeyValue(const _SGFRotateKey* key, FILE* s) {
    return WriteFloats(key->m_Value, 4, s);
}
bool WriteKeyValue(const _SGFScaleKey* key, FILE* s) {
    return CGFModelRW::WriteVector(key->m_Value, s) != 0;
}
bool WriteKeyValue(const _SGFLightKey* key, FILE* s) {
    return CGFModelRW::WriteLight(&key->m_Value, s) != 0;
}
bool WriteKeyValue(const _SGFColorKey* key, FILE* s) {
    return CGFModelRW::WriteColorA(&key->m_Value, s) != 0;
}
bool WriteKeyValue(const _SGFCameraKey* key, FILE* s) {
    bool written = true;
    for (uint32_t word : key->m_Value.m_dwWords) {
        written = CGFReadWrite::WriteDword(word, s) && written;
    }
    return written;
}
bool WriteKeyValue(const _SGFUVAniTexKey* key, FILE* s) {
    return WriteFloats(key->m_Value.m_fValues, 7, s);
}
bool WriteKeyValue(const _SGFTextureFactorKey* key, FILE* s) {
    return CGFReadWrite::WriteDword(key->m_Value, s) != 0;
}
bool WriteKeyValue(const _SGFPixelShaderKey* key, FILE* s) {
    // With a null shader the flag is 0 and WritePixelShader adds nothing, so the value is just
    // these two bytes, the minimum that ValueBytes gives.
    const unsigned short flag = key->m_Value != nullptr ? 1 : 0;
    return CGFReadWrite::WriteWord(flag, s) && CGFNodeDataBase::WritePixelShader(key->m_Value, s);
}
bool WriteKeyValue(const _SGFIFLAniTexKey* key, FILE* s) {
    return CGFMaterial::WriteTexture(&key->m_Value, s) != 0;
}

// Keys read go in by the ordered insertion; image-list keys first pass the texture-table step.
template <typename Track>
void InsertReadKey(Track* track, typename Track::KeyType* key) {
    GFInsertKey(track, key);
}
// Overload resolution prefers this plain function to the template for image-list tracks. It has to
// stay above ReadTrack: declared below, it would not be found there and the keys would skip the
// texture table.
void InsertReadKey(_SGFIFLAniTexTrack* track, _SGFIFLAniTexKey* key) {
    CGFNodeDataBase::InsertIFLAniTexKey(track, key);
}

// Kinds whose keys vary in size are checked key by key as well.
template <typename Key>
constexpr bool IsVariableKey() {
    // For fixed kinds the check of the whole count in ReadTrack already covers each key.
    return false;
}
template <>
constexpr bool IsVariableKey<_SGFPixelShaderKey>() {
    return true;
}
template <>
constexpr bool IsVariableKey<_SGFIFLAniTexKey>() {
    return true;
}

// Adds the keys to those the track already holds, without clearing it first. On failure, the keys
// inserted so far stay in the track.
template <typename Track>
int ReadTrack(Track* track, FILE* s, unsigned int end) {
    using Key = typename Track::KeyType;
    // The null pointer only selects the ValueBytes overload by type and is never dereferenced, so
    // the size is known at compile time. A position key gives 4 + 12 = 16 bytes.
    constexpr unsigned int keyBytes = kTimeBytes + ValueBytes(static_cast<const Key*>(nullptr));
    if (!GFHolds(s, end, 4)) {
        return 0;
    }
    const int32_t count = static_cast<int32_t>(CGFReadWrite::ReadDword(s));
    // Zero means an empty track and succeeds. Counts from 0x80000000 up turn negative in the cast
    // and end here as well, with no key read.
    if (count < 1) {
        return 1;
    }
    // Rejects a count that the remaining bytes cannot hold before any key is allocated. The
    // product is taken in 64 bits: 0x40000000 position keys of 16 bytes would wrap to 0 in 32 bits
    // and pass.
    if (!GFHolds(s, end, static_cast<unsigned long long>(count) * keyBytes)) {
        return 0;
    }
    for (int32_t i = 0; i < count; ++i) {
        // The check above counted only minimum sizes, and earlier keys may have used more. Ten
        // pixel shader keys pass it with 60 bytes, but a first key with two registers takes 4 + 2
        // + 6 + 32 = 44 and leaves 16 for the other nine.
        if (IsVariableKey<Key>() && !GFHolds(s, end, keyBytes)) {
            return 0;
        }
        Key* key = new Key;
        key->m_dwTime = CGFReadWrite::ReadDword(s);
        if (!ReadKeyValue(key, s, end) || !StreamOk(s)) {
            // The key is not in the track yet, so it is freed here, and its destructor also
            // releases what its value owns.
            delete key;
            return 0;
        }
        // From here the track owns the key. A key with a time already present replaces the older
        // one, so the track may end up with fewer than count keys.
        InsertReadKey(track, key);
    }
    return 1;
}

template <typename Track>
int WriteTrack(const Track* track, FILE* s) {
    // The track keeps no length, and the count stands before the keys on file, so the list is
    // walked once to count and once to write.
    uint32_t count = 0;
    for (const auto* key = track->m_pKeys; key != nullptr; key = key->m_pNext) {
        ++count;
    }
    if (!CGFReadWrite::WriteDword(count, s)) {
        return 0;
    }
    for (const auto* key = track->m_pKeys; key != nullptr; key = key->m_pNext) {
        if (!CGFReadWrite::WriteDword(key->m_dwTime, s) || !WriteKeyValue(key, s)) {
            return 0;
        }
    }
    return 1;
}

// The texture table of an image-list track: a 16-bit count and that many texture file chunks.
_SGFTextureFile** ReadTextureTable(FILE* s, unsigned int end, int count) {
    // Returns the full table, which the caller then owns, or null after freeing what was built.
    _SGFTextureFile** table = New_SGFTextureFile_PtrArray(count);
    for (int i = 0; i < count; ++i) {
        // The entry goes into the table before it is read, so the cleanup on failure frees it
        // together with the earlier ones.
        table[i] = New_SGFTextureFile();
        unsigned int textureEnd = 0;
        if (!GFPeekChunkEnd(s, end, &textureEnd) || !CGFMaterial::ReadTexture(table[i], s)) {
            return Delete_SGFTextureFile_PtrArray(table, count);
        }
    }
    return table;
}

}  // namespace

// This and the plain wrappers after it differ only in track type, which picks the key's size,
// reader and insertion inside ReadTrack.
int CGFNodeDataBase::ReadVisibleTrack(_SGFVisibleTrack* track, FILE* s, unsigned int end) {
    return ReadTrack(track, s, end);
}
int CGFNodeDataBase::ReadMatTrack(_SGFMatrixTrack* track, FILE* s, unsigned int end) {
    return ReadTrack(track, s, end);
}
int CGFNodeDataBase::ReadPosTrack(_SGFPositionTrack* track, FILE* s, unsigned int end) {
    return ReadTrack(track, s, end);
}
int CGFNodeDataBase::ReadRotTrack(_SGFRotateTrack* track, FILE* s, unsigned int end) {
    return ReadTrack(track, s, end);
}
int CGFNodeDataBase::ReadSclTrack(_SGFScaleTrack* track, FILE* s, unsigned int end) {
    return ReadTrack(track, s, end);
}
int CGFNodeDataBase::ReadLightTrack(_SGFLightTrack* track, FILE* s, unsigned int end) {
    return ReadTrack(track, s, end);
}
int CGFNodeDataBase::ReadAmbientTrack(_SGFColorTrack* track, FILE* s, unsigned int end) {
    return ReadTrack(track, s, end);
}
int CGFNodeDataBase::ReadCameraTrack(_SGFCameraTrack* track, FILE* s, unsigned int end) {
    return ReadTrack(track, s, end);
}
int CGFNodeDataBase::ReadUVAniTexTrack(_SGFUVAniTexTrack* track, FILE* s, unsigned int end) {
    return ReadTrack(track, s, end);
}
int CGFNodeDataBase::ReadTextureFactorTrack(_SGFTextureFactorTrack* track, FILE* s, unsigned int end) {
    return ReadTrack(track, s, end);
}
int CGFNodeDataBase::ReadPixelShaderTrack(_SGFPixelShaderTrack* track, FILE* s, unsigned int end) {
    return ReadTrack(track, s, end);
}

int CGFNodeDataBase::ReadIFLAniTexTrack(_SGFIFLAniTexTrack* track, FILE* s, unsigned int end) {
    if (!GFHolds(s, end, 2)) {
        return 0;
    }
    const int count = CGFReadWrite::ReadWord(s);
    // A count of zero leaves the table the track already holds in place.
    if (count != 0) {
        // Each texture needs at least a chunk header, so 100 entries need 600 bytes. The check
        // runs before the table is allocated.
        if (!GFHolds(s, end, static_cast<unsigned long long>(count) * kChunkHeaderBytes)) {
            return 0;
        }
        _SGFTextureFile** table = ReadTextureTable(s, end, count);
        if (table == nullptr) {
            return 0;
        }
        // The old table goes only once the new one is complete, so a failed table read leaves the
        // track unchanged.
        Delete_SGFTextureFile_PtrArray(track->m_ppTextures, track->m_nTextureCount);
        track->m_ppTextures = table;
        track->m_nTextureCount = count;
    }
    // The keys come after the table because InsertIFLAniTexKey looks their names up in it and may
    // append to it.
    return ReadTrack(track, s, end);
}

int CGFNodeDataBase::WriteVisibleTrack(const _SGFVisibleTrack* track, FILE* s) {
    return WriteTrack(track, s);
}
int CGFNodeDataBase::WriteMatTrack(const _SGFMatrixTrack* track, FILE* s) {
    return WriteTrack(track, s);
}
int CGFNodeDataBase::WritePosTrack(const _SGFPositionTrack* track, FILE* s) {
    return WriteTrack(track, s);
}
int CGFNodeDataBase::WriteRotTrack(const _SGFRotateTrack* track, FILE* s) {
    return WriteTrack(track, s);
}
int CGFNodeDataBase::WriteSclTrack(const _SGFScaleTrack* track, FILE* s) {
    return WriteTrack(track, s);
}
int CGFNodeDataBase::WriteLightTrack(const _SGFLightTrack* track, FILE* s) {
    return WriteTrack(track, s);
}
int CGFNodeDataBase::WriteAmbientTrack(const _SGFColorTrack* track, FILE* s) {
    return WriteTrack(track, s);
}
int CGFNodeDataBase::WriteCameraTrack(const _SGFCameraTrack* track, FILE* s) {
    return WriteTrack(track, s);
}
int CGFNodeDataBase::WriteUVAniTexTrack(const _SGFUVAniTexTrack* track, FILE* s) {
    return WriteTrack(track, s);
}
int CGFNodeDataBase::WriteTextureFactorTrack(const _SGFTextureFactorTrack* track, FILE* s) {
    return WriteTrack(track, s);
}
int CGFNodeDataBase::WritePixelShaderTrack(const _SGFPixelShaderTrack* track, FILE* s) {
    return WriteTrack(track, s);
}

int CGFNodeDataBase::WriteIFLAniTexTrack(const _SGFIFLAniTexTrack* track, FILE* s) {
    // The count is stored as a 16-bit word, so a value outside 0 to 65535 is refused before
    // anything is written.
    if (track->m_nTextureCount < 0 || track->m_nTextureCount > 0xFFFF ||
        !CGFReadWrite::WriteWord(static_cast<unsigned short>(track->m_nTextureCount), s)) {
        return 0;
    }
    for (int i = 0; i < track->m_nTextureCount; ++i) {
        if (!CGFMaterial::WriteTexture(track->m_ppTextures[i], s)) {
            return 0;
        }
    }
    // The keys follow the table, the order in which ReadIFLAniTexTrack takes them.
    return WriteTrack(track, s);
}

int CGFNodeDataBase::ReadPixelShader(_SGFPixelShader** shader, FILE* s, unsigned int end) {
    *shader = nullptr;
    // The result is already null at this point, so every failure below leaves null. The earlier
    // pointer is overwritten, not freed.
    if (!GFHolds(s, end, kPixelShaderHeadBytes)) {
        return 0;
    }
    const uint32_t value = CGFReadWrite::ReadDword(s);
    const int count = CGFReadWrite::ReadWord(s);
    // Checked before the record is allocated: three registers need 48 bytes.
    if (!GFHolds(s, end, static_cast<unsigned long long>(count) * kRegisterBytes)) {
        return 0;
    }
    _SGFPixelShader* read = New_SGFPixelShader(count);
    read->m_dwValue = value;
    // The registers lie in one block and are read as a flat run of 4 * count floats. With no
    // registers, the array is not touched.
    if (count > 0 && !ReadFloats(&read->m_pRegisters[0][0], 4 * count, s)) {
        // The record has not been handed out yet, so it is freed here.
        Delete_SGFPixelShader(read);
        return 0;
    }
    *shader = read;
    return 1;
}

// A null shader writes nothing and succeeds. The flag that WriteKeyValue puts in front tells a
// reader that no record follows.
int CGFNodeDataBase::WritePixelShader(const _SGFPixelShader* shader, FILE* s) {
    if (shader == nullptr) {
        return 1;
    }
    const int count = shader->m_nRegisterCount;
    if (count > 0xFFFF || !CGFReadWrite::WriteDword(shader->m_dwValue, s) ||
        !CGFReadWrite::WriteWord(static_cast<unsigned short>(count), s)) {
        return 0;
    }
    // A count below one succeeds without touching the register array.
    return count < 1 || WriteFloats(&shader->m_pRegisters[0][0], 4 * count, s) ? 1 : 0;
}
