// Building action frames out of node frames (packing, merging with shared meshes and unique ids,
// renaming mesh ids), sharing textures in the action frame's table, and tidying (unused meshes,
// references, materials and textures; inserting and deleting reference collections).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "threed/model/frames/gf_action_frame.h"
#include "threed/model/nodes/gf_cgf_node.h"
#include "threed/model/frames/gf_frame_records.h"
#include "threed/model/meshes/gf_mesh.h"
#include "threed/model/frames/gf_node_collection_records.h"
#include "threed/model/frames/gf_node_frame_records.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// ---- Records built in the test ----

_SGFMesh* Mesh(const char* name, uint16_t meshId, uint16_t materialId) {
    // The mesh id is what nodes and reference pairs point to; the material id is what packing and
    // merging turn into a pair.
    _SGFMesh* mesh = CGFMesh::New(name);
    mesh->m_wMeshID = meshId;
    mesh->m_wMaterialID = materialId;
    return mesh;
}

// Links the cells in the order given and returns the head. The last cell's link is not touched, so
// it must already be null. An empty vector gives a null list, the form the records use for "none".
template <typename Cell>
Cell* Chain(std::vector<Cell*> cells) {
    for (size_t i = 1; i < cells.size(); ++i) {
        cells[i - 1]->m_pNext = cells[i];
    }
    return cells.empty() ? nullptr : cells.front();
}

_SGFMeshContainer* Meshes(std::vector<_SGFMesh*> meshes) {
    std::vector<_SGFMeshContainer*> cells;
    // Each mesh gets its own container cell; the list order is the order of the arguments.
    for (_SGFMesh* mesh : meshes) {
        cells.push_back(New_SGFMeshContainer(mesh));
    }
    return Chain(cells);
}

// Makes a map that identifies its texture by file names. The second name counts too when textures
// are compared.
_SGFTextureMap* Texture(const char* name, const char* second = "") {
    _SGFTextureMap* map = New_SGFTextureMap();
    std::strcpy(map->m_TextureFile.m_szFileName, name);
    std::strcpy(map->m_TextureFile.m_szFileName2, second);
    return map;
}

// Makes a map without names that points to an entry of the action frame's texture table by index,
// the form a material holds once its textures have moved there.
_SGFTextureMap* TextureId(unsigned short id) {
    _SGFTextureMap* map = New_SGFTextureMap();
    map->m_TextureFile.m_wID = id;
    return map;
}

_SGFMaterial* MaterialWith(std::vector<_SGFTextureMap*> maps) {
    _SGFMaterial* material = New_SGFMaterial();
    // Count and array have to match, because readers such as TextureIds go through the array by
    // this count.
    material->m_wTextureMapCount = static_cast<unsigned short>(maps.size());
    material->m_ppTextureMaps = New_SGFTextureMap_PtrArray(static_cast<int>(maps.size()));
    for (size_t k = 0; k < maps.size(); ++k) {
        material->m_ppTextureMaps[k] = maps[k];
    }
    return material;
}

// The reference index is the material's id as the reference pairs and the meshes name it; it is
// not a position in the list.
_SGFMaterialContainer* Material(uint16_t refIndex, std::vector<_SGFTextureMap*> maps = {}) {
    _SGFMaterialContainer* container = New_SGFMaterialContainer(MaterialWith(std::move(maps)));
    container->m_wRefIndex = refIndex;
    return container;
}

_SGFMaterialContainer* Materials(std::vector<_SGFMaterialContainer*> containers) {
    return Chain(containers);
}

_SGFFrame* Frame(_SGFMeshContainer* meshes, _SGFMaterialContainer* materials) {
    _SGFFrame* frame = New_SGFFrame();
    frame->m_pMeshes = meshes;
    frame->m_pMaterials = materials;
    return frame;
}

// The next node is an argument, so a sibling list is written inside out: MeshNode(4, MeshNode(5))
// is node 4 followed by node 5.
_SGFNode* MeshNode(uint16_t meshId, _SGFNode* next = nullptr) {
    _SGFNode* node = CGFNode::NewObject();
    node->m_wMeshID = meshId;
    node->m_pNext = next;
    return node;
}

