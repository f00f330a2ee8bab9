#pragma once
// Chunk trees of action frames and model stores, built from the format tables (independent of the
// readers): frames with one mesh, node collections without forest, material references, material
// containers, texture maps with an embedded 24-bit bitmap, and stores of groups of models.
#include <string>
#include <vector>

#include "tests/fixtures/chunk_writer.h"
#include "threed/model/chunks/gf_chunk_ids.h"

namespace afchunks {

using fixtures::BuildChunk;
using fixtures::Child;
using fixtures::ChunkNode;
using fixtures::CString;
using fixtures::LeU16;
using fixtures::LeU32;

// 0x6704 holding a frame file: the information chunk and model data with one rigid mesh.
inline ChunkNode Frame(const std::string& meshName, uint16_t meshId) {
    const std::string meshFixed =
        CString(meshName) + LeU16(1) + LeU16(0) + LeU16(meshId) + std::string(40, '\0');
    const ChunkNode mesh =
        Child(GF_CHUNK_RIGID_MESH, meshFixed,
              {Child(GF_CHUNK_MESH_COLOR_MATERIAL, std::string(3, '\0') + LeU16(0))}, true);
    const ChunkNode info = Child(GF_CHUNK_FRAME_INFO, LeU32(1) + LeU32(2) + LeU32(3) + LeU32(4) + LeU16(5));
    const ChunkNode data =
        Child(GF_CHUNK_MODEL_DATA, "", {Child(GF_CHUNK_NAMED_OBJECT, CString(meshName), {mesh})}, true);
    return Child(GF_CHUNK_FRAME, "", {Child(GF_CHUNK_FRAME_FILE, "", {info, data}, true)});
}

// A node collection chunk 0x6705 with the id and name, no forest and no Neb collections.
inline ChunkNode Collection(uint16_t id, const std::string& name) {
    const std::string fixed =
        LeU16(id) + CString(name) + LeU32(0) + std::string(4 + 16 + 40, '\0') + LeU16(0);
    return Child(GF_CHUNK_NODE_COLLECTION, fixed);
}

// The information chunk 0x6708 with its collections.
inline ChunkNode Information(uint16_t info1, uint16_t info2, const std::string& name,
                             std::vector<ChunkNode> collections = {}) {
    const std::string fixed =
        LeU16(info1) + LeU16(info2) + CString(name) + LeU16(static_cast<uint16_t>(collections.size()));
    return Child(GF_CHUNK_ACTION_FRAME_INFO, fixed, std::move(collections));
}

// A reference list 0xA401 of (mesh id, material id) pairs, or 0xA402 when there are none.
using Pairs = std::vector<std::pair<uint16_t, uint16_t>>;
inline ChunkNode ReferenceList(const Pairs& pairs) {
    if (pairs.empty()) {
        return Child(GF_CHUNK_MATERIAL_REFERENCE_A402, "");
    }
    std::string fixed = LeU16(static_cast<uint16_t>(pairs.size()));
    for (const auto& pair : pairs) {
        fixed += LeU16(pair.first) + LeU16(pair.second);
    }
    return Child(GF_CHUNK_MATERIAL_REFERENCE_A401, fixed);
}

// The material references 0x670B: the count, then 0xA400 with one list per collection.
inline ChunkNode References(const std::vector<Pairs>& collections) {
    std::vector<ChunkNode> lists;
    for (const Pairs& pairs : collections) {
        lists.push_back(ReferenceList(pairs));
    }
    return Child(GF_CHUNK_MATERIAL_REFERENCES, LeU16(static_cast<uint16_t>(collections.size())),
                 {Child(GF_CHUNK_MATERIAL_REFERENCE_A400, "", lists, true)});
}

// 0x670C holding a material container of the reference index whose main material has the id.
inline ChunkNode Material(uint16_t refIndex, uint16_t materialId) {
    const ChunkNode material =
        Child(GF_CHUNK_MATERIAL, "", {Child(GF_CHUNK_MATERIAL_ID, LeU16(materialId))}, true);
    const ChunkNode container = Child(GF_CHUNK_MATERIAL_CONTAINER, "",
                                      {Child(GF_CHUNK_MAIN_MATERIAL, LeU16(refIndex), {material}),
                                       Child(GF_CHUNK_SUB_MATERIALS, "", {}, true)},
                                      true);
    return Child(GF_CHUNK_ACTION_MATERIALS, "", {container});
}

// A two-row bitmap whose top row (stored last) is the pixel 04 05 06.
inline std::string TwoRowBitmap() {
    return fixtures::Bitmap24({"\x01\x02\x03", "\x04\x05\x06"});
}

// A texture map 0xa101 with the texture id and the bitmap embedded as its content.
inline std::string TextureMap(uint16_t textureId, const std::string& bitmap) {
    const ChunkNode file =
        Child(GF_CHUNK_TEXTURE_FILE, "",
              {Child(GF_CHUNK_TEXTURE_ID, LeU16(textureId)),
               Child(GF_CHUNK_TEXTURE_CONTENT, LeU32(static_cast<uint32_t>(bitmap.size())) + bitmap)},
              true);
    return BuildChunk(Child(GF_CHUNK_TEXTURE_MAP, BuildChunk(file), {}, true));
}

// The texture maps 0x670D with one embedded bitmap per given texture id.
inline ChunkNode TextureMaps(const std::vector<uint16_t>& ids) {
    std::string fixed = LeU16(static_cast<uint16_t>(ids.size()));
    for (uint16_t id : ids) {
        fixed += TextureMap(id, TwoRowBitmap());
    }
    return Child(GF_CHUNK_ACTION_TEXTURE_MAPS, fixed);
}

inline ChunkNode ActionFrame(std::vector<ChunkNode> parts) {
    return Child(GF_CHUNK_ACTION_FRAME, "", std::move(parts), true);
}

// A model as a store keeps it: frame, information and, when textured, one texture map.
inline ChunkNode Model(const std::string& name, bool textured) {
    std::vector<ChunkNode> parts = {Frame(name + "-mesh", 1), Information(7, 8, name, {Collection(1, name)})};
    if (textured) {
        parts.push_back(TextureMaps({9}));
    }
    return ActionFrame(std::move(parts));
}

// A group chunk: 0x2100 with the models, then whatever follows.
inline ChunkNode Group(uint16_t id, const std::vector<ChunkNode>& models, std::vector<ChunkNode> after = {}) {
    std::string content = LeU16(static_cast<uint16_t>(models.size()));
    for (const ChunkNode& model : models) {
        content += BuildChunk(model);
    }
    std::vector<ChunkNode> children = {Child(GF_CHUNK_MODEL_GROUP_CONTENT, content)};
    children.insert(children.end(), after.begin(), after.end());
    return Child(id, "", std::move(children));
}

inline std::string Store(const std::string& name, std::vector<ChunkNode> groups) {
    return BuildChunk(Child(GF_CHUNK_MODEL_STORE, CString(name), std::move(groups), true));
}

}  // namespace afchunks
