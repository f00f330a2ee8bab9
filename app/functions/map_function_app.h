#pragma once
// CMapFunctionApp: the map view of the screens: centre, angle, scale and pitch of the zoom
// control, the conversions between screen pixels and ground points through the view geometry of
// the last map fetch, hit tests, the browse layout handed to the map fetch, and panning. It holds
// no state; everything lives in g_pCoreData, and without core data nothing changes and the
// results are 0 or (0, 0).
#include <cstdint>

#include "foundation/geometry_types.h"

struct SGisObject;

// Which job asks for the layout; the layout applied is the same for both.
enum ESetMapLayoutMode : int {
    SET_MAP_LAYOUT_NAVI = 0,
    SET_MAP_LAYOUT_BROWSE = 1,
};

class CMapFunctionApp {
public:
    // The hit distance of lines and areas, in pixels.
    static constexpr double kLineHitPixels = 18.0;

    virtual ~CMapFunctionApp() = default;

    // The browse centre of the configuration and the zoom centre := p.
    void SetHeart(tagPOINT p);
    // The centre of the ground of the last map fetch (in a tilted view not the zoom centre).
    tagPOINT GetHeart();
    int GetAngle();
    void SetAngle(int angle);
    int GetPitch();
    // The number of scale levels.
    uint8_t GetScaleLevel();
    int GetScale();
    // An index at or beyond the number of levels is ignored.
    void SetScale(int index);
    // One level up (step >= 1) or down (step <= -1); 1 when the scale changed.
    int ZoomMap(int step);
    // The table's value of level index, the current scale for -1, 0 beyond the table.
    int GetScaleRuleWidth(int index);
    // The screen size of the zoom control, and its valid rectangle the whole screen.
    void SetDrawParameter(uint32_t width, uint32_t height);

    // The screen pixel of ground point g (truncated toward zero).
    tagPOINT GetSrnCoordinate(tagPOINT g);
    // The ground point under pixel s; (0, 0) when the pixel's ray misses the ground.
    tagPOINT GetGisCoordinate(tagPOINT s);
    // Whether s lies in the screen rectangle of the visible ground.
    int HitTestMapScreen(tagPOINT s);
    // The map object nearest to ground point g within the hit distances; non-zero when found.
    int GetScreenObject(tagPOINT g, SGisObject* object);

    // The browse layout of the configuration (points of interest hidden when hidePOI is
    // non-zero) for the map fetch, which fetches again. The mode is not used.
    void SetMapLayout(ESetMapLayoutMode mode, int hidePOI);
    // Drags the map so that the ground under pixel from comes under pixel to.
    void BrowsePanMap(tagPOINT from, tagPOINT to);
    // Shifts the map by dx percent of the screen width and dy percent of its height.
    void BrowseShiftMap(int dx, int dy);
};
