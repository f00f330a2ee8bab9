// Node collections (chunk 0x6705): the fixed fields, the forest as a node list and the nested Neb
// collections, read and written at most kGFMaxCollectionNesting levels deep.
#include "threed/model/frames/gf_node_collection.h"

#include <cstring>

#include "foundation/gf_read_write.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/chunks/gf_chunk_walk.h"
#include "threed/model/chunks/gf_file_use.h"
#include "threed/model/nodes/gf_node_manager.h"

namespace {

// With the sizes below, the values take 4 + 4 + 16 + 40 = 64 bytes and the smallest collection 6 +
// 2 + 1 + 64 + 2 = 75.
constexpr unsigned int kChunkHeaderBytes = 6;
// m_dwAction, m_fValue, the four m_nValue and the ten m_fData, after the name.
constexpr unsigned int kValueBytes = 4 + 4 + 4 * 4 + 10 * 4;
// The smallest collection chunk: header, id, an empty name, the values and a Neb count of 0.
constexpr unsigned int kMinCollectionBytes = kChunkHeaderBytes + 2 + 1 + kValueBytes + 2;
// The Neb count is a u16.
constexpr int kMaxNebCount = 0xFFFF;

int ReadFields(_SGFNodeCollection* collection, FILE* s, unsigned int end) {
    if (!GFHolds(s, end, 2)) {
        return 0;
    }
    collection->m_wID = CGFReadWrite::ReadWord(s);
    // Read into a local buffer first, so a failure in the name or the size check leaves m_szName
    // unchanged, although m_wID has been replaced by then. The 64 value bytes can only be checked
    // after the name, whose length varies.
    char name[kGFNodeCollectionNameChars + 1];
    if (!CGFReadWrite::ReadString(name, kGFNodeCollectionNameChars, s) || !GFHolds(s, end, kValueBytes)) {
        return 0;
    }
    std::memcpy(collection->m_szName, name, std::strlen(name) + 1);
    collection->m_dwAction = CGFReadWrite::ReadDword(s);
    collection->m_fValue = CGFReadWrite::ReadFloat(s);
    for (int32_t& value : collection->m_nValue) {
        value = static_cast<int32_t>(CGFReadWrite::ReadLong(s));
    }
    for (float& value : collection->m_fData) {
        value = CGFReadWrite::ReadFloat(s);
    }
    return 1;
}

// True when a node list chunk lying inside end starts at the stream; the stream stays where it is.
bool NodeListFollows(FILE* s, unsigned int end) {
    // The list is optional and no flag announces it, so the next chunk header has to be looked at.
    // Reading the id moves the stream two bytes, and the seek puts it back for ReadNodes or, when
    // no list follows, for the Neb count. A failed seek counts as no list.
    const long here = CGFReadWrite::Tell(s);
    unsigned int listEnd = 0;
    if (!GFPeekChunkEnd(s, end, &listEnd)) {
        return false;
    }
    const unsigned short id = CGFReadWrite::ReadWord(s);
    return CGFReadWrite::Seek(s, here, SEEK_SET) == 0 && id == GF_CHUNK_NODE;
}

// The forest, when a node list follows; the nodes read stay in the collection even when the list
// fails.
int ReadForest(_SGFNodeCollection* collection, FILE* s, unsigned int end) {
    if (!NodeListFollows(s, end)) {
        return 1;
    }
    CGFNodeManager manager;
    const int read = manager.ReadNodes(s);
    _SGFNodeManager* forest = manager.GetObject();
    // Moves the nodes from the manager to the collection. Both ends are cleared so that the
    // manager, destroyed on return, no longer holds nodes that the collection now owns. This
    // happens before the result is returned, so it also covers a failed read.
    collection->m_pNodes = forest->m_pFirst;
    forest->m_pFirst = forest->m_pLast = nullptr;
    return read;
}

int ReadCollection(_SGFNodeCollection* collection, FILE* s, int level);

// The Neb count and the Neb collections, which replace those held. A Neb collection that fails
// stays in the array as far as it was read and ends the reading.
int ReadNebs(_SGFNodeCollection* collection, FILE* s, unsigned int end, int level) {
    // The old count is needed to free the old array, so it is set to 0 only afterwards; every
    // early return below then leaves an empty array with a matching count.
    collection->m_ppNeb = Delete_SGFNodeCollection_PtrArray(collection->m_ppNeb, collection->m_nNebCount);
    collection->m_nNebCount = 0;
    if (!GFHolds(s, end, 2)) {
        return 0;
    }
    const unsigned short count = CGFReadWrite::ReadWord(s);
    if (count == 0) {
        return 1;
    }
    // A collection at the deepest level may only have a count of 0. The size test rejects a count
    // that the rest of the chunk cannot hold before anything is allocated: a count of 2 needs at
    // least 150 bytes, 65535 needs 4915125.
    if (level >= kGFMaxCollectionNesting ||
        !GFHolds(s, end, static_cast<unsigned long long>(count) * kMinCollectionBytes)) {
        return 0;
    }
    collection->m_ppNeb = New_SGFNodeCollection_PtrArray(count);
    // Set together with the array and before any element is read, so a failure midway leaves array
    // and count in agreement for whoever frees them.
    collection->m_nNebCount = count;
    for (unsigned short i = 0; i < count; ++i) {
        unsigned int nebEnd = 0;
        // Each Neb chunk has to end inside this collection's own chunk.
        if (!GFPeekChunkEnd(s, end, &nebEnd)) {
            return 0;
        }
        // Stored in the array before it is read, so the parent already owns it if the reading
        // fails.
        collection->m_ppNeb[i] = New_SGFNodeCollection();
        if (!ReadCollection(collection->m_ppNeb[i], s, level + 1)) {
            return 0;
        }
    }
    return 1;
}

// level: how many collections deep this one is, the outermost being 1.
int ReadCollection(_SGFNodeCollection* collection, FILE* s, int level) {
    // The old forest goes first, even if the header then proves wrong. The Neb collections are
    // replaced only in ReadNebs, so a failure in the fields or the forest leaves the old ones in
    // place.
    delete collection->m_pNodes;
    collection->m_pNodes = nullptr;
    _SGFChunk chunk{};
    if (!CGFChunk::ReadStart(&chunk, GF_CHUNK_NODE_COLLECTION, s)) {
        return 0;
    }
    const unsigned int end = chunk.m_dwEnd;
    // The parts have no fixed offsets, so each must start where the one before it stopped, and the
    // first failure skips the rest.
    return ReadFields(collection, s, end) && ReadForest(collection, s, end) &&
                   ReadNebs(collection, s, end, level) && CGFChunk::ReadEnd(&chunk, s)
               ? 1
               : 0;
}

int WriteFields(const _SGFNodeCollection* collection, FILE* s) {
    // The length is bounded and the zero is written separately, so a name that fills all its
    // characters without a terminator still ends properly in the file. An empty name is the zero
    // byte alone.
    const unsigned int length =
        static_cast<unsigned int>(strnlen(collection->m_szName, kGFNodeCollectionNameChars));
    const char zero = '\0';
    int written = CGFReadWrite::WriteWord(collection->m_wID, s) &&
                  (length == 0 || CGFReadWrite::WriteData(collection->m_szName, length, s)) &&
                  CGFReadWrite::WriteData(&zero, 1, s) &&
                  CGFReadWrite::WriteDword(collection->m_dwAction, s) &&
                  CGFReadWrite::WriteFloat(collection->m_fValue, s);
    // Once written is 0, the && skips all further writes.
    for (const int32_t value : collection->m_nValue) {
        written = written && CGFReadWrite::WriteLong(value, s);
    }
    for (const float value : collection->m_fData) {
        written = written && CGFReadWrite::WriteFloat(value, s);
    }
    return written;
}

// Counts only the filled slots, as WriteNebs skips the null ones; the stored count must match the
// chunks that follow.
int CountNebs(const _SGFNodeCollection* collection) {
    int count = 0;
    for (int i = 0; collection->m_ppNeb != nullptr && i < collection->m_nNebCount; ++i) {
        count += collection->m_ppNeb[i] != nullptr ? 1 : 0;
    }
    return count;
}

int WriteCollection(const _SGFNodeCollection* collection, FILE* s, int level);

int WriteNebs(const _SGFNodeCollection* collection, FILE* s, int level) {
    const int count = CountNebs(collection);
    // Applies the same depth limit as ReadNebs, so nesting too deep to be read back is refused
    // here. The limit on count comes before the cast, which would otherwise drop the high bits.
    if (count > kMaxNebCount || (count > 0 && level >= kGFMaxCollectionNesting) ||
        !CGFReadWrite::WriteWord(static_cast<unsigned short>(count), s)) {
        return 0;
    }
    if (count == 0) {
        return 1;
    }
    for (int i = 0; i < collection->m_nNebCount; ++i) {
        const _SGFNodeCollection* neb = collection->m_ppNeb[i];
        if (neb != nullptr && !WriteCollection(neb, s, level + 1)) {
            return 0;
        }
    }
    return 1;
}

int WriteCollection(const _SGFNodeCollection* collection, FILE* s, int level) {
    return GFWriteChunk(GF_CHUNK_NODE_COLLECTION, s, [&] {
        // A null forest writes nothing at all; NodeListFollows recognises its absence when
        // reading.
        return WriteFields(collection, s) &&
               (collection->m_pNodes == nullptr || CGFNodeManager::WriteNodes(collection->m_pNodes, s)) &&
               WriteNebs(collection, s, level);
    });
}

}  // namespace