// A collection is no object of its own but the head pointer of its pair list, so an empty set of
// pairs becomes a null entry. The pairs keep the order given.
SGFMaterialReferenceCollection PairList(const Pairs& pairs) {
    std::vector<SGFMaterialReferenceContainer*> cells;
    for (const auto& [mesh, material] : pairs) {
        cells.push_back(new SGFMaterialReferenceContainer{static_cast<unsigned short>(mesh),
                                                          static_cast<unsigned short>(material), nullptr});
    }
    return Chain(cells);
}

// Meant for a record that has no collections yet, since it overwrites the count and the array
// pointer.
void SetReferences(_SGFActionFrameData* record, const std::vector<Pairs>& collections) {
    record->m_nMaterialRefCount = static_cast<int>(collections.size());
    record->m_ppMaterialRefs = New_SGFMaterialReferenceCollection_Array(record->m_nMaterialRefCount);
    for (size_t k = 0; k < collections.size(); ++k) {
        record->m_ppMaterialRefs[k] = PairList(collections[k]);
    }
}

// ---- What a record holds ----

Pairs PairsOf(const SGFMaterialReferenceContainer* list) {
    // A null list gives an empty result, so a collection without pairs can be compared with
    // Pairs().
    Pairs pairs;
    for (; list != nullptr; list = list->m_pNext) {
        pairs.emplace_back(list->m_wMeshID, list->m_wMaterialID);
    }
    return pairs;
}

// (mesh id, material id) of every mesh, in list order.
Pairs MeshIds(const _SGFMeshContainer* meshes) {
    Pairs ids;
    for (; meshes != nullptr; meshes = meshes->m_pNext) {
        ids.emplace_back(meshes->m_pMesh->m_wMeshID, meshes->m_pMesh->m_wMaterialID);
    }
    return ids;
}

std::vector<std::string> MeshNames(const _SGFMeshContainer* meshes) {
    std::vector<std::string> names;
    for (; meshes != nullptr; meshes = meshes->m_pNext) {
        names.push_back(meshes->m_pMesh->m_szName);
    }
    return names;
}

// Follows the main list; materials hanging on m_pNextSub are not reported.
std::vector<int> RefIndexes(const _SGFMaterialContainer* materials) {
    std::vector<int> ids;
    for (; materials != nullptr; materials = materials->m_pNext) {
        ids.push_back(materials->m_wRefIndex);
    }
    return ids;
}

// Goes along the siblings and does not descend, so tests that care about a child node look at it
// directly.
std::vector<int> NodeMeshIds(const _SGFNode* first) {
    std::vector<int> ids;
    for (; first != nullptr; first = first->m_pNext) {
        ids.push_back(first->m_wMeshID);
    }
    return ids;
}

std::vector<int> TextureIds(const _SGFMaterial* material) {
    std::vector<int> ids;
    for (int k = 0; k < material->m_wTextureMapCount; ++k) {
        ids.push_back(material->m_ppTextureMaps[k]->m_TextureFile.m_wID);
    }
    return ids;
}

// Empty slots show up as "(null)" rather than being left out, so the result keeps the table's
// indexes.
std::vector<std::string> TableNames(_SGFTextureMap* const* table, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(table[i] != nullptr ? table[i]->m_TextureFile.m_szFileName : "(null)");
    }
    return names;
}

// An action frame with an empty frame, the given number of empty node collections and one empty
// reference collection.
_SGFActionFrameData* EmptyActionFrame(int collections) {
    _SGFActionFrameData* record = New_SGFActionFrameData();
    // The frame exists but holds no meshes. A merge therefore adds to this frame, while a record
    // without one takes the path that has to create it.
    record->m_pFrame = New_SGFFrame();
    for (int i = 0; i < collections; ++i) {
        record->AddNodeCollection(New_SGFNodeCollection());
    }
    SetReferences(record, {{}});
    return record;
}

// ---- Building ----

