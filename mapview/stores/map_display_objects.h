#pragma once
// The map display's members of the core data: the two font caches, the polygon textures, the
// animated POI and navigation icons, the junction pictures and the label overlap control. The
// core data makes this object through the maker InstallMapDisplayObjects installs.
#include "app/core/map_display_members.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "mapview/stores/poly_texture_index_bitmaps.h"
#include "mapview/stores/ramp_bitmap.h"
#include "mapview/stores/rect_lmt_ctrl.h"

class CMapDisplayObjects final : public CMapDisplayMembers {
public:
    CShareGDIRes* NewShareGDIRes(void* context) override;
    void DeleteShareGDIRes(CShareGDIRes* resource) override;

    CPolyTextureIndexBitmaps* GetPolyTextures() override { return &m_polyTextures; }
    CAniPOIShareBitmaps* GetAniPOIBitmaps() override { return &m_aniPOIBitmaps; }
    CRampBitmap* GetRampBitmap() override { return &m_rampBitmap; }
    CRectLmtCtrl* GetRectLmtCtrl() override { return &m_rectLmtCtrl; }

    int OpenPolyTexturePack(const unsigned short* path) override;
    int OpenRampPack(const unsigned short* path) override;
    int OpenAniPOIPackage(const unsigned short* path) override;
    int OpenNaviObjectPackage(const unsigned short* path) override;

    bool LoadJunctionPicture(uint32_t id) override;
    void ReleaseJunctionPicture() override;

private:
    CPolyTextureIndexBitmaps m_polyTextures;
    CAniPOIShareBitmaps m_aniPOIBitmaps;
    CRampBitmap m_rampBitmap;
    CRectLmtCtrl m_rectLmtCtrl;
};

// Installs the maker of CMapDisplayObjects for the core data.
void InstallMapDisplayObjects();
