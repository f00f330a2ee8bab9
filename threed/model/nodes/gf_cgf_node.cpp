// The node wrapper, the node factories and the destroyers of the texture and shader nodes.
#include "threed/model/nodes/gf_cgf_node.h"

#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/nodes/gf_node_data_kinds.h"

namespace {

// A new unlinked node of the type holding data.
_SGFNode* NewNode(unsigned int type, _SGFNodeBase* data) {
    // The node takes ownership of data, because its destructor deletes m_pData. Null is allowed
    // and leaves a node without node data, as the default CGFNode constructor does.
    _SGFNode* node = new _SGFNode;
    node->m_byType = static_cast<uint8_t>(type);
    node->m_pData = data;
    return node;
}

// A new record of the kind with its defaults and an empty name.
template <typename Record>
Record* NewRecord() {
    Record* record = new Record;
    GFInitNodeDataRecord(record);
    record->m_szName[0] = '\0';
    return record;
}

// The local and global factories of ambient, camera and light differ only in the value passed as
// global, which is stored in m_bGlobal.
template <typename Record>
_SGFNode* NewSceneNode(unsigned int type, int32_t global) {
    Record* record = NewRecord<Record>();
    record->m_bGlobal = global;
    return NewNode(type, record);
}

// The record given (its name cleared) or a new one.
template <typename Record>
_SGFNode* NewTextureNode(unsigned int type, Record* record) {
    if (record == nullptr) {
        record = NewRecord<Record>();
    }
    // Nothing but the name is changed, so a record passed in keeps its other values. The node owns
    // it from here on, and the caller must not delete it separately.
    record->m_szName[0] = '\0';
    return NewNode(type, record);
}

// Every object data type shares one record kind, so m_byType alone tells a bone from a dummy or a
// lock node.
_SGFNode* NewObjectDataNode(unsigned int type) {
    return NewNode(type, NewRecord<_SGFObjectData>());
}

// The node's destructor also takes its following siblings and children, so a node still linked to
// others must be detached first if those are to survive. Deleting null does nothing.
_SGFNode* DeleteNode(_SGFNode* node) {
    delete node;
    return nullptr;
}

}  // namespace

// The two ranges depend on the numeric order of the enumerators, so a new value placed inside one
// counts as object data at once. For example, 16 lies before the first range and 24 between the
// two, so both give false.
bool GFIsObjectDataType(unsigned int type) {
    return type == GF_NODE_OBJECT || type == GF_NODE_BONE || type == GF_NODE_DUMMY ||
           type == GF_NODE_SHADOW || (type >= GF_NODE_OBJECT_ENTRY && type <= GF_NODE_BONE_ENTRY) ||
           (type >= GF_NODE_BLEND && type <= GF_NODE_LOCK_XYZ_BLEND);
}

// Many types map to one id: a bone (7) and a lock node (18) both become GF_CHUNK_NODE_OBJECT, and
// only the type stored in the node header separates them again. Types 10, 11, 12 and 14 end in the
// default branch with 0, which makes CGFNode::Write refuse them.
unsigned short GFNodeChunkId(unsigned int type) {
    switch (type) {
        case GF_NODE_AMBIENT:
            return GF_CHUNK_NODE_AMBIENT;
        case GF_NODE_CAMERA:
            return GF_CHUNK_NODE_CAMERA;
        case GF_NODE_LIGHT:
            return GF_CHUNK_NODE_LIGHT;
        default:
            return GFIsObjectDataType(type) ? GF_CHUNK_NODE_OBJECT : 0;
    }
}

CGFNode::CGFNode() : TGFRecordHolder(NewNode(GF_NODE_OBJECT, nullptr), 1) {}

// The old record is handed back, not deleted, so ignoring the result leaks it. With no node held,
// record itself comes back, and the caller still owns what it passed in.
_SGFNodeBase* CGFNode::SetData(_SGFNodeBase* record) {
    if (m_pObject == nullptr) {
        return record;
    }
    _SGFNodeBase* before = m_pObject->m_pData;
    m_pObject->m_pData = record;
    return before;
}

