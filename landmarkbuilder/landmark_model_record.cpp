#include "landmarkbuilder/landmark_model_record.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "landmarkbuilder/bitmap_bytes.h"
#include "threed/model/frames/gf_frame.h"
#include "threed/model/materials/gf_material.h"
#include "threed/model/frames/gf_node_collection_records.h"

namespace landmarkbuilder {

namespace {

// The texture every model's material names: entry 0 of its texture table.
constexpr unsigned short kModelTextureID = 0;

struct ModelDeleter {
    void operator()(_SGFActionFrameData* record) const { Delete_SGFActionFrameData(record); }
};
using ModelPtr = std::unique_ptr<_SGFActionFrameData, ModelDeleter>;

void CopyName(char* field, const char* name) {
    std::memcpy(field, name, std::strlen(name) + 1);
}

_SGFTextureMap* NewModelTextureMap() {
    _SGFTextureMap* map = New_SGFTextureMap();
    map->m_TextureFile.m_wID = kModelTextureID;
    return map;
}

// The one material of a model: default colours, drawing with the model's texture. Its texture map
// only names the texture (no file name, so that a writer never looks for a file of that name).
_SGFMaterialContainer* NewModelMaterial() {
    _SGFMaterial* material = CGFMaterial::New(0);
    material->m_ppTextureMaps = New_SGFTextureMap_PtrArray(1);
    material->m_ppTextureMaps[0] = NewModelTextureMap();
    material->m_wTextureMapCount = 1;
    _SGFMaterialContainer* container = New_SGFMaterialContainer(material);
    container->m_wRefIndex = 0;
    return container;
}

// The texture table: entry 0 with a file name and the bitmap file's bytes.
void SetTextureTable(_SGFActionFrameData* record, const std::string& textureName,
                     const std::vector<unsigned char>& bitmap) {
    _SGFTextureMap* map = NewModelTextureMap();
    CopyName(map->m_TextureFile.m_szFileName, textureName.c_str());
    map->m_TextureFile.m_pContent = new unsigned char[bitmap.size()];
    std::copy(bitmap.begin(), bitmap.end(), map->m_TextureFile.m_pContent);
    map->m_TextureFile.m_dwContentSize = static_cast<unsigned int>(bitmap.size());
    record->m_ppTextureMaps = New_SGFTextureMap_PtrArray(1);
    record->m_ppTextureMaps[0] = map;
    record->m_nTextureMapCount = 1;
}

}  // namespace

_SGFActionFrameData* PackLandmarkModel(const char* name, _SGFMesh* mesh, M_DIB* texture) {
    std::unique_ptr<_SGFMesh> owned(mesh);
    if (mesh == nullptr || name == nullptr ||
        std::strlen(name) >= static_cast<size_t>(kGFActionFrameNameBytes)) {
        return nullptr;
    }
    const std::vector<unsigned char> bitmap = EncodeBitmapFile(texture);
    if (bitmap.empty()) {
        return nullptr;
    }
    const std::string textureName = std::string(name) + ".bmp";
    ModelPtr record(New_SGFActionFrameData());
    CopyName(record->m_szName, name);
    record->m_pFrame = New_SGFFrame();
    CopyName(record->m_pFrame->m_szName, name);
    CGFFrame frame(record->m_pFrame, 0);
    frame.AddMesh(New_SGFMeshContainer(owned.release()));
    frame.AddMaterial(NewModelMaterial());
    SetTextureTable(record.get(), textureName, bitmap);
    _SGFNodeCollection* collection = New_SGFNodeCollection();
    CopyName(collection->m_szName, name);
    record->AddNodeCollection(collection);
    return record.release();
}

}  // namespace landmarkbuilder