TEST(GFActionFramePackTest, PackTakesTheFrameItsMaterialsAndOnePairPerMesh) {
    // With neither a frame nor nodes there is nothing to pack and the result is null; either one
    // alone is enough for a record, as the last part shows with nodes only.
    EXPECT_EQ(CGFActionFrame::PackActionFrameData(nullptr, nullptr), nullptr);

    _SGFFrame* frame =
        Frame(Meshes({Mesh("a", 0, 5), Mesh("b", 1, 6)}), Materials({Material(5), Material(6)}));
    std::strcpy(frame->m_szName, "house");
    frame->m_nInfoA = 1;
    frame->m_nInfoB = 2;
    frame->m_nInfoC = 3;
    frame->m_nInfoD = 4;
    _SGFNode* nodes = MeshNode(0);
    CGFActionFrame packed(CGFActionFrame::PackActionFrameData(frame, nodes), 1);
    const _SGFActionFrameData* record = packed.GetObject();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_pFrame, frame);
    // The material list moves from the frame to the record. Clearing the frame's pointer leaves
    // the list with one holder, so it is not reached twice when both are released.
    EXPECT_EQ(frame->m_pMaterials, nullptr);
    EXPECT_EQ(RefIndexes(record->m_pMaterials), std::vector<int>({5, 6}));
    ASSERT_EQ(record->m_nNodeCollectionCount, 1);
    const _SGFNodeCollection* collection = record->m_ppNodeCollections[0];
    EXPECT_EQ(collection->m_pNodes, nodes);
    EXPECT_STREQ(collection->m_szName, "house");
    EXPECT_EQ(collection->m_fValue, 0.0f);
    // The four info numbers change places on the way: A, B, C, D = 1, 2, 3, 4 arrive as B, C, A,
    // D.
    EXPECT_EQ(std::vector<int>(collection->m_nValue, collection->m_nValue + 4),
              std::vector<int>({2, 3, 1, 4}));
    ASSERT_EQ(record->m_nMaterialRefCount, 1);
    // New pairs go to the front of the list, so the last mesh comes first: mesh 1 with material 6,
    // then mesh 0 with 5.
    EXPECT_EQ(PairsOf(record->m_ppMaterialRefs[0]), Pairs({{1, 6}, {0, 5}}));

    // Without a frame there are no meshes to pair, yet one reference collection is still made and
    // stays empty.
    CGFActionFrame nodesOnly(CGFActionFrame::PackActionFrameData(nullptr, MeshNode(3)), 1);
    EXPECT_EQ(nodesOnly.GetObject()->m_pFrame, nullptr);
    EXPECT_EQ(nodesOnly.GetObject()->m_pMaterials, nullptr);
    ASSERT_EQ(nodesOnly.GetObject()->m_nMaterialRefCount, 1);
    EXPECT_EQ(nodesOnly.GetObject()->m_ppMaterialRefs[0], nullptr);
    EXPECT_EQ(NodeMeshIds(nodesOnly.GetObject()->m_ppNodeCollections[0]->m_pNodes), std::vector<int>({3}));
}

