// Light, ambient light and camera node data: the name with the global flag, the kind's record as
// one fixed child and its key track.
#include "foundation/gf_read_write.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/chunks/gf_model_rw.h"
#include "threed/model/nodes/gf_node_data_chunk.h"
#include "threed/model/nodes/gf_node_data_kinds.h"

namespace {

// Writes and reads three kinds of scenery node data through one pair of templates. Each kind has a
// constant table that ties its record child and track child to ids, fields and functions, and
// WriteData and ReadData only pass their record and table on. The writer emits name, record and
// track in that order, while the reader picks by child id.
constexpr unsigned int kColorBytes = 4;

int WriteCamera(const SGFCamera* camera, FILE* s) {
    // A 0 from one word turns the whole result to 0, though the remaining words are still written.
    int written = 1;
    for (uint32_t word : camera->m_dwWords) {
        written &= CGFReadWrite::WriteDword(word, s);
    }
    return written;
}

// Makes no length check of its own: ReadScenery confirms that the whole record fits before calling
// it.
int ReadCamera(SGFCamera* camera, FILE* s) {
    for (uint32_t& word : camera->m_dwWords) {
        word = CGFReadWrite::ReadDword(s);
    }
    return 1;
}

// What tells the three kinds apart: the record child (its id, size, field and how its value is
// written and read) and the key track child (its id, field, writer and reader).
template <typename Data, typename Value, typename Track>
struct SSceneryKind {
    unsigned short valueId;
    // Used twice: as the length put in the child's header, and as the bytes that must be left
    // before reading. It has to equal what writeValue emits.
    unsigned int valueBytes;
    // A pointer to member, so that one template can reach a differently named field in each record
    // type.
    Value Data::*value;
    int (*writeValue)(const Value*, FILE*);
    int (*readValue)(Value*, FILE*);
    unsigned short trackId;
    Track Data::*track;
    int (*writeTrack)(const Track*, FILE*);
    int (*readTrack)(Track*, FILE*, unsigned int);
};

// The chain stops at the first part that fails, so nothing is written after a failed record or
// track.
template <typename Data, typename Value, typename Track>
int WriteScenery(const Data* data, const SSceneryKind<Data, Value, Track>& kind, FILE* s) {
    return GFWriteNodeData(data, s, [&] {
        return GFWriteNodeDataNameOf(data, s) && GFWriteFixedChunkHeader(kind.valueId, kind.valueBytes, s) &&
               kind.writeValue(&(data->*kind.value), s) &&
               GFWriteTrackChunk(kind.trackId, &(data->*kind.track), kind.writeTrack, s);
    });
}

template <typename Data, typename Value, typename Track>
int ReadScenery(Data* data, const SSceneryKind<Data, Value, Track>& kind, FILE* s) {
    return GFReadNodeData(data, s, [&](unsigned short id, unsigned int end) {
        if (id == kind.valueId) {
            // The length check comes first, so a child that is too short leaves the field as it
            // was. With 3 bytes left, an ambient colour, which needs 4, gives 0.
            return GFHolds(s, end, kind.valueBytes) && kind.readValue(&(data->*kind.value), s) ? 1 : 0;
        }
        if (id == kind.trackId) {
            return kind.readTrack(&(data->*kind.track), s, end);
        }
        return 1;
    });
}

const SSceneryKind<_SGFLightData, SGFLight, _SGFLightTrack> kLight{
    GF_CHUNK_LIGHT_RECORD,          sizeof(SGFLight),
    &_SGFLightData::m_Light,        CGFModelRW::WriteLight,
    CGFModelRW::ReadLight,          GF_CHUNK_TRACK_LIGHT,
    &_SGFLightData::m_LightTrack,   CGFNodeDataBase::WriteLightTrack,
    CGFNodeDataBase::ReadLightTrack};
// The length is the constant 4 rather than a sizeof as in the other two tables, so the child's
// size does not follow the layout of _SGFRgba.
const SSceneryKind<_SGFAmbientData, _SGFRgba, _SGFColorTrack> kAmbient{
    GF_CHUNK_AMBIENT_COLOR,           kColorBytes,
    &_SGFAmbientData::m_Ambient,      CGFModelRW::WriteColorA,
    CGFModelRW::ReadColorA,           GF_CHUNK_TRACK_AMBIENT,
    &_SGFAmbientData::m_AmbientTrack, CGFNodeDataBase::WriteAmbientTrack,
    CGFNodeDataBase::ReadAmbientTrack};
// The length is sizeof(SGFCamera), but WriteCamera emits only m_dwWords. A field added outside
// that array would make the header promise more bytes than are written.
const SSceneryKind<_SGFCameraData, SGFCamera, _SGFCameraTrack> kCamera{GF_CHUNK_CAMERA_RECORD,
                                                                       sizeof(SGFCamera),
                                                                       &_SGFCameraData::m_Camera,
                                                                       WriteCamera,
                                                                       ReadCamera,
                                                                       GF_CHUNK_TRACK_CAMERA,
                                                                       &_SGFCameraData::m_CameraTrack,
                                                                       CGFNodeDataBase::WriteCameraTrack,
                                                                       CGFNodeDataBase::ReadCameraTrack};

}  // namespace

// The linked pointers lead into the record that Data() returns and own nothing, so they have to be
// linked again if that record is replaced.
template <>
void CGFLightNodeData::LinkAddress() {
    CGFNodeDataBase::LinkAddress();
    m_pLight = &Data()->m_Light;
    m_pLightTrack = &Data()->m_LightTrack;
}

template <>
int CGFLightNodeData::WriteData(FILE* s) {
    return WriteScenery(Data(), kLight, s);
}

template <>
int CGFLightNodeData::ReadData(FILE* s) {
    return ReadScenery(Data(), kLight, s);
}

template <>
void CGFAmbientNodeData::LinkAddress() {
    CGFNodeDataBase::LinkAddress();
    m_pAmbient = &Data()->m_Ambient;
    m_pAmbientTrack = &Data()->m_AmbientTrack;
}

template <>
int CGFAmbientNodeData::WriteData(FILE* s) {
    return WriteScenery(Data(), kAmbient, s);
}

template <>
int CGFAmbientNodeData::ReadData(FILE* s) {
    return ReadScenery(Data(), kAmbient, s);
}

template <>
void CGFCameraNodeData::LinkAddress() {
    CGFNodeDataBase::LinkAddress();
    m_pCamera = &Data()->m_Camera;
    m_pCameraTrack = &Data()->m_CameraTrack;
}

template <>
int CGFCameraNodeData::WriteData(FILE* s) {
    return WriteScenery(Data(), kCamera, s);
}

template <>
int CGFCameraNodeData::ReadData(FILE* s) {
    return ReadScenery(Data(), kCamera, s);
}
