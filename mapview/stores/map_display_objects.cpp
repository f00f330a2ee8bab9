/*
 * Forwards the requests of the core data to the stores held as members; both icon packages go to
 * the same m_aniPOIBitmaps. A static initialiser installs the maker through which
 * CMapDisplayMembers can create the object.
 */
#include "mapview/stores/map_display_objects.h"

#include "mapview/stores/share_gdi_res.h"

CShareGDIRes* CMapDisplayObjects::NewShareGDIRes(void* context) {
    return new CShareGDIRes(context);
}

void CMapDisplayObjects::DeleteShareGDIRes(CShareGDIRes* resource) {
    delete resource;
}

int CMapDisplayObjects::OpenPolyTexturePack(const unsigned short* path) {
    return m_polyTextures.OpenPackImageFile(path);
}

int CMapDisplayObjects::OpenRampPack(const unsigned short* path) {
    return m_rampBitmap.OpenPackImageFile(path);
}

int CMapDisplayObjects::OpenAniPOIPackage(const unsigned short* path) {
    return m_aniPOIBitmaps.OpenPSU_POI(path);
}

int CMapDisplayObjects::OpenNaviObjectPackage(const unsigned short* path) {
    return m_aniPOIBitmaps.OpenPSU_Navi(path);
}

bool CMapDisplayObjects::LoadJunctionPicture(uint32_t id) {
    // The surface stays cached in m_rampBitmap and only success is reported. Where long has 32
    // bits, an id from 0x80000000 up turns negative here and is refused as no record.
    return m_rampBitmap.GetDib(static_cast<long>(id)) != nullptr;
}

void CMapDisplayObjects::ReleaseJunctionPicture() {
    m_rampBitmap.ReleaseImage();
}

namespace {

CMapDisplayMembers* MakeMapDisplayObjects() {
    return new CMapDisplayObjects;
}

// The library installs its maker as it is loaded, before the host creates the core data.
[[maybe_unused]] const bool g_installedAtLoad = (InstallMapDisplayObjects(), true);

}  // namespace

void InstallMapDisplayObjects() {
    // Hands over a function, not an object, so no store is constructed during static
    // initialisation.
    CMapDisplayMembers::SetMaker(&MakeMapDisplayObjects);
}
