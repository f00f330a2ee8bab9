#pragma once
// CAniPOIShareBitmaps: the icons drawn over the map, in the navigation panel, the preview scenes
// and the result lists, from two UI resource packages: the POI icon package (POI icons in five
// size classes, favourite-place icons, GPS status icons and other map marks) and the navigation
// icon package (turn arrows, road-type marks, compass and device-status icons in several panel
// sizes). Each package's groups are opened once and share the package's file; their icons load
// on first use and stay loaded until the groups' loaded data would pass the budget, when every
// group drops its icons and loads them again on demand. A returned icon belongs to its group and
// is valid until the next lookup.
#include "foundation/gfile.h"
#include "ui/packages/ui_dy_group_manager.h"

class CUIBase;

// The icon families of the POI icon package. Families 0 to 4 come in five size classes chosen
// by the icon size in pixels.
enum EAniPOIUIType : int {
    ANIPOI_UI_POI = 0,
    ANIPOI_UI_MYPOI = 1,
    ANIPOI_UI_ROUTE_NODE = 2,
    ANIPOI_UI_ROAD_SIGN_BOARD = 3,
    ANIPOI_UI_ROAD_SIGN_TEXT = 4,
    ANIPOI_UI_MARK_5 = 5,
    ANIPOI_UI_MARK_6 = 6,
    ANIPOI_UI_ROAD_LAYER = 7,
    ANIPOI_UI_GPS_STATUS = 8,
    ANIPOI_UI_PREVIEW_MARK = 9,
    ANIPOI_UI_MARK_10 = 10,
    ANIPOI_UI_MARK_11 = 11,
};

// The icon families of the navigation icon package.
enum EAniNaviUIType : int {
    ANINAVI_UI_COMPASS = 0,
    ANINAVI_UI_MARK_1 = 1,
    ANINAVI_UI_MARK_2 = 2,
    ANINAVI_UI_TURN = 3,
    ANINAVI_UI_DISTANCE_UNIT = 4,
    ANINAVI_UI_EXIT_BOARD = 5,
    ANINAVI_UI_MARK_6 = 6,
    ANINAVI_UI_STATUS = 7,
    ANINAVI_UI_FREEWAY_ENTRY = 8,
    ANINAVI_UI_MARK_9 = 9,
    ANINAVI_UI_MARK_10 = 10,
};

// The navigation panel sizes an icon family may come in.
enum EAniNaviUISize : int {
    ANINAVI_UI_SIZE_0 = 0,
    ANINAVI_UI_SIZE_1 = 1,
    ANINAVI_UI_SIZE_2 = 2,
    ANINAVI_UI_SIZE_3 = 3,
};

class CAniPOIShareBitmaps {
public:
    // The bytes of loaded icons the groups hold together before they all drop them.
    static constexpr int kLoadedDataBudget = 0x100000;

    CAniPOIShareBitmaps();
    // Releases the groups, then closes both packages.
    virtual ~CAniPOIShareBitmaps();
    CAniPOIShareBitmaps(const CAniPOIShareBitmaps&) = delete;
    CAniPOIShareBitmaps& operator=(const CAniPOIShareBitmaps&) = delete;

    // Opens the POI icon package at path (unless it is open already) and its groups in order; a
    // group opened before is kept. 1 when every group is open; 0 at the first package or group
    // that does not open, keeping the groups opened so far.
    int OpenPSU_POI(const unsigned short* path);
    // The same for the navigation icon package.
    int OpenPSU_Navi(const unsigned short* path);

    // The icon of the family with the size level (an icon size in pixels, for families 0 to 4)
    // and index; null when there is none.
    CUIBase* GetPOIAniUIBase(EAniPOIUIType type, unsigned char level, unsigned char index);
    // The icon of the family in the panel size with the index; null when there is none.
    CUIBase* GetNaviAniUIBase(EAniNaviUIType type, EAniNaviUISize size, unsigned char index);

private:
    int OpenPackage(CGFile& file, const unsigned short* path, const unsigned short* groupIDs, int groupCount);
    CUIBase* FindIcon(int objectID, int groupID) const;

    CUIDyGroupManager m_Groups;
    CGFile m_POIFile;
    CGFile m_NaviFile;
};