// The same node frame merged twice: a mesh sharing geometry with one already there is dropped and
// its nodes name the existing mesh; every other mesh and every material gets a new id each time.
TEST(GFActionFrameMergeTest, MergingTwiceSharesMeshesButNeverMaterials) {
    // Builds a new record for each call, because merging renumbers the meshes and nodes it is
    // given: ids 4 and 5 must be there again the second time.
    const auto nodeFrame = [] {
        _SGFFrame* frame = Frame(Meshes({Mesh("GM_Building_A_1", 4, 2), Mesh("Roof", 5, 3)}),
                                 Materials({Material(2), Material(3)}));
        return New_SGFNodeFrameData(frame, MeshNode(4, MeshNode(5)));
    };
    CGFActionFrame action(EmptyActionFrame(2), 1);
    const _SGFActionFrameData* record = action.GetObject();
    // The last argument -1 aims at the node collection itself and not at one of its Neb
    // collections.
    ASSERT_EQ(action.SetNodeFrame(nodeFrame(), 0, -1), 1);
    ASSERT_EQ(action.SetNodeFrame(nodeFrame(), 1, -1), 1);

    // The second building mesh is dropped, but the second Roof stays beside the first, so an equal
    // name alone does not make two meshes share.
    EXPECT_EQ(MeshNames(record->m_pFrame->m_pMeshes),
              std::vector<std::string>({"GM_Building_A_1", "Roof", "Roof"}));
    EXPECT_EQ(MeshIds(record->m_pFrame->m_pMeshes), Pairs({{0, 0}, {1, 1}, {2, 2}}));
    // Two merges bring four materials and three remain. The second copy for the shared building
    // mesh has no mesh left to use it, and the second Roof material gets 2.
    EXPECT_EQ(RefIndexes(record->m_pMaterials), std::vector<int>({0, 1, 2}));
    EXPECT_EQ(NodeMeshIds(record->m_ppNodeCollections[0]->m_pNodes), std::vector<int>({0, 1}));
    // In the second merge old id 4 becomes the existing mesh 0, and old id 5 becomes the new mesh
    // 2.
    EXPECT_EQ(NodeMeshIds(record->m_ppNodeCollections[1]->m_pNodes), std::vector<int>({0, 2}));
    // Each mesh that was added puts one pair at the front of the collection; the dropped mesh adds
    // none.
    EXPECT_EQ(PairsOf(record->m_ppMaterialRefs[0]), Pairs({{2, 2}, {1, 1}, {0, 0}}));
}

// Without meshes in the action frame, an incoming mesh sharing geometry with an earlier incoming one
// takes that one's new id; an action frame without a frame gets one to hold the meshes.
TEST(GFActionFrameMergeTest, IncomingMeshesShareAmongThemselvesWhenTheActionFrameHasNone) {
    _SGFActionFrameData* empty = New_SGFActionFrameData();
    empty->AddNodeCollection(New_SGFNodeCollection());
    CGFActionFrame action(empty, 1);
    // The first two names differ in letter case and in their last number and still count as the
    // same geometry.
    _SGFFrame* frame = Frame(Meshes({Mesh("GM_B_C_1", 10, 0), Mesh("gm_b_c_2", 11, 1), Mesh("Other", 12, 0)}),
                             Materials({Material(0), Material(1)}));
    std::strcpy(frame->m_szName, "part");
    ASSERT_EQ(
        action.SetNodeFrame(New_SGFNodeFrameData(frame, MeshNode(11, MeshNode(12, MeshNode(10)))), 0, -1), 1);

    const _SGFActionFrameData* record = action.GetObject();
    ASSERT_NE(record->m_pFrame, nullptr);
    // Mesh 11 gives way to mesh 10, which becomes 0, and mesh 12 becomes 1. Both kept meshes used
    // material 0, so the material of the dropped mesh disappears.
    EXPECT_EQ(MeshIds(record->m_pFrame->m_pMeshes), Pairs({{0, 0}, {1, 0}}));
    EXPECT_EQ(RefIndexes(record->m_pMaterials), std::vector<int>({0}));
    // The nodes named 11, 12 and 10 in that order, so they now read 0, 1, 0.
    EXPECT_EQ(NodeMeshIds(record->m_ppNodeCollections[0]->m_pNodes), std::vector<int>({0, 1, 0}));
    EXPECT_STREQ(record->m_ppNodeCollections[0]->m_szName, "part");
}

