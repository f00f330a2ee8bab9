#pragma once
// CMapAtlasScene (scene 3001): the map itself. Every other map scene is laid over it. It is at the
// same time every map painter, and on each pass of the scene loop it paints one whole map frame
// into its back buffer in a fixed order, which decides what covers what: background, areas,
// buildings, roads, the route, the raised roads over their soft shadow, the route's arrows, then
// (unclipped) points of interest, road signs, favourite places, the straight line to the target,
// road names, GPS tracks, route nodes and the landmarks. The vehicle is not part of the frame.
//
// The frame paints every pixel itself, so the factory switches off the clearing of its back
// buffer. The soft shadow of raised roads is drawn into the root scene's spare surface, borrowed
// for that step only.
#include <cstdint>

#include "mapview/painters/map_paint_atlas.h"
#include "mapview/painters/map_paint_gps.h"
#include "mapview/painters/map_paint_roadsign.h"
#include "mapview/painters/map_paint_route.h"
#include "mapview/scenes/map_scene.h"

class CMapAtlasScene final : public CMapScene,
                             public CMapPaintAtlas,
                             public CMapPaintRoute,
                             public CMapPaintRoadsign,
                             public CMapPaintGPS {
public:
    // Route legs and alternatives the frame looks at.
    static constexpr int kRouteLegs = 9;
    static constexpr int kAlternatives = 3;
    // The label area starts this many pixels below the top of the view.
    static constexpr int kLabelTopMargin = 30;
    // Opacity of the black copy that lays the raised roads' shadow onto the frame.
    static constexpr unsigned char kShadowOpacity = 128;

    CMapAtlasScene(CSceneBase* parent, int sceneId, int link);
    ~CMapAtlasScene() override = default;

    int Render() override { return ThreadRender(); }
    int Present() override { return CSceneBase::Present(); }
    // One frame into the scene's back buffer, tilted when the zoom controller's view is; 0.
    int ThreadRender();

    // One whole frame; dib is handed to the painters that take it.
    void GisPaintMemBmp_2D_aa(void* dib, int is3D);
    // The alternatives of the first leg below the legs of the route, when any leg is routed.
    void GisDrawRoutePath();
    // The direction arrows and turn arrows of the active leg in the pulsing arrow colours.
    void GisDrawRoutePathArrowAmpleTurn();
    // The tilted view needs no frame of its own.
    void GisPaintRouteMemBmp_3D(void* /*dib*/) {}

    uint8_t ActiveRouteIndex() const { return m_nActiveRoute; }
    uint32_t IsSecondBuildingPassEnabled() const { return m_bSecondBuildingPass; }

private:
    void PaintBackground(const tagRECT& view, int is3D);
    void ResetLabelArea(const tagRECT& view);
    void ResetLabels();
    // The raised roads of the batch over their soft shadow, or flat in their own colours when no
    // spare surface can be had.
    void DrawElevatedRoads(M_DIB* back, const tagRECT& view);
    // The root scene's spare surface as this scene's flip buffer (not owned) unless the scene has
    // one; false when the flip buffer is not another surface of the back buffer's size and depth.
    bool BorrowRootFlip(const M_DIB* back);
    void DrawLandmarks(void* dib);
    bool RoadNamesShown() const;
    bool TracksShown() const;
    // The engine's lines in view of a route path; null when it gives none.
    const SMapViewElements_SLine* RouteLinesInView(const SRoutingPath& path);
    // The leg of the route with route steps; null for none.
    SRoutingPath* RoutedLeg(int index);

    uint8_t m_nActiveRoute = 0;
    uint32_t m_bSecondBuildingPass = 0;
};