_SGFNode* CGFNode::NewAmbient() {
    return NewSceneNode<_SGFAmbientData>(GF_NODE_AMBIENT, 1);
}
_SGFNode* CGFNode::NewLocalAmbient() {
    return NewSceneNode<_SGFAmbientData>(GF_NODE_AMBIENT, 0);
}
_SGFNode* CGFNode::NewCamera() {
    return NewSceneNode<_SGFCameraData>(GF_NODE_CAMERA, 1);
}
_SGFNode* CGFNode::NewLocalCamera() {
    return NewSceneNode<_SGFCameraData>(GF_NODE_CAMERA, 0);
}
_SGFNode* CGFNode::NewLight() {
    return NewSceneNode<_SGFLightData>(GF_NODE_LIGHT, 1);
}
_SGFNode* CGFNode::NewLocalLight() {
    return NewSceneNode<_SGFLightData>(GF_NODE_LIGHT, 0);
}
_SGFNode* CGFNode::NewObject() {
    return NewObjectDataNode(GF_NODE_OBJECT);
}
_SGFNode* CGFNode::NewBone() {
    return NewObjectDataNode(GF_NODE_BONE);
}
_SGFNode* CGFNode::NewDummy() {
    return NewObjectDataNode(GF_NODE_DUMMY);
}
_SGFNode* CGFNode::NewShadow() {
    return NewObjectDataNode(GF_NODE_SHADOW);
}
_SGFNode* CGFNode::NewObjectEntry() {
    return NewObjectDataNode(GF_NODE_OBJECT_ENTRY);
}
_SGFNode* CGFNode::NewLockX() {
    return NewObjectDataNode(GF_NODE_LOCK_X);
}
_SGFNode* CGFNode::NewLockY() {
    return NewObjectDataNode(GF_NODE_LOCK_Y);
}
_SGFNode* CGFNode::NewLockZ() {
    return NewObjectDataNode(GF_NODE_LOCK_Z);
}
_SGFNode* CGFNode::NewLockXYZ() {
    return NewObjectDataNode(GF_NODE_LOCK_XYZ);
}
_SGFNode* CGFNode::NewWSM() {
    return NewObjectDataNode(GF_NODE_WSM);
}
_SGFNode* CGFNode::NewBoneEntry() {
    return NewObjectDataNode(GF_NODE_BONE_ENTRY);
}
_SGFNode* CGFNode::NewBlend() {
    return NewObjectDataNode(GF_NODE_BLEND);
}
_SGFNode* CGFNode::NewLockPOS() {
    return NewObjectDataNode(GF_NODE_LOCK_POS);
}
_SGFNode* CGFNode::NewLockZBlend() {
    return NewObjectDataNode(GF_NODE_LOCK_Z_BLEND);
}
_SGFNode* CGFNode::NewLockXYZBlend() {
    return NewObjectDataNode(GF_NODE_LOCK_XYZ_BLEND);
}

_SGFNode* CGFNode::NewIFLAniTex(_SGFIFLAniTexData* record) {
    return NewTextureNode(GF_NODE_IFL_ANI_TEX, record);
}
_SGFNode* CGFNode::NewUVAniTex(_SGFUVAniTexData* record) {
    return NewTextureNode(GF_NODE_UV_ANI_TEX, record);
}
_SGFNode* CGFNode::NewTextureFactor(_SGFTextureFactorData* record) {
    return NewTextureNode(GF_NODE_TEXTURE_FACTOR, record);
}
// The default record comes from New_SGFPixelShaderData here instead of the generic NewRecord used
// for the other texture nodes.
_SGFNode* CGFNode::NewPixelShader(_SGFPixelShaderData* record) {
    return NewTextureNode(GF_NODE_PIXEL_SHADER, record != nullptr ? record : New_SGFPixelShaderData());
}

// Scene types come out as their global variants. Texture and shader types give null even though
// they have factories, so CGFNode::Clone cannot copy them.
_SGFNode* CGFNode::NewOfType(unsigned int type) {
    switch (type) {
        case GF_NODE_AMBIENT:
            return NewAmbient();
        case GF_NODE_CAMERA:
            return NewCamera();
        case GF_NODE_LIGHT:
            return NewLight();
        default:
            return GFIsObjectDataType(type) ? NewObjectDataNode(type) : nullptr;
    }
}

// Destroying the image-list record empties its texture file (contents, image, id) first.
_SGFNode* CGFNode::DeleteIFLAniTex(_SGFNode* node) {
    return DeleteNode(node);
}
_SGFNode* CGFNode::DeleteUVAniTex(_SGFNode* node) {
    return DeleteNode(node);
}
_SGFNode* CGFNode::DeleteTextureFactor(_SGFNode* node) {
    return DeleteNode(node);
}
_SGFNode* CGFNode::DeletePixelShader(_SGFNode* node) {
    return DeleteNode(node);
}
