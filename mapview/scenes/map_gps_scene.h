#pragma once
// CMapGPSScene (scene 3004): the car symbol over the map while browsing. It listens to every GPS
// fix from construction to destruction and draws the car where the last processed fix put it;
// before any fix it stands at route control's last known position.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "host/position_device.h"
#include "mapview/painters/map_paint_gps.h"
#include "ui/scenes/scene_base.h"

class CMapGPSScene final : public CSceneBase, public CMapPaintGPS, public CGPSServiceNote {
public:
    CMapGPSScene(CSceneBase* parent, int sceneId, int link);
    ~CMapGPSScene() override = default;

    // The scene's start; the car point becomes route control's GPS position, or its car position
    // when the GPS position is (0, 0). Answers 1.
    int InitScene() override;
    // A processed fix moves the car point; a raw fix gives the fix status character.
    int ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* fix) override;
    // Skips the first frame; then the car symbol at the car point. Answers 0.
    int Render() override;

    tagPOINT GetGPSPoint() const { return m_ptGPS; }
    char GetFixStatus() const { return m_cFixStatus; }

private:
    tagPOINT m_ptGPS{0, 0};  // GIS
    char m_cFixStatus = 0;
    uint32_t m_bFirstFrameDone = 0;
};