TEST(GFActionFrameMergeTest, TargetsOutOfRange) {
    CGFActionFrame action(EmptyActionFrame(1), 1);
    _SGFActionFrameData* record = action.GetObject();
    // The record has one collection, so these are the nearest indexes on either side of the valid
    // 0.
    for (int i : {-1, 1}) {
        _SGFNodeFrameData* kept =
            New_SGFNodeFrameData(Frame(Meshes({Mesh("m", 0, 0)}), nullptr), MeshNode(0));
        // A refused call returns 0 before it changes anything: the mesh ids stay and the node
        // frame remains with the caller, who deletes it below.
        EXPECT_EQ(action.SetNodeFrame(kept, i, -1), 0) << i;
        EXPECT_EQ(kept->m_pFrame->m_pMeshes->m_pMesh->m_wMeshID, 0);
        Delete_SGFNodeFrameData(kept);
    }
    EXPECT_EQ(record->m_pFrame->m_pMeshes, nullptr);

    // A Neb index out of range still merges the meshes; the collection stays.
    _SGFNodeCollection* collection = record->m_ppNodeCollections[0];
    EXPECT_EQ(action.SetNodeFrame(
                  New_SGFNodeFrameData(Frame(Meshes({Mesh("m", 7, 0)}), nullptr), MeshNode(7)), 0, 0),
              1);
    EXPECT_EQ(record->m_ppNodeCollections[0], collection);
    // The incoming id 7 became 0, so the meshes were merged in full although the nodes found no
    // place.
    EXPECT_EQ(MeshIds(record->m_pFrame->m_pMeshes), Pairs({{0, 0}}));

    // A Neb index in range replaces that Neb collection.
    collection->m_nNebCount = 2;
    collection->m_ppNeb = New_SGFNodeCollection_PtrArray(2);
    // A node frame may come without a frame, and then there are no meshes to merge. The node's "no
    // value" id matches no renamed mesh and arrives unchanged.
    ASSERT_EQ(action.SetNodeFrame(New_SGFNodeFrameData(nullptr, MeshNode(kGFNoNodeValue)), 0, 1), 1);
    // Slot 0 is still empty, which shows that the index selects one slot and leaves its neighbour
    // alone.
    EXPECT_EQ(collection->m_ppNeb[0], nullptr);
    ASSERT_NE(collection->m_ppNeb[1], nullptr);
    EXPECT_EQ(NodeMeshIds(collection->m_ppNeb[1]->m_pNodes), std::vector<int>({kGFNoNodeValue}));
}

TEST(GFActionFrameMergeTest, MeshIdRenamingTakesTheFirstMatchingEntryInTheWholeForest) {
    // The cells are declared from back to front, so the list reads 4 to 40, 3 to 31, 3 to 30. For
    // id 3 the entry with 31 comes first and wins; 30 is never used.
    CGFActionFrame::SChangedIdContainer second{3, 30, nullptr};
    CGFActionFrame::SChangedIdContainer first{3, 31, &second};
    CGFActionFrame::SChangedIdContainer list{4, 40, &first};
    _SGFNode* root = MeshNode(3, MeshNode(5));
    _SGFNode* child = MeshNode(4);
    // The child is linked by hand in both directions, since the renaming has to go down to it as
    // well as along the siblings.
    child->m_pParent = root;
    root->m_pFirstChild = root->m_pLastChild = child;
    CGFActionFrame::ChangeNodeMeshId(root, &list);
    // Id 5 has no entry in the list and keeps its value.
    EXPECT_EQ(NodeMeshIds(root), std::vector<int>({31, 5}));
    EXPECT_EQ(child->m_wMeshID, 40);
    // An empty list of changes is allowed and leaves the nodes as they are.
    CGFActionFrame::ChangeNodeMeshId(root, nullptr);
    EXPECT_EQ(root->m_wMeshID, 31);
    delete root;
}

TEST(GFActionFrameIdsTest, NextIdsArePastTheHighestSetId) {
    CGFActionFrame none(New_SGFActionFrameData(), 1);
    // Without a frame the next mesh id is 0, the first id to hand out.
    EXPECT_EQ(none.GetNextMeshId(), 0);
    none.GetObject()->m_pMaterials = Material(4);
    // The record does hold material 4, but without a frame the answer is still 0.
    EXPECT_EQ(none.GetNextMaterialId(), 0);

    none.GetObject()->m_pFrame = Frame(
        Meshes({Mesh("a", 3, 0), Mesh("b", kGFNoMeshID, 0), Mesh("c", 7, 0), Mesh("d", 1, 0)}), nullptr);
    none.GetObject()->m_pMaterials->m_pNext = Materials({Material(kGFUnusedMaterial), Material(2)});
    // The highest of 3, 7 and 1 is 7, so the next id is 8. The mesh without an id is passed over;
    // its marker would otherwise count as the highest. The order in the list does not matter.
    EXPECT_EQ(none.GetNextMeshId(), 8);
    // The same rule for materials 4 and 2 gives 5, with the unused marker left out.
    EXPECT_EQ(none.GetNextMaterialId(), 5);
}

