#pragma once
// CMapPaintGPS: what belongs to the vehicle on the map. The car symbol is the first mesh of the car
// model of the landmark database, turned to the car's heading and of one size on the screen at any
// scale and in any view (its bounding sphere kCarPixels pixels in radius across the screen at
// the car's place, about 55 pixels from nose to tail); a small black cross marks the raw GPS position, a dashed grey line joins the car to the
// point where it was matched onto the road, an icon tells the GPS fix, and the recorded tracks of
// the track log are drawn as lines in their colours. The map frame draws the tracks; the GPS
// scenes draw the car, the cross and the dashed line over the map.
//
// Every point passed in and read from the links is GIS; everything is drawn onto the current
// batch-draw target.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "mapview/painters/map_paint_ground.h"
#include "ui/screenkit/paint_links.h"

struct tagTrackPointsForDisp;

class CMapPaintGPS : public virtual CMapPaintGround, public virtual CStatusLink {
public:
    // The car symbol is model 0 of the car group of the landmark database.
    static constexpr int kCarModel = 0;
    // The radius of the car's bounding sphere in pixels across the screen.
    static constexpr float kCarPixels = 30.0f;
    // The byte of the GPS settings block that shows the recorded tracks (1 shown).
    static constexpr unsigned kTrackShownByte = 26;
    // The track width of the style when the style gives none.
    static constexpr int kDefaultTrackWidth = 2;
    // The dashed line to the matched road point.
    static constexpr unsigned kStickAwayColour = 0xC8C8C8;
    static constexpr unsigned kStickAwayPattern = 0xDDDDDDDD;
    // GPS status icons: fix present, no fix in mode 'V', no fix in any other mode but 'A'.
    static constexpr unsigned char kStatusFixed = 2;
    static constexpr unsigned char kStatusInvalid = 0;
    static constexpr unsigned char kStatusOther = 1;

    CMapPaintGPS() = default;
    ~CMapPaintGPS() override = default;
    CMapPaintGPS(const CMapPaintGPS&) = delete;
    CMapPaintGPS& operator=(const CMapPaintGPS&) = delete;

    // The car symbol at pos: nothing at (0, 0), outside the visible GIS rectangle or without a
    // car model. It points along the car heading of the navigation data, so that it follows the
    // road also while a map turned to the heading is still catching up with a turn; without
    // navigation data along the map's north angle.
    void GisDrawGPS(void* dib, tagPOINT pos);
    // A black cross at the current GPS position of the route controller.
    void GisDrawGPSCircle(void* dib);
    // A dashed line from pos to the road point the car is matched to, while there is one.
    void GisDrawGPS_StickAway(tagPOINT pos);
    // The GPS status icon centred at pos; mode is the fix state letter of the receiver.
    void GisDrawGPSStatus(tagPOINT pos, uint8_t mode);
    // The display tracks of the track log, when the GPS settings show them. A track breaks where
    // it leaves the visible ground and starts again at its next visible point.
    void GisDrawGPSTrack_2D();
    // The tilted view has no track of its own.
    void GisDrawGPSTrack_3D(void* /*dib*/) {}

    // The heading the car symbol is turned to, in degrees counter-clockwise from north.
    int CarSymbolHeading() const;

private:
    bool InVisibleGisRect(tagPOINT gis) const;
    // World units per screen pixel across the screen at the ground point pos.
    float UnitsPerPixelAt(tagPOINT pos) const;
    // Draws the mesh turned by heading degrees about the vertical axis through pos.
    void DrawTurnedModel(tagPOINT pos, _SGFMesh* mesh, M_DIB* texture, float scale, int heading);
    void DrawTrack(const tagTrackPointsForDisp& track, int width);
    // The status icon index for the fix and mode; -1 for none.
    int StatusIconIndex(uint8_t mode) const;
};
