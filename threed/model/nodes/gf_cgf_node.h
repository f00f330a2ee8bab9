#pragma once
// CGFNode: the wrapper that holds one node of a node tree, and the class-wide operations on nodes:
// the factories of every node type, the reader and writer of one node chunk, and cloning.
//
// A node chunk (id by the node's kind of node data, see GFNodeChunkId) holds the node header
// 0xB052 (u16 type, u16 m_byExtra, u16 m_wValueB, u16 m_wMeshID, u16 m_wValueA, i16 m_nID), the
// node name 0xB053 (the name with its terminator, u16 m_wExtra1, u16 m_wExtra2, u16 m_wParentID),
// the node-data chunk 0xB050 and a terminator.
#include <cstdint>
#include <cstdio>

#include "threed/model/nodes/gf_node.h"
#include "threed/model/chunks/gf_record_holder.h"

// Node types (m_byType).
enum _GF_eNODETYPES : uint8_t {
    GF_NODE_AMBIENT = 1,
    GF_NODE_OBJECT = 2,
    GF_NODE_CAMERA = 3,
    GF_NODE_LIGHT = 5,
    GF_NODE_BONE = 7,
    GF_NODE_DUMMY = 8,
    GF_NODE_IFL_ANI_TEX = 10,
    GF_NODE_UV_ANI_TEX = 11,
    GF_NODE_TEXTURE_FACTOR = 12,
    GF_NODE_PIXEL_SHADER = 14,
    GF_NODE_SHADOW = 15,
    GF_NODE_OBJECT_ENTRY = 17,
    GF_NODE_LOCK_X = 18,
    GF_NODE_LOCK_Y = 19,
    GF_NODE_LOCK_Z = 20,
    GF_NODE_LOCK_XYZ = 21,
    GF_NODE_WSM = 22,
    GF_NODE_BONE_ENTRY = 23,
    GF_NODE_BLEND = 25,
    GF_NODE_LOCK_POS = 26,
    GF_NODE_LOCK_Z_BLEND = 27,
    GF_NODE_LOCK_XYZ_BLEND = 28,
};

// True for the types whose node data is object data (2, 7, 8, 15, 17 to 23, 25 to 28).
bool GFIsObjectDataType(unsigned int type);
// The chunk id a node of the type is written as; 0 for a type that is not written.
unsigned short GFNodeChunkId(unsigned int type);

// When owning, the node goes with its following siblings, children and node data.
class CGFNode final : public TGFRecordHolder<_SGFNode> {
public:
    // Holds node; owner 1 makes the object destroy it.
    CGFNode(_SGFNode* node, int owner) : TGFRecordHolder(node, owner) {}
    // Owns a new object node (type 2) without node data.
    CGFNode();
    // Makes record the node's data; returns the previous record, which the caller now owns.
    _SGFNodeBase* SetData(_SGFNodeBase* record);

    // Factories: a new unlinked node of the type with every id and value unset, an empty name and
    // a new node-data record of its kind with the defaults and an empty name. The local variants
    // clear m_bGlobal.
    static _SGFNode* NewAmbient();
    static _SGFNode* NewLocalAmbient();
    static _SGFNode* NewObject();
    static _SGFNode* NewCamera();
    static _SGFNode* NewLocalCamera();
    static _SGFNode* NewLight();
    static _SGFNode* NewLocalLight();
    static _SGFNode* NewBone();
    static _SGFNode* NewDummy();
    static _SGFNode* NewShadow();
    static _SGFNode* NewObjectEntry();
    static _SGFNode* NewLockX();
    static _SGFNode* NewLockY();
    static _SGFNode* NewLockZ();
    static _SGFNode* NewLockXYZ();
    static _SGFNode* NewWSM();
    static _SGFNode* NewBoneEntry();
    static _SGFNode* NewBlend();
    static _SGFNode* NewLockPOS();
    static _SGFNode* NewLockZBlend();
    static _SGFNode* NewLockXYZBlend();
    // The texture and shader nodes take record as their data (clearing its name), or a new
    // record with the defaults when record is null.
    static _SGFNode* NewIFLAniTex(_SGFIFLAniTexData* record);
    static _SGFNode* NewUVAniTex(_SGFUVAniTexData* record);
    static _SGFNode* NewTextureFactor(_SGFTextureFactorData* record);
    static _SGFNode* NewPixelShader(_SGFPixelShaderData* record);
    // The node of a type by its factory; null for a type without one.
    static _SGFNode* NewOfType(unsigned int type);

    // Destroy the node with what its destructor destroys (null ignored); return null.
    // DeleteIFLAniTex empties the data's texture file first.
    static _SGFNode* DeleteIFLAniTex(_SGFNode* node);
    static _SGFNode* DeleteUVAniTex(_SGFNode* node);
    static _SGFNode* DeleteTextureFactor(_SGFNode* node);
    static _SGFNode* DeletePixelShader(_SGFNode* node);

    // Reads one node chunk into a node that already holds node data of the kind the chunk's id
    // implies; the stored type replaces the node's. 1, or 0 with the node keeping what was read.
    static int Read(_SGFNode* node, FILE* s);
    // Writes the node (not its siblings or children) as one node chunk; 0 for a type that is not
    // written (nothing written) or when a write failed.
    static int Write(_SGFNode* node, FILE* s);
    // A new, unlinked copy of the node and its node data as a node chunk keeps them; null for a
    // type without factory or a copy that failed.
    static _SGFNode* Clone(_SGFNode* node);
};