// ---- Textures ----

TEST(GFActionFrameTextureTest, TexturesMoveIntoTheTableOncePerName) {
    int count = 1;
    _SGFTextureMap** table = New_SGFTextureMap_PtrArray(1);
    table[0] = Texture("wall.bmp");
    _SGFTextureMap* fresh = Texture("new.bmp");
    // This map already refers to the table by id and has no name to look up, so the call has to
    // leave it in place.
    _SGFTextureMap* kept = TextureId(0);
    _SGFMaterialContainer* first = Material(0, {Texture("WALL.BMP"), fresh, kept});
    first->m_pNextSub = Material(1, {Texture("new.bmp")});
    _SGFMaterialContainer* materials =
        Materials({first, Material(2, {Texture("NEW.bmp"), Texture("Wall.bmp")})});

    // Table and count are passed by address because both change: two textures are added, and the
    // count goes from 1 to 3.
    EXPECT_EQ(CGFActionFrame::OptimizeTexture(materials, &table, &count), 1);
    // "WALL.BMP" finds table entry 0 despite its case, "new.bmp" becomes entry 1, and the map with
    // id 0 is kept.
    EXPECT_EQ(TextureIds(first->m_pMaterial), std::vector<int>({0, 1, 0}));
    EXPECT_EQ(first->m_pMaterial->m_ppTextureMaps[2], kept);
    // Materials on the sub list are handled too, and find the entry added just before.
    EXPECT_EQ(TextureIds(first->m_pNextSub->m_pMaterial), std::vector<int>({1}));
    // New names are matched exactly among the textures being added.
    EXPECT_EQ(TextureIds(materials->m_pNext->m_pMaterial), std::vector<int>({2, 0}));
    ASSERT_EQ(count, 3);
    EXPECT_EQ(TableNames(table, count), std::vector<std::string>({"wall.bmp", "new.bmp", "NEW.bmp"}));
    // The table holds the very map that was in the material, not a copy, so the texture now
    // belongs to the table and is released with it.
    EXPECT_EQ(table[1], fresh);

    Delete_N_SGFMaterialContainer(materials);
    Delete_SGFTextureMap_PtrArray(table, count);
}

TEST(GFActionFrameTextureTest, LookupsCompareBothNames) {
    // Slot 0 is empty to show that the search steps over null entries. Slot 1 matches the first
    // name but not the second.
    _SGFTextureMap* table[] = {nullptr, Texture("a", "x"), Texture("A", "Y")};
    _SGFTextureMap* wanted = Texture("a", "y");
    // In the table both names are compared without regard to case, so "a", "y" finds "A", "Y" at
    // index 2. With the count cut to 2 that entry is out of reach, and 0xFFFF means not found.
    EXPECT_EQ(CGFActionFrame::FindTextureByName(table, 3, wanted), 2);
    EXPECT_EQ(CGFActionFrame::FindTextureByName(table, 2, wanted), 0xFFFF);
    EXPECT_EQ(CGFActionFrame::FindTextureByName(nullptr, 3, wanted), 0xFFFF);

    SGFTextureMapLinker second{table[2], nullptr};
    SGFTextureMapLinker list{table[1], &second};
    // The linker list is matched exactly: the pair "A", "Y" is found at position 1, while "a", "y"
    // is not found at all.
    EXPECT_EQ(CGFActionFrame::FindTextureByName(&list, table[2]), 1);
    EXPECT_EQ(CGFActionFrame::FindTextureByName(&list, wanted), 0xFFFF);
    EXPECT_EQ(CGFActionFrame::FindTextureByName(static_cast<const SGFTextureMapLinker*>(nullptr), wanted),
              0xFFFF);
    for (_SGFTextureMap* map : {table[1], table[2], wanted}) {
        Delete_SGFTextureMap(map);
    }
}