CGFNodeCollection::CGFNodeCollection() : TGFRecordHolder(New_SGFNodeCollection(), 1) {}

_SGFNodeCollection* CGFNodeCollection::Reset() {
    // A borrowed record is left to its owner. The new one is always owned, and pointers to an
    // owned old record are invalid from here on.
    if (m_bOwner) {
        Delete_SGFNodeCollection(m_pObject);
    }
    m_pObject = New_SGFNodeCollection();
    m_bOwner = 1;
    return m_pObject;
}

// Copies the id, name, action, m_fValue and m_nValue; m_fData, the forest and the Neb collections
// of the held record stay as they are.
int CGFNodeCollection::SetHeader(const _SGFNodeCollection* collection) {
    if (m_pObject == nullptr || collection == nullptr) {
        return 0;
    }
    // Copying a record onto itself would give memcpy overlapping ranges, which it does not allow.
    if (collection == m_pObject) {
        return 1;
    }
    m_pObject->m_wID = collection->m_wID;
    // Copies the full width, whatever the length of the name; the zero set in the last place ends
    // it even when the source has no terminator.
    std::memcpy(m_pObject->m_szName, collection->m_szName, kGFNodeCollectionNameChars);
    m_pObject->m_szName[kGFNodeCollectionNameChars] = '\0';
    m_pObject->m_dwAction = collection->m_dwAction;
    m_pObject->m_fValue = collection->m_fValue;
    std::memcpy(m_pObject->m_nValue, collection->m_nValue, sizeof(m_pObject->m_nValue));
    return 1;
}

int CGFNodeCollection::ReadFile(FILE* s) {
    // The outermost collection is level 1, here and in WriteFile, so both count the nesting limit
    // from the same point.
    return m_pObject != nullptr ? ReadCollection(m_pObject, s, 1) : 0;
}

int CGFNodeCollection::WriteFile(FILE* s) {
    return m_pObject != nullptr ? WriteCollection(m_pObject, s, 1) : 0;
}

int CGFNodeCollection::LoadFromFile(const char* path) {
    return GFUseFile(path, "rb", [this](FILE* s) { return ReadFile(s); });
}

int CGFNodeCollection::SaveToFile(const char* path) {
    return GFUseFile(path, "wb", [this](FILE* s) { return WriteFile(s); });
}
