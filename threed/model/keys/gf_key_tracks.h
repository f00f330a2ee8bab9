#pragma once
// Key tracks of node data: every animatable value of a node-data record comes with a track, a
// list of keys in ascending time, each holding one value of that kind. Tracks are carried (read,
// kept, compared, written), never evaluated.
//
// Every key has its time m_dwTime (only ordered, as unsigned), its value m_Value and the following
// key m_pNext. Destroying a key destroys the keys after it; a key taken out of a list alone needs
// its m_pNext cleared first. Every track has m_nTrackWord (-1 when built; not stored in files) and
// its first key m_pKeys; destroying it destroys its keys. Lists are freed one key after another, so
// a long list from a file cannot exhaust the stack.
#include <cstdint>

#include "threed/model/materials/gf_color.h"
#include "threed/model/nodes/gf_light.h"
#include "threed/model/materials/gf_pixel_shader.h"
#include "threed/model/materials/gf_texture_file.h"

// Camera parameters: thirteen 32-bit words, carried as they are held in memory.
struct SGFCamera {
    uint32_t m_dwWords[13];
};
static_assert(sizeof(SGFCamera) == 52, "the camera record is thirteen words");

// UV animation parameters: seven floats, carried in record order.
struct SGFUVAniTex {
    float m_fValues[7];
};
static_assert(sizeof(SGFUVAniTex) == 28, "the UV animation record is seven floats");

using SGFTextureFactor = uint32_t;

// What a key's value owns is freed with the key: an embedded texture file's contents and image, a
// pixel shader record. Other values own nothing.
template <typename Value>
void GFReleaseKeyValue(Value& /*value*/) {}
void GFReleaseKeyValue(_SGFTextureFile& file);
void GFReleaseKeyValue(_SGFPixelShader*& shader);

// Frees a list of keys from its first key on, one key at a time.
template <typename Key>
void GFDeleteKeyList(Key* key) {
    while (key != nullptr) {
        Key* next = key->m_pNext;
        key->m_pNext = nullptr;
        delete key;
        key = next;
    }
}

// One key of the kind Kind (a tag telling kinds with the same value type apart).
template <typename Kind, typename Value>
struct SGFKeyOf {
    SGFKeyOf() = default;
    SGFKeyOf(const SGFKeyOf&) = delete;
    SGFKeyOf& operator=(const SGFKeyOf&) = delete;
    virtual ~SGFKeyOf() {
        GFDeleteKeyList(m_pNext);
        GFReleaseKeyValue(m_Value);
    }

    uint32_t m_dwTime = 0;
    Value m_Value{};
    SGFKeyOf* m_pNext = nullptr;
};

template <typename Key>
struct SGFTrackOf {
    using KeyType = Key;

    SGFTrackOf() = default;
    SGFTrackOf(const SGFTrackOf&) = delete;
    SGFTrackOf& operator=(const SGFTrackOf&) = delete;
    virtual ~SGFTrackOf() { GFDeleteKeyList(m_pKeys); }

    int32_t m_nTrackWord = -1;
    Key* m_pKeys = nullptr;
};

struct GFVisibleKind;
struct GFMatrixKind;
struct GFPositionKind;
struct GFRotateKind;
struct GFScaleKind;
struct GFLightKind;
struct GFColorKind;
struct GFIFLAniTexKind;
struct GFUVAniTexKind;
struct GFTextureFactorKind;
struct GFPixelShaderKind;
struct GFCameraKind;
struct GFHideKind;
struct GFIndexKind;