TEST(GFActionFrameTextureTest, TableBecomesALinkerListOfItsTextures) {
    // Slot 1 is left null: the list skips gaps, so its positions can differ from the old table
    // indexes.
    int count = 3;
    _SGFTextureMap** table = New_SGFTextureMap_PtrArray(3);
    table[0] = Texture("a");
    table[2] = Texture("b");
    SGFTextureMapLinker* list = CGFActionFrame::ChangeToTextureMapLinker(&table, &count);
    // The table is used up and its pointer cleared. The count now gives the number of textures in
    // the list, 2, not the 3 slots there were.
    EXPECT_EQ(table, nullptr);
    EXPECT_EQ(count, 2);
    std::vector<std::string> names;
    for (const SGFTextureMapLinker* cell = list; cell != nullptr; cell = cell->m_pNext) {
        names.push_back(cell->m_pTextureMap->m_TextureFile.m_szFileName);
        // The textures are released one at a time here, and the linker cells afterwards in a
        // separate call.
        Delete_SGFTextureMap(cell->m_pTextureMap);
    }
    EXPECT_EQ(names, std::vector<std::string>({"a", "b"}));
    Delete_N_SGFTextureMapLinker(list);

    count = 0;
    // A null table with count 0 is valid input and gives an empty list.
    EXPECT_EQ(CGFActionFrame::ChangeToTextureMapLinker(&table, &count), nullptr);
    EXPECT_EQ(count, 0);
}

// ---- Tidying ----

// Mesh 1 is drawn by no node, so its pair, its material and the texture only that material names
// go; a mesh drawn only in a Neb collection stays, and texture ids close the gap.
TEST(GFActionFrameCleanupTest, UnusedDataGoesAndTextureIdsCloseTheGaps) {
    _SGFActionFrameData* record = New_SGFActionFrameData();
    record->m_pFrame = Frame(Meshes({Mesh("m0", 0, 0), Mesh("m1", 1, 1), Mesh("m2", 2, 2)}), nullptr);
    _SGFNodeCollection* collection = New_SGFNodeCollection(MeshNode(0));
    collection->m_nNebCount = 1;
    collection->m_ppNeb = New_SGFNodeCollection_PtrArray(1);
    // Mesh 2 is drawn nowhere but in this Neb collection, so a search limited to the main nodes
    // would wrongly drop it.
    collection->m_ppNeb[0] = New_SGFNodeCollection(MeshNode(2));
    // A null collection is a legal entry and has to be passed over when the used meshes are
    // gathered.
    record->AddNodeCollection(nullptr);
    record->AddNodeCollection(collection);
    // Mesh 1 appears in both collections, so the pair has to go from each of them, not just from
    // the first.
    SetReferences(record, {{{0, 0}, {1, 1}, {2, 2}}, {{1, 0}}});
    record->m_pMaterials = Materials({Material(0, {TextureId(0)}), Material(1, {TextureId(1)}),
                                      Material(2, {TextureId(2), TextureId(kGFNoTextureID)})});
    record->m_nTextureMapCount = 3;
    record->m_ppTextureMaps = New_SGFTextureMap_PtrArray(3);
    _SGFTextureMap* a = record->m_ppTextureMaps[0] = Texture("A");
    record->m_ppTextureMaps[1] = Texture("B");
    _SGFTextureMap* c = record->m_ppTextureMaps[2] = Texture("C");
    CGFActionFrame action(record, 1);

    // The steps build on each other: the missing mesh takes its pairs, the missing pairs leave
    // material 1 unused, and without that material texture 1 is unused.
    action.RemoveDataNoUsed();
    EXPECT_EQ(MeshNames(record->m_pFrame->m_pMeshes), std::vector<std::string>({"m0", "m2"}));
    EXPECT_EQ(PairsOf(record->m_ppMaterialRefs[0]), Pairs({{0, 0}, {2, 2}}));
    // The second collection loses its last pair but remains as an empty entry, so collection
    // indexes stay valid.
    EXPECT_EQ(PairsOf(record->m_ppMaterialRefs[1]), Pairs());
    EXPECT_EQ(RefIndexes(record->m_pMaterials), std::vector<int>({0, 2}));
    ASSERT_EQ(record->m_nTextureMapCount, 2);
    EXPECT_EQ(record->m_ppTextureMaps[0], a);
    EXPECT_EQ(record->m_ppTextureMaps[1], c);
    EXPECT_EQ(TextureIds(record->m_pMaterials->m_pMaterial), std::vector<int>({0}));
    // Texture C moved from slot 2 to slot 1, and the id in the material follows it. The "no
    // texture" marker is no index and must not be shifted.
    EXPECT_EQ(TextureIds(record->m_pMaterials->m_pNext->m_pMaterial), std::vector<int>({1, kGFNoTextureID}));
}

