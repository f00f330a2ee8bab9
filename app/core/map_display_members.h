#pragma once
// The core data's members that belong to the map display: the two shared drawing resources, the
// picture sets (polygon textures, animated POI and navigation icons, junction pictures) and the
// label overlap control. The map display sits above the application core, so it makes these
// objects itself through a maker it installs at start-up; the core data asks the made object for
// them and for opening their packs. Without an installed maker the core data has none of them.
#include <cstdint>

class CShareGDIRes;
class CPolyTextureIndexBitmaps;
class CAniPOIShareBitmaps;
class CRampBitmap;
class CRectLmtCtrl;

class CMapDisplayMembers {
public:
    virtual ~CMapDisplayMembers() = default;

    virtual CShareGDIRes* NewShareGDIRes(void* context) = 0;
    virtual void DeleteShareGDIRes(CShareGDIRes* resource) = 0;

    virtual CPolyTextureIndexBitmaps* GetPolyTextures() = 0;
    virtual CAniPOIShareBitmaps* GetAniPOIBitmaps() = 0;
    virtual CRampBitmap* GetRampBitmap() = 0;
    virtual CRectLmtCtrl* GetRectLmtCtrl() = 0;

    // Each opens one pack; 1 when it opened.
    virtual int OpenPolyTexturePack(const unsigned short* path) = 0;
    virtual int OpenRampPack(const unsigned short* path) = 0;
    virtual int OpenAniPOIPackage(const unsigned short* path) = 0;
    virtual int OpenNaviObjectPackage(const unsigned short* path) = 0;

    // The junction picture cache: true when the picture of id could be had (it is then the one
    // held); releasing frees the one held.
    virtual bool LoadJunctionPicture(uint32_t id) = 0;
    virtual void ReleaseJunctionPicture() = 0;

    // The maker the core data calls when it is constructed; null for none.
    using Maker = CMapDisplayMembers* (*)();
    static void SetMaker(Maker maker) { s_maker = maker; }
    static CMapDisplayMembers* Make() { return s_maker ? s_maker() : nullptr; }

private:
    static inline Maker s_maker = nullptr;
};
