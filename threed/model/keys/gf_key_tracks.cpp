/*
 * Frees what texture file and pixel shader key values own, and the texture table of an image-list
 * track.
 */
#include "threed/model/keys/gf_key_tracks.h"

void GFReleaseKeyValue(_SGFTextureFile& file) {
    Destroy_SGFTextureFile(&file);
}

void GFReleaseKeyValue(_SGFPixelShader*& shader) {
    shader = Delete_SGFPixelShader(shader);
}

_SGFIFLAniTexTrack::~_SGFIFLAniTexTrack() {
    m_ppTextures = Delete_SGFTextureFile_PtrArray(m_ppTextures, m_nTextureCount);
    m_nTextureCount = 0;
}
