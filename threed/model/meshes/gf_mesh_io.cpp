// Reading and writing the mesh chunk and its children.
#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/gf_read_write.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/chunks/gf_chunk_walk.h"
#include "threed/model/meshes/gf_mesh.h"
#include "threed/model/meshes/gf_mesh_faces.h"
#include "threed/model/chunks/gf_mesh_names.h"
#include "threed/model/chunks/gf_model_rw.h"

namespace {

// kind, second id, mesh id, box minimum and maximum, centre, radius.
constexpr unsigned int kHeaderFieldBytes = 3 * 2 + 10 * 4;
// Three floats: x, y, z.
constexpr unsigned int kPointBytes = 3 * 4;
// u32 face value, u16 a, b, c.
constexpr unsigned int kFaceBytes = 4 + 3 * 2;
// Two floats: u, v.
constexpr unsigned int kTexelBytes = 2 * 4;
constexpr unsigned int kColorBytes = 4;
// u32 point count, u16 flag.
constexpr unsigned int kVertexColorFieldBytes = 4 + 2;
// Three colour bytes, u16 material id.
constexpr unsigned int kColorMaterialBytes = 3 + 2;
// These bytes count against the u32 length as well, so PayloadFits adds them to each payload.
constexpr unsigned int kChunkHeaderBytes = 6;

// A payload of fixed bytes plus count records of size fits a chunk's u32 length.
bool PayloadFits(unsigned long long fixed, unsigned long long count, unsigned long long size) {
    // The parameters are 64-bit so that the sum cannot wrap before the comparison. For points, 6 +
    // 4 + n * 12 fits up to n = 357,913,940.
    return kChunkHeaderBytes + fixed + count * size <= UINT32_MAX;
}

int ReadFloats(float* values, int n, FILE* s) {
    for (int i = 0; i < n; ++i) {
        values[i] = CGFReadWrite::ReadFloat(s);
    }
    // A failed read does not stop the loop; the stream is asked once, after the last value, so on
    // 0 the values must not be used.
    return CGFReadWrite::Error(s) ? 0 : 1;
}

int WriteFloats(const float* values, int n, FILE* s) {
    int written = 1;
    for (int i = 0; i < n; ++i) {
        // One failure clears the result for good while the remaining values are still attempted.
        // The & works on bits, so a successful write must return a value with its lowest bit set.
        written &= CGFReadWrite::WriteFloat(values[i], s);
    }
    return written;
}

// Little-endian values from a block read at once: one read per array instead of one per value.
uint32_t LeDword(const unsigned char* p) {
    // Shifting makes the result independent of the machine's byte order: 78 56 34 12 gives
    // 0x12345678. Each byte is widened to unsigned before its shift, because a byte promoted to
    // int could overflow at << 24.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t LeWord(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// n records of size bytes as one block; the caller has checked that the chunk holds them.
bool ReadBlock(std::vector<unsigned char>& block, uint32_t n, unsigned int size, FILE* s) {
    // With n = 0 the block is empty and counts as read without touching the stream. Otherwise the
    // size must fit an unsigned int for ReadData.
    block.resize(static_cast<size_t>(n) * size);
    return block.empty() || CGFReadWrite::ReadData(block.data(), static_cast<unsigned int>(block.size()), s);
}

// n rows of N floats (points, texture coordinates).
template <int N>
int ReadRows(float (*rows)[N], uint32_t n, FILE* s) {
    std::vector<unsigned char> block;
    if (!ReadBlock(block, n, 4 * N, s)) {
        return 0;
    }
    for (size_t i = 0; i < static_cast<size_t>(n) * N; ++i) {
        // Value i belongs to row i / N, column i % N: with N = 3, value 7 goes to rows[2][1]. The
        // bits are copied with memcpy because accessing them through a float pointer would break
        // the aliasing rules.
        const uint32_t bits = LeDword(&block[4 * i]);
        std::memcpy(&rows[i / N][i % N], &bits, sizeof(float));
    }
    return 1;
}

template <int N>
int WriteRows(const float (*rows)[N], uint32_t n, FILE* s) {
    int written = 1;
    for (uint32_t i = 0; i < n; ++i) {
        written &= WriteFloats(rows[i], N, s);
    }
    return written;
}

// The name (at most kGFMeshNameChars characters) and the fixed fields of the mesh chunk.
int ReadHeader(_SGFMesh* mesh, FILE* s, unsigned int end) {
    // The 46 fixed bytes can be checked only from where the name ends, so the name is read first.
    if (!GFReadMeshName(mesh->m_szName, s) || !GFHolds(s, end, kHeaderFieldBytes)) {
        return 0;
    }
    // The kind takes a word in the file and a byte in the mesh.
    mesh->m_byType = static_cast<uint8_t>(CGFReadWrite::ReadWord(s));
    mesh->m_wSecondID = CGFReadWrite::ReadWord(s);
    mesh->m_wMeshID = CGFReadWrite::ReadWord(s);
    return ReadFloats(mesh->m_vBoxMin, 3, s) && ReadFloats(mesh->m_vBoxMax, 3, s) &&
           ReadFloats(mesh->m_vCenter, 3, s) && ReadFloats(&mesh->m_fRadius, 1, s);
}

int WriteHeader(const _SGFMesh* mesh, FILE* s) {
    return GFWriteMeshName(mesh->m_szName, s) && CGFReadWrite::WriteWord(mesh->m_byType, s) &&
                   CGFReadWrite::WriteWord(mesh->m_wSecondID, s) &&
                   CGFReadWrite::WriteWord(mesh->m_wMeshID, s) && WriteFloats(mesh->m_vBoxMin, 3, s) &&
                   WriteFloats(mesh->m_vBoxMax, 3, s) && WriteFloats(mesh->m_vCenter, 3, s) &&
                   WriteFloats(&mesh->m_fRadius, 1, s)
               ? 1
               : 0;
}

int ReadPoints(_SGFMesh* mesh, FILE* s, unsigned int end) {
    // Emptying comes before the checks, so a failed read does not leave older points behind. It
    // drops the vertex colours as well, so colours last only when their chunk follows the points.
    CGFMesh::FreePointList(mesh);
    if (!GFHolds(s, end, 4)) {
        return 0;
    }
    const uint32_t n = CGFReadWrite::ReadDword(s);
    // The count comes from the file, so the bytes it calls for must be present before memory is
    // allocated. The product is 64-bit: 400,000,000 points would need 4,800,000,000 bytes, more
    // than 32 bits can hold.
    if (!GFHolds(s, end, static_cast<unsigned long long>(n) * kPointBytes)) {
        return 0;
    }
    // Without a list the mesh keeps 0 points, and any face it has then fails the index check in
    // FinishFaces.
    if (n == 0 || !CGFMesh::NewPointList(mesh, n)) {
        return 1;
    }
    return ReadRows(mesh->m_pPoints, n, s);
}

int ReadTexels(_SGFMesh* mesh, FILE* s, unsigned int end) {
    CGFMesh::FreeTexelList(mesh);
    if (!GFHolds(s, end, 4)) {
        return 0;
    }
    const uint16_t count = CGFReadWrite::ReadWord(s);
    const uint16_t sets = CGFReadWrite::ReadWord(s);
    if (count == 0) {
        return 1;
    }
    // Two 16-bit counts and 8 bytes per pair can reach about 34 billion, hence the 64-bit product.
    // With sets at 0 this asks for no bytes, no list is made and the loop below does not run.
    if (!GFHolds(s, end, static_cast<unsigned long long>(count) * sets * kTexelBytes)) {
        return 0;
    }
    if (!CGFMesh::NewTexelList(mesh, count, sets)) {
        return 1;
    }
    for (uint16_t set = 0; set < sets; ++set) {
        // The file holds one whole set after another, and each set has its own array in the mesh.
        if (!ReadRows(mesh->m_ppTexels[set], count, s)) {
            return 0;
        }
    }
    return 1;
}

// The colours are one per point: a count other than the mesh's point count is malformed.
int ReadVertexColors(_SGFMesh* mesh, FILE* s, unsigned int end) {
    CGFMesh::FreeVertexColorList(mesh);
    if (!GFHolds(s, end, kVertexColorFieldBytes)) {
        return 0;
    }
    const uint32_t n = CGFReadWrite::ReadDword(s);
    const uint16_t flag = CGFReadWrite::ReadWord(s);
    // With flag 0 no colours follow, and the count is not looked at.
    if (flag == 0) {
        return 1;
    }
    // The points chunk must have been read by now, since m_dwPoints is what the count is compared
    // with.
    if (n != mesh->m_dwPoints || !GFHolds(s, end, static_cast<unsigned long long>(n) * kColorBytes)) {
        return 0;
    }
    if (!CGFMesh::NewVertexColorList(mesh, n)) {
        return 1;
    }
    for (uint32_t i = 0; i < n; ++i) {
        mesh->m_pVertexColors[i] = CGFReadWrite::ReadDword(s);
    }
    return CGFReadWrite::Error(s) ? 0 : 1;
}

int ReadColorMaterial(_SGFMesh* mesh, FILE* s, unsigned int end) {
    if (!GFHolds(s, end, kColorMaterialBytes)) {
        return 0;
    }
    CGFModelRW::ReadColor(&mesh->m_Color, s);
    mesh->m_wMaterialID = CGFReadWrite::ReadWord(s);
    return 1;
}

// After the children: faces must name points of the mesh (otherwise they are dropped and the
// read fails); then their normals.
int FinishFaces(_SGFMesh* mesh) {
    // The check waits for the end of the children because a face chunk may stand before the points
    // chunk it refers to.
    if (!GFMeshFacesIndexPoints(mesh)) {
        CGFMesh::FreeFaceList(mesh);
        return 0;
    }
    // Face records in the file carry no normals, so they are computed here, once the indexes are
    // known to be in range.
    GFComputeFaceNormals(mesh);
    return 1;
}

}  // namespace

// Reads the chunk start, the header and then each child through ReadData, and completes the faces
// last. m_wChunkID decides which mesh chunk is accepted.
int CGFMesh::ReadFile(_SGFMesh* mesh, FILE* s) {
    _SGFChunk chunk{};
    // The order matters: ReadStart fills in m_dwEnd, which ReadHeader uses as its limit.
    if (mesh == nullptr || !CGFChunk::ReadStart(&chunk, m_wChunkID, s) ||
        !ReadHeader(mesh, s, chunk.m_dwEnd)) {
        return 0;
    }
    CGFChunk::ReadTell(&chunk, s);
    const int children = GFReadChildren(
        &chunk, s, [&](unsigned short id, unsigned int) { return ReadData(id, &chunk, mesh, s); });
    // FinishFaces stands first so that it runs even when a child failed. Otherwise a mesh from a
    // broken file could keep faces that index points it does not have.
    return FinishFaces(mesh) && children ? 1 : 0;
}

int CGFMesh::ReadData(unsigned short id, _SGFChunk* chunk, _SGFMesh* mesh, FILE* s) {
    // While a child is being read, the cursor serves as that child's end, the limit for the size
    // checks in the readers below.
    const unsigned int end = chunk->m_dwCursor;
    switch (id) {
        case GF_CHUNK_MESH_POINTS:
            return ReadPoints(mesh, s, end);
        case GF_CHUNK_MESH_FACES:
            // FaceArrayRead reads the chunk start itself, so the stream must first go back to the
            // header that the walk has already consumed.
            return CGFChunk::ReadReset(s) && FaceArrayRead(mesh, s) ? 1 : 0;
        case GF_CHUNK_MESH_VERTEX_COLORS:
            return ReadVertexColors(mesh, s, end);
        case GF_CHUNK_MESH_TEXTURE_COORDS:
            return ReadTexels(mesh, s, end);
        case GF_CHUNK_MESH_COLOR_MATERIAL:
            return ReadColorMaterial(mesh, s, end);
        default:
            // An id that is not handled here counts as read, so it does not fail the whole mesh.
            return 1;
    }
}

int CGFMesh::FaceArrayRead(_SGFMesh* mesh, FILE* s) {
    _SGFChunk chunk{};
    // Faces of an earlier chunk go first, so a malformed chunk leaves the mesh without faces.
    FreeFaceList(mesh);
    if (!CGFChunk::ReadStart(&chunk, GF_CHUNK_MESH_FACES, s) || !GFHolds(s, chunk.m_dwEnd, 2)) {
        return 0;
    }
    const uint16_t n = CGFReadWrite::ReadWord(s);
    if (!GFHolds(s, chunk.m_dwEnd, static_cast<unsigned long long>(n) * kFaceBytes)) {
        return 0;
    }
    std::vector<unsigned char> block;
    if (NewFaceList(mesh, n) && ReadBlock(block, n, kFaceBytes, s)) {
        for (uint16_t i = 0; i < n; ++i) {
            // Records are 10 bytes: the value at offset 0 and the indexes at 4, 6 and 8, so face 2
            // starts at byte 20. The fields are copied one by one because _SGFMeshFace orders them
            // differently and also holds the normal.
            const unsigned char* record = &block[static_cast<size_t>(i) * kFaceBytes];
            _SGFMeshFace& face = mesh->m_pFaces[i];
            face.m_dwValue = LeDword(record);
            face.m_wA = LeWord(record + 4);
            face.m_wB = LeWord(record + 6);
            face.m_wC = LeWord(record + 8);
        }
    }
    return CGFChunk::ReadEnd(&chunk, s);
}

// Header, children and the closing null chunk go out inside the mesh chunk, in the order in which
// ReadFile takes them up.
int CGFMesh::WriteFile(_SGFMesh* mesh, FILE* s) {
    return mesh != nullptr &&
                   GFWriteChunk(
                       m_wChunkID, s,
                       [&] { return WriteHeader(mesh, s) && WriteData(mesh, s) && CGFChunk::WriteNull(s); })
               ? 1
               : 0;
}

// Points go out before colours because ReadVertexColors needs the point count and reading points
// discards colours. Empty lists get no chunk, while the colour chunk goes with any points,
// coloured or not, and the material chunk does not depend on a list.
int CGFMesh::WriteData(_SGFMesh* mesh, FILE* s) {
    const bool points = mesh->m_dwPoints > 0 && mesh->m_pPoints != nullptr;
    const bool faces = mesh->m_dwFaces > 0 && mesh->m_pFaces != nullptr;
    const bool texels = mesh->m_dwTexelsPerSet > 0 && mesh->m_ppTexels != nullptr;
    return (!points || WritePoint(mesh, s)) && (!faces || WriteFace(mesh, s)) &&
                   (!texels || WriteTexture(mesh, s)) && (!points || WriteVertexColor(mesh, s)) &&
                   WriteColorMaterial(mesh, s)
               ? 1
               : 0;
}

int CGFMesh::WritePoint(const _SGFMesh* mesh, FILE* s) {
    const uint32_t n = mesh->m_dwPoints;
    // PayloadFits must come first: the length passed to the header is computed in 32 bits and
    // would wrap for a larger n.
    return PayloadFits(4, n, kPointBytes) &&
                   GFWriteFixedChunkHeader(GF_CHUNK_MESH_POINTS, 4 + n * kPointBytes, s) &&
                   CGFReadWrite::WriteDword(n, s) && WriteRows<3>(mesh->m_pPoints, n, s)
               ? 1
               : 0;
}

// Face counts are 16-bit in files: a mesh with more faces cannot be written.
int CGFMesh::WriteFace(const _SGFMesh* mesh, FILE* s) {
    const uint32_t n = mesh->m_dwFaces;
    if (n > UINT16_MAX) {
        return 0;
    }
    // The record has the field order that FaceArrayRead expects, the value before the indexes. The
    // normal is left out, since reading computes it again.
    return GFWriteChunk(GF_CHUNK_MESH_FACES, s, [&] {
        int written = CGFReadWrite::WriteWord(static_cast<uint16_t>(n), s);
        for (uint32_t i = 0; i < n; ++i) {
            const _SGFMeshFace& face = mesh->m_pFaces[i];
            written &= CGFReadWrite::WriteDword(face.m_dwValue, s) && CGFReadWrite::WriteWord(face.m_wA, s) &&
                       CGFReadWrite::WriteWord(face.m_wB, s) && CGFReadWrite::WriteWord(face.m_wC, s);
        }
        return written && CGFChunk::WriteNull(s);
    });
}

// Coordinates per set are 16-bit in files.
int CGFMesh::WriteTexture(const _SGFMesh* mesh, FILE* s) {
    const uint32_t count = mesh->m_dwTexelsPerSet;
    // Without the array the sets count as 0, so a direct call writes just the two words.
    const uint16_t sets = mesh->m_ppTexels != nullptr ? mesh->m_wTexelSets : 0;
    // This also protects the 32-bit length below: 60,000 pairs in 10,000 sets would need
    // 4,800,000,000 bytes.
    if (count > UINT16_MAX || !PayloadFits(4, static_cast<unsigned long long>(count) * sets, kTexelBytes)) {
        return 0;
    }
    int written = GFWriteFixedChunkHeader(GF_CHUNK_MESH_TEXTURE_COORDS, 4 + count * sets * kTexelBytes, s) &&
                  CGFReadWrite::WriteWord(static_cast<uint16_t>(count), s) &&
                  CGFReadWrite::WriteWord(sets, s);
    for (uint16_t set = 0; set < sets; ++set) {
        written &= WriteRows<2>(mesh->m_ppTexels[set], count, s);
    }
    return written;
}

int CGFMesh::WriteVertexColor(const _SGFMesh* mesh, FILE* s) {
    const uint32_t n = mesh->m_dwPoints;
    const bool colored = mesh->m_dwVertexColorFlag != 0;
    // A set flag promises one colour per point, so a missing array is refused before anything is
    // written.
    if (colored && n > 0 && mesh->m_pVertexColors == nullptr) {
        return 0;
    }
    // The file's count stays the point count either way; only the payload changes. 4 points take 6
    // + 4 * 4 = 22 bytes with colours and 6 without.
    const uint32_t colors = colored ? n : 0;
    int written = PayloadFits(kVertexColorFieldBytes, colors, kColorBytes) &&
                  GFWriteFixedChunkHeader(GF_CHUNK_MESH_VERTEX_COLORS,
                                          kVertexColorFieldBytes + colors * kColorBytes, s) &&
                  CGFReadWrite::WriteDword(n, s) && CGFReadWrite::WriteWord(colored ? 1 : 0, s);
    for (uint32_t i = 0; i < colors; ++i) {
        written &= CGFReadWrite::WriteDword(mesh->m_pVertexColors[i], s);
    }
    return written;
}

int CGFMesh::WriteColorMaterial(const _SGFMesh* mesh, FILE* s) {
    return GFWriteFixedChunkHeader(GF_CHUNK_MESH_COLOR_MATERIAL, kColorMaterialBytes, s) &&
                   CGFModelRW::WriteColor(&mesh->m_Color, s) &&
                   CGFReadWrite::WriteWord(mesh->m_wMaterialID, s)
               ? 1
               : 0;
}
