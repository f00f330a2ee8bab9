// The texture table of image-list animated texture tracks: every distinct pair of file names of the
// track's keys lives once in the table, and the keys refer to it by texture id.
#include <strings.h>

#include <cstring>

#include "threed/model/nodes/gf_node_data_base.h"

namespace {

// Ids are 16 bits and 0xFFFF means none, so a table holds at most 0xFFFF entries.
constexpr int kMaxTableEntries = kGFNoTextureID;

int FindEntry(const _SGFIFLAniTexTrack* track, const _SGFTextureFile* texture) {
    for (int i = 0; i < track->m_nTextureCount; ++i) {
        const _SGFTextureFile* entry = track->m_ppTextures[i];
        if (strcasecmp(entry->m_szFileName, texture->m_szFileName) == 0 &&
            std::strcmp(entry->m_szFileName2, texture->m_szFileName2) == 0) {
            return i;
        }
    }
    return -1;
}

// Moves the texture into a new entry at the end; its position, or -1 when the table is full.
int AppendEntry(_SGFIFLAniTexTrack* track, _SGFTextureFile* texture) {
    const int position = track->m_nTextureCount;
    if (position >= kMaxTableEntries) {
        return -1;
    }
    track->m_ppTextures = Resize_SGFTextureFile_PtrArray(track->m_ppTextures, position, position + 1);
    track->m_nTextureCount = position + 1;
    _SGFTextureFile* entry = new _SGFTextureFile(*texture);
    entry->m_wID = static_cast<unsigned short>(position);
    track->m_ppTextures[position] = entry;
    Init_SGFTextureFile(texture);
    return position;
}

}  // namespace

int CGFNodeDataBase::InsertIFLAniTexKey(_SGFIFLAniTexTrack* track, _SGFIFLAniTexKey* key) {
    _SGFTextureFile* texture = &key->m_Value;
    if (texture->m_wID == kGFNoTextureID) {
        int position = FindEntry(track, texture);
        if (position >= 0) {
            Destroy_SGFTextureFile(texture);
        } else {
            position = AppendEntry(track, texture);
        }
        if (position >= 0) {
            texture->m_wID = static_cast<unsigned short>(position);
        }
    }
    return GFInsertKey(track, key);
}