TEST(GFActionFrameCleanupTest, NothingUsesMeshesWithoutNodesOrMaterialsWithoutMeshes) {
    _SGFMeshContainer* meshes = Meshes({Mesh("a", 0, 0), Mesh("b", 1, 0)});
    // The function returns the new head of the list, so a caller must store the result: the old
    // head may be gone, as here.
    EXPECT_EQ(CGFActionFrame::RemoveMeshNoUsed(meshes, nullptr, 0), nullptr);

    // Materials are kept for the meshes that name them, and this frame has no meshes.
    _SGFFrame* frame = Frame(nullptr, Materials({Material(0), Material(1)}));
    CGFActionFrame::RemoveMaterialNoUsed(frame);
    EXPECT_EQ(frame->m_pMaterials, nullptr);
    Delete_SGFFrame(frame);
}

TEST(GFActionFrameReferenceTest, InsertingCopiesTheNeighbourReversedAndDeletingShifts) {
    CGFActionFrame action(New_SGFActionFrameData(), 1);
    _SGFActionFrameData* record = action.GetObject();
    SetReferences(record, {{{1, 10}, {2, 20}}});
    // Kept to show that an insertion moves the existing list by pointer and does not copy it.
    const SGFMaterialReferenceCollection original = record->m_ppMaterialRefs[0];

    // The result is the new number of collections. The copy puts each pair at the front, which is
    // why {1, 10}, {2, 20} comes out reversed.
    EXPECT_EQ(action.InsertMaterialReference(0), 2);
    EXPECT_EQ(PairsOf(record->m_ppMaterialRefs[0]), Pairs({{2, 20}, {1, 10}}));
    EXPECT_EQ(record->m_ppMaterialRefs[1], original);
    // An index equal to the count appends. The source is then the collection just before it, the
    // original at 1, whose order is reversed once more.
    EXPECT_EQ(action.InsertMaterialReference(2), 3);
    EXPECT_EQ(PairsOf(record->m_ppMaterialRefs[2]), Pairs({{2, 20}, {1, 10}}));
    // With three collections the valid places are 0 to 3, so 4 and -1 are refused with -1 and
    // nothing changes.
    EXPECT_EQ(action.InsertMaterialReference(4), -1);
    EXPECT_EQ(action.InsertMaterialReference(-1), -1);

    // Returns how many collections are left. The original at index 1 goes and the one behind it
    // moves down.
    EXPECT_EQ(action.DeleteMaterialReference(1), 2);
    EXPECT_EQ(PairsOf(record->m_ppMaterialRefs[0]), Pairs({{2, 20}, {1, 10}}));
    EXPECT_EQ(PairsOf(record->m_ppMaterialRefs[1]), Pairs({{2, 20}, {1, 10}}));
    // Deleting needs an existing entry, so unlike insertion an index equal to the count is
    // refused.
    EXPECT_EQ(action.DeleteMaterialReference(2), -1);
    EXPECT_EQ(action.DeleteMaterialReference(0), 1);
    EXPECT_EQ(action.DeleteMaterialReference(0), 0);
    // With the last collection gone the array goes too, so an empty record has a null pointer and
    // not an array of length 0.
    EXPECT_EQ(record->m_ppMaterialRefs, nullptr);

    // Into an empty record the first collection comes without copies.
    EXPECT_EQ(action.InsertMaterialReference(0), 1);
    // There is no neighbour to copy from, so the new entry is a null list.
    EXPECT_EQ(record->m_ppMaterialRefs[0], nullptr);
}

}  // namespace
