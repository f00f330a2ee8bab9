#pragma once
// Scale and view state of one map view: the attached style profile, the current scale out of the
// profile's scale table, zoom steps, sizes of the screen in map units, the colour palette, the
// auto-zoom lookups, the 3-D view factors derived from the scale, and the per-scale style cache
// that the painters read.
//
// Several callers read and write the data members directly (the map centre, the palette index,
// the cache), so they are public and keep their order.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "mapengine/style/map_profile.h"

// The map centre in map units (GIS micro-degrees for x and y); z is 0 whenever the centre is set.
struct SHeartPoint {
    int32_t x;
    int32_t y;
    int32_t z;
};

// The drawing parameters of every layer, converted from the profile for one scale.
struct SZoomScaleSet {
    uint32_t nPreparedScale;  // the scale the cache was built for; 0: never built
    uint8_t bBuilt;           // 1 once built
    uint8_t MaxTextRoadLen;
    uint8_t MaxTextRoadObj;
    uint8_t MaxTextPolygonObj;
    uint8_t MaxTextPOIObj;
    uint8_t MaxDrawPOIObj;
    uint8_t FixedMark[2];  // both 1 on every build
    // Widths in pixels of the special lines at the scale.
    uint8_t TargetLineWidth;
    uint8_t RouteLineWidth;
    uint8_t TrackLineWidth;
    uint8_t FocusObjWidth;
    MMF_PROFILE_ARROWDRAW_SETV4 OneWayArrow;
    MMF_PROFILE_ARROWDRAW_SETV4 RouteArrow;
    MMF_PROFILE_ARROWDRAW_SETV4 TurnArrow;
    uint32_t FixedValue[2];  // 30 and 40 on every build
    // By line layer number; RoadSign holds the low byte of the layer's RoadSignIndex entry.
    MM4_PROFILE_LINE_SET LineSet[64];
    MM4_PROFILE_POLYGON_SET PolySet[32];  // by polygon layer number
    // By POI layer number; Icon holds the low byte of the layer's POIDrawIndex entry.
    MMF_PROFILE_POI_SETV4 POISet[256];
    MMF_PROFILE_POI_SETV4 MyPOISet;     // the user's own places
    MM4_PROFILE_FONT_SET LineFont[64];  // label font by line layer number
    MM4_PROFILE_FONT_SET PolygonFont;
    MM4_PROFILE_FONT_SET POIFont;
};

class CZoomCtrl {
public:
    static constexpr unsigned int kMaxScaleNum = 32;  // entries of the profile's ScaleArray

    CZoomCtrl();
    virtual ~CZoomCtrl();

    // Set-up and state.
    void SetScreenSize(unsigned int width, unsigned int height);
    // Copies rect into m_rcValid; null copies the screen rectangle.
    void SetValidRect(tagRECT* rect);
    // Attaches a profile (not owned; it must outlive the attachment) and applies its start scale.
    // Null only detaches. A ScaleLayerNum above 32 is taken as 32; 0 leaves no scale table, so
    // every scale operation does nothing. A StartScale outside the table is ignored.
    void SetProfile(MM6_PROFILE_SCALEOBJECT* profile);
    // Stores the angle reduced to 0-359 for angles from -360 up.
    void SetNorthAngle(int angle);
    void ShiftHeart(int dx, int dy);
    // The palette chosen by m_nColorPalette: 0 the first, 1 the second, any other the third.
    MM6_PROFILE_COLOR_PALETTE* GetColorPalette();

    // Scale. Out-of-table requests leave the state unchanged.
    void SetScaleMeter(unsigned int scale);
    void SetScaleIndex(int index);
    // One table step toward a wider (step > 0) or more detailed (step < 0) view; 1 when it moved.
    int Zoom(int step);
    // The first table scale at which an extent of width x height metres fits the screen.
    void SetScaleByRect(unsigned int width, unsigned int height);
    // 1 when such an extent needs a scale above the last table entry.
    int IsOverScaleByRect(unsigned int width, unsigned int height);
    // Index of the last table entry not above scale.
    int GetScaleIndex(int scale);
    int GetScaleIndex();
    int GetScale(int index);
    // -1: the current scale; 0 to m_nScaleNum - 1: that table entry; otherwise 0.
    int GetScaleRuleWidth(int index);
    int GetScaleMin();
    int GetScaleMax();
    int IsScaleMax();
    int IsScaleMin();

    // Sizes. Width of the screen in map units (ten to a metre) at a scale.
    int GetWidthByScale(int scale);
    int GetMapWidth();
    int GetMapHeight();
    // Metres that a screen length covers at the current scale.
    int GetMapWidthByPixel(int pixels);
    // The point shifted by the given percentages of the screen width and height (negative shifts
    // left and up).
    tagPOINT GetShiftPointBySrn(tagPOINT point, int percentX, int percentY);

    // Auto zoom: kind 0 by speed, 1 by distance to a turn, other kinds by distance to a turn on a
    // highway. The table is 16 entries; null without a profile.
    MM6_PROFILE_AUTOZOOM* GetProfileAutoZoom(unsigned char kind);
    // The scale in metres the table gives for value; 0 when no entry gives one.
    int GetProfileAutoZoomScale(unsigned char kind, int value);

    // Rebuilds m_ScaleSet when the current scale differs from the one it was built for.
    void UpdateScaleV4();

    // The owner sets the palette, the rectangles and the centre's z before the first use; they
    // start at zero so that an early read is harmless.
    MM6_PROFILE_SCALEOBJECT* m_pProfile;
    uint8_t m_nColorPalette = 0;
    tagRECT m_rcScreen{};
    uint32_t m_nScreenWidth;
    uint32_t m_nScreenHeight;
    int m_nNorthAngle;
    int m_nPitch;             // tilt of the 3-D view in degrees (0: flat)
    float m_fDistanceInv;     // view distance factor
    float m_fYCenter;         // vertical position of the view centre, fraction of the screen height
    float m_fGroundCoverage;  // ground coverage fraction of the 3-D view
    tagRECT m_rcValid{};
    SHeartPoint m_ptHeart{};
    uint8_t m_nScaleNum;
    uint32_t m_nScale;  // metres shown over ScaleBasePixel pixels
    SZoomScaleSet m_ScaleSet;

private:
    bool HasScaleTable() const { return m_pProfile != nullptr && m_nScaleNum > 0; }
    unsigned int FirstScale() const { return m_pProfile->ScaleArray[0]; }
    unsigned int LastScale() const { return m_pProfile->ScaleArray[m_nScaleNum - 1]; }
    // The scale at which width x height metres spans the screen width; 0 when it cannot be told.
    unsigned int NeededScale(unsigned int width, unsigned int height) const;
    void DeriveViewFactors();
};
