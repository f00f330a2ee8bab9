#pragma once
// CNaviGPSScene (scene 3005): the car symbol over the map during navigation, with the line to the
// road point the car is matched to and, in the flat view, the cross at the raw GPS position. The
// car stands where the zoom controller keeps it; while the user pans the map that point follows
// the map, so the car is then drawn at route control's GPS position, its real place.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "mapview/painters/map_paint_gps.h"
#include "ui/scenes/scene_base.h"

class CNaviGPSScene final : public CSceneBase, public CMapPaintGPS {
public:
    CNaviGPSScene(CSceneBase* parent, int sceneId, int link);
    ~CNaviGPSScene() override = default;

    // Skips the first frame; then the cross (flat view only), the matched-road line and the car.
    // Answers 0.
    int Render() override;

    // Where the car is drawn this frame (GIS).
    tagPOINT VehiclePoint() const;

private:
    bool IsPanning() const;

    uint32_t m_bFirstFrameDone = 0;
};