using _SGFVisibleKey = SGFKeyOf<GFVisibleKind, float>;
using _SGFMatrixKey = SGFKeyOf<GFMatrixKind, float[4][4]>;
using _SGFPositionKey = SGFKeyOf<GFPositionKind, float[3]>;
// Quaternion x, y, z, w.
using _SGFRotateKey = SGFKeyOf<GFRotateKind, float[4]>;
using _SGFScaleKey = SGFKeyOf<GFScaleKind, float[3]>;
using _SGFLightKey = SGFKeyOf<GFLightKind, SGFLight>;
using _SGFColorKey = SGFKeyOf<GFColorKind, _SGFRgba>;
// After insertion into its track the embedded texture file holds only the texture id, the index of
// its entry in the track's texture table.
using _SGFIFLAniTexKey = SGFKeyOf<GFIFLAniTexKind, _SGFTextureFile>;
using _SGFUVAniTexKey = SGFKeyOf<GFUVAniTexKind, SGFUVAniTex>;
using _SGFTextureFactorKey = SGFKeyOf<GFTextureFactorKind, SGFTextureFactor>;
// The key owns its pixel shader record, or holds null.
using _SGFPixelShaderKey = SGFKeyOf<GFPixelShaderKind, _SGFPixelShader*>;
using _SGFCameraKey = SGFKeyOf<GFCameraKind, SGFCamera>;
// Declared for completeness: no operation creates, reads or writes these.
using _SGFHideKey = SGFKeyOf<GFHideKind, uint32_t>;
using _SGFIndexKey = SGFKeyOf<GFIndexKind, uint32_t>;

using _SGFVisibleTrack = SGFTrackOf<_SGFVisibleKey>;
using _SGFMatrixTrack = SGFTrackOf<_SGFMatrixKey>;
using _SGFPositionTrack = SGFTrackOf<_SGFPositionKey>;
using _SGFRotateTrack = SGFTrackOf<_SGFRotateKey>;
using _SGFScaleTrack = SGFTrackOf<_SGFScaleKey>;
using _SGFLightTrack = SGFTrackOf<_SGFLightKey>;
using _SGFColorTrack = SGFTrackOf<_SGFColorKey>;
using _SGFUVAniTexTrack = SGFTrackOf<_SGFUVAniTexKey>;
using _SGFTextureFactorTrack = SGFTrackOf<_SGFTextureFactorKey>;
using _SGFPixelShaderTrack = SGFTrackOf<_SGFPixelShaderKey>;
using _SGFCameraTrack = SGFTrackOf<_SGFCameraKey>;
using _SGFHideTrack = SGFTrackOf<_SGFHideKey>;
using _SGFIndexTrack = SGFTrackOf<_SGFIndexKey>;

// The image-list animated texture track also holds the texture table its keys refer to by id.
// Destroying it deletes every table entry and the table, then the keys.
struct _SGFIFLAniTexTrack final : SGFTrackOf<_SGFIFLAniTexKey> {
    _SGFIFLAniTexTrack() = default;
    ~_SGFIFLAniTexTrack() override;

    int32_t m_nTextureCount = 0;
    // m_nTextureCount entries, each with its own position as texture id.
    _SGFTextureFile** m_ppTextures = nullptr;
};

// The values the track comparators look at.
inline const float* GFKeyValue(const _SGFPositionKey* key) {
    return key->m_Value;
}
inline const float* GFKeyValue(const _SGFScaleKey* key) {
    return key->m_Value;
}
inline const float* GFKeyValue(const _SGFRotateKey* key) {
    return key->m_Value;
}
inline const float (*GFKeyValue(const _SGFMatrixKey* key))[4] {
    return key->m_Value;
}

// Ordered insertion: the key goes before the first key whose time is not below its own; a key of
// the same time already there is replaced (destroyed alone), so the later insertion wins. The
// track takes ownership of the key. Returns 1.
template <typename Track>
int GFInsertKey(Track* track, typename Track::KeyType* key) {
    using Key = typename Track::KeyType;
    Key* first = track->m_pKeys;
    if (first == nullptr || key->m_dwTime <= first->m_dwTime) {
        key->m_pNext = first;
        track->m_pKeys = key;
    } else {
        Key* before = first;
        while (before->m_pNext != nullptr && before->m_pNext->m_dwTime < key->m_dwTime) {
            before = before->m_pNext;
        }
        key->m_pNext = before->m_pNext;
        before->m_pNext = key;
    }
    Key* follower = key->m_pNext;
    if (follower != nullptr && follower->m_dwTime == key->m_dwTime) {
        key->m_pNext = follower->m_pNext;
        follower->m_pNext = nullptr;
        delete follower;
    }
    return 1;
}
