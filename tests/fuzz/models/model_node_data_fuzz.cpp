// Feeds arbitrary bytes to the readers of model materials, node data and node trees: the first
// byte chooses the reader (material container, material, texture map, texture file, one of the
// eight node-data kinds, or a node list read into a manager and as a name-ordered list) and
// whether embedded bitmaps are decoded; the rest is the chunk. What was read
// is written back, so the writers see every state a file can leave.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"
#include "tests/fuzz/models/fuzz_streams.h"
#include "threed/model/nodes/gf_cgf_node.h"
#include "threed/model/materials/gf_material.h"
#include "threed/model/materials/gf_material_container.h"
#include "threed/model/nodes/gf_node_data_kinds.h"
#include "threed/model/nodes/gf_node_manager.h"

namespace {

using fuzz::File;
using fuzz::Written;

// The chunk's first byte picks one of these by value, so saved inputs and seeds depend on the
// order: inserting or moving an entry changes which reader an existing input reaches.
enum Reader : uint8_t {
    kContainer,
    kMaterial,
    kTextureMap,
    kTextureFile,
    kObject,
    kLight,
    kAmbient,
    kCamera,
    kImageList,
    kUV,
    kTextureFactor,
    kPixelShader,
    kNodeList,
    // Number of readers, 13 here, used as the modulus for the first byte; it has to stay last.
    kReaders,
};

// Record alone decides which node data is read, so one body serves the eight node-data kinds.
template <typename Record>
void ReadAndWriteNodeData(FILE* in, FILE* out) {
    CGFNodeDataOf<Record> data;
    // The read's result is not looked at, so data that was only partly read still goes to the
    // writer.
    data.ReadData(in);
    data.WriteData(out);
}

// The node list read into a manager, its forest searched, copied and written; then the same bytes
// read as a name-ordered list.
void ReadAndWriteNodeList(FILE* in, FILE* out) {
    CGFNodeManager manager;
    manager.ReadNodes(in);
    // Null when the bytes gave no node, so the search and the copy below also run on an empty
    // forest.
    _SGFNode* first = manager.GetObject()->m_pFirst;
    // The search hands back a linker list that is released here; the nodes themselves stay with
    // the manager, which still has to write them.
    Delete_SGFNodeLinker(CGFNodeManager::FindGlobalLightNode(first));
    delete CGFNodeManager::DuplicateNodes(first, nullptr);
    manager.WriteNodes(out);
    // The first read moved the stream. The input file holds the chunk without the choosing byte,
    // so its start is the chunk's start.
    std::rewind(in);
    // This read starts from no existing list; the cast gives the null argument its node pointer
    // type. The returned list belongs to this function and is deleted at once.
    delete CGFNodeManager::ReadNodes(static_cast<_SGFNode*>(nullptr), in);
}

// Each material case makes an empty record, reads into it, writes it whatever the read returned,
// and frees it with the Delete function for its type. The node-data and node-list cases leave
// cleanup to local objects.
void ReadAndWrite(Reader reader, FILE* in, FILE* out) {
    switch (reader) {
        case kContainer: {
            _SGFMaterialContainer* container = New_SGFMaterialContainer();
            CGFMaterialContainer::ReadFile(container, in);
            CGFMaterialContainer::WriteFile(container, out);
            Delete_N_SGFMaterialContainer(container);
            break;
        }
        case kMaterial: {
            _SGFMaterial* material = New_SGFMaterial();
            CGFMaterial::ReadFile(material, in);
            CGFMaterial::WriteFile(material, out);
            Delete_SGFMaterial(material);
            break;
        }
        case kTextureMap: {
            _SGFTextureMap* map = New_SGFTextureMap();
            // ReadTexture and WriteTexture are overloaded: the pointer type selects the whole map
            // here and the bare texture file in the next case.
            CGFMaterial::ReadTexture(map, in);
            CGFMaterial::WriteTexture(map, out);
            Delete_SGFTextureMap(map);
            break;
        }
        case kTextureFile: {
            _SGFTextureFile* file = New_SGFTextureFile();
            CGFMaterial::ReadTexture(file, in);
            CGFMaterial::WriteTexture(file, out);
            Delete_SGFTextureFile(file);
            break;
        }
        case kObject:
            return ReadAndWriteNodeData<_SGFObjectData>(in, out);
        case kLight:
            return ReadAndWriteNodeData<_SGFLightData>(in, out);
        case kAmbient:
            return ReadAndWriteNodeData<_SGFAmbientData>(in, out);
        case kCamera:
            return ReadAndWriteNodeData<_SGFCameraData>(in, out);
        case kImageList:
            return ReadAndWriteNodeData<_SGFIFLAniTexData>(in, out);
        case kUV:
            return ReadAndWriteNodeData<_SGFUVAniTexData>(in, out);
        case kTextureFactor:
            return ReadAndWriteNodeData<_SGFTextureFactorData>(in, out);
        case kPixelShader:
            return ReadAndWriteNodeData<_SGFPixelShaderData>(in, out);
        case kNodeList:
        // The modulo in the entry point cannot yield kReaders; it shares the node list's branch so
        // that the switch names every enumerator.
        case kReaders:
            return ReadAndWriteNodeList(in, out);
    }
}

// A material with a texture map carrying every optional part, and pixel shader data.
_SGFMaterial* FullMaterial() {
    // The caller owns the returned material and, through it, everything attached below.
    _SGFMaterial* material = CGFMaterial::New(3);
    // The count and the pointer array describe the same list, so they change together: one slot,
    // filled with map.
    material->m_wTextureMapCount = 1;
    material->m_ppTextureMaps = New_SGFTextureMap_PtrArray(1);
    _SGFTextureMap* map = New_SGFTextureMap();
    material->m_ppTextureMaps[0] = map;
    std::strcpy(map->m_TextureFile.m_szFileName, "tile.bmp");
    map->m_pStageStates = New_SGFTextureStageStates();
    // The animation records come from plain new, so each gets its Init call before a key goes into
    // its track.
    map->m_pIFLAniTex = new _SGFIFLAniTexData;
    Init_SGFIFLAniTexData(map->m_pIFLAniTex);
    CGFNodeDataBase::InsertIFLAniTexKey(&map->m_pIFLAniTex->m_IFLAniTexTrack,
                                        CGFNodeDataBase::CreateIFLAniTexKey(1, "a.bmp", "b.bmp"));
    // No key is added here, so the material seed also has an animation with an empty track.
    map->m_pUVAniTex = new _SGFUVAniTexData;
    Init_SGFUVAniTexData(map->m_pUVAniTex);
    map->m_pTextureFactor = new _SGFTextureFactorData;
    Init_SGFTextureFactorData(map->m_pTextureFactor);
    CGFNodeDataBase::InsertTextureFactorKey(&map->m_pTextureFactor->m_TextureFactorTrack,
                                            CGFNodeDataBase::CreateTextureFactorKey(1, 5));
    material->m_pPixelShaderData = New_SGFPixelShaderData();
    const float registers[4] = {1, 2, 3, 4};
    CGFNodeDataBase::InsertPixelShaderKey(&material->m_pPixelShaderData->m_PixelShaderTrack,
                                          CGFNodeDataBase::CreatePixelShaderKey(2, 7, registers, 1));
    return material;
}

// A forest of an object with a key and a bone below it (inserted before its parent), and a light,
// written as a node list.
int WriteNodeTreeSeed(FILE* s) {
    CGFNodeManager manager;
    _SGFNode* child = CGFNode::NewBone();
    child->m_nID = 2;
    // Names node 1, which the manager does not hold yet when this child is inserted.
    child->m_wParentID = 1;
    manager.InsertNode(child);
    _SGFNode* parent = CGFNode::NewObject();
    parent->m_nID = 1;
    // A temporary wrapper adds the key to the record the node itself holds, so the key stays with
    // the node after the wrapper is gone.
    CGFObjectNodeData(static_cast<_SGFObjectData*>(parent->m_pData), 0)
        .AddPosKey(CGFNodeDataBase::CreatePosKey(1, 1, 2, 3));
    manager.InsertNode(parent);
    manager.InsertNode(CGFNode::NewLocalLight());
    return manager.WriteNodes(s);
}

fuzz::SeedList Seeds() {
    fuzz::SeedList seeds;
    const auto add = [&seeds](Reader reader, const std::string& bytes) {
        // The prefix is the enum value itself, below 13, so the modulo returns it unchanged and
        // the top bit is clear: seeds start with bitmap decoding off.
        seeds.push_back(std::string(1, static_cast<char>(reader)) + bytes);
    };
    _SGFMaterialContainer* container = New_SGFMaterialContainer(FullMaterial());
    CGFMaterialContainer::InsertSub(container, CGFMaterial::New(1));
    add(kContainer, Written([&](FILE* s) { CGFMaterialContainer::WriteFile(container, s); }));
    add(kMaterial, Written([&](FILE* s) { CGFMaterial::WriteFile(container->m_pMaterial, s); }));
    // The map and its embedded texture file are borrowed from the container, which therefore must
    // live until the four material seeds are written.
    add(kTextureMap,
        Written([&](FILE* s) { CGFMaterial::WriteTexture(container->m_pMaterial->m_ppTextureMaps[0], s); }));
    add(kTextureFile, Written([&](FILE* s) {
            CGFMaterial::WriteTexture(&container->m_pMaterial->m_ppTextureMaps[0]->m_TextureFile, s);
        }));
    Delete_N_SGFMaterialContainer(container);

    CGFObjectNodeData object;
    // The five node-data wrappers below keep one order: LinkAddress, then the keys, then
    // WriteData.
    object.LinkAddress();
    object.AddPosKey(CGFNodeDataBase::CreatePosKey(1, 1, 2, 3));
    object.AddRotKey(CGFNodeDataBase::CreateRotKey(1, 0, 0, 0, 1));
    add(kObject, Written([&](FILE* s) { object.WriteData(s); }));
    const SGFLight light{};
    CGFLightNodeData lightData;
    lightData.LinkAddress();
    lightData.AddLightKey(CGFNodeDataBase::CreateLightKey(4, &light));
    add(kLight, Written([&](FILE* s) { lightData.WriteData(s); }));
    const _SGFRgba color{1, 0, 0, 1};
    CGFAmbientNodeData ambient;
    ambient.LinkAddress();
    ambient.AddAmbientKey(CGFNodeDataBase::CreateColorKey(4, &color));
    add(kAmbient, Written([&](FILE* s) { ambient.WriteData(s); }));
    const SGFCamera camera{};
    CGFCameraNodeData cameraData;
    cameraData.LinkAddress();
    cameraData.AddCameraKey(CGFNodeDataBase::CreateCameraKey(4, &camera));
    add(kCamera, Written([&](FILE* s) { cameraData.WriteData(s); }));
    const float uv[7] = {};
    CGFUVAniTexNodeData uvData;
    uvData.LinkAddress();
    uvData.AddUVAniTexKey(CGFNodeDataBase::CreateUVAniTexKey(4, uv));
    // Image list, texture factor and pixel shader data get no seed of their own; FullMaterial
    // carries all three inside the material seeds.
    add(kUV, Written([&](FILE* s) { uvData.WriteData(s); }));
    add(kNodeList, Written(WriteNodeTreeSeed));
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(Seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The size test comes first because data[0] and data + 1 need at least one byte. A single byte
    // is accepted and gives the reader an empty file.
    if (size < 1 || !fuzz::WriteInputFile(data + 1, size - 1)) {
        return 0;
    }
    File in(std::fopen(fuzz::InputFilePath(), "rb"));
    File out(std::tmpfile());
    if (!in || !out) {
        return 0;
    }
    // The flag is static and outlives this call, so it is set for each input before reading;
    // otherwise the previous input's choice would carry over.
    CGFMaterial::m_bReadAsDib = data[0] & 0x80 ? 1 : 0;
    // The low seven bits select the reader. For 0x8E the top bit turns bitmap decoding on, and
    // 0x0E is 14, 14 % 13 = 1, which is kMaterial.
    ReadAndWrite(static_cast<Reader>((data[0] & 0x7F) % kReaders), in.get(), out.get());
    return 0;
}
