#pragma once
// CPreviewMarkScene: what the two map preview scenes share. Both lie transparently over the map
// scene, take the finger on the map and draw two markers over it: the highlight point (the place
// the user is looking at) and the push pin (the place last tapped). Both points are GIS points,
// (0, 0) for none; the markers are icons of the POI icon set, drawn into the current batch-draw
// target only where their screen point lies in the scene's destination rectangle. The target
// balloons of the screens read and set the two points as the preview map's.
#include "foundation/geometry_types.h"
#include "mapview/scenes/map_scene.h"
#include "ui/screenkit/paint_links.h"
#include "ui/screenkit/target_info_services.h"

class CUIBase;

// The pan fields of the status block: the preview pan state and the navigation pan mode.
enum EPreviewPanState : unsigned char { PREVIEW_PAN_IDLE = 1, PREVIEW_PAN_DRAGGED = 2 };
enum ENaviPanMode : unsigned char { PAN_MODE_PAN = 1, PAN_MODE_TURN = 2 };

class CPreviewMarkScene : public CMapScene, public CStatusLink, public CMapPaintLink, public CPreviewMapPoints {
public:
    CPreviewMarkScene(CSceneBase* parent, int sceneId, int link);
    ~CPreviewMarkScene() override = default;

    virtual tagPOINT GetPushPinPOI() const { return m_ptPushPin; }
    virtual void SetPushPinPOI(tagPOINT gis) { m_ptPushPin = gis; }
    virtual tagPOINT GetHighlightPOI() const { return m_ptHighlight; }
    virtual void SetHighlightPOI(tagPOINT gis) { m_ptHighlight = gis; }
    // The push-pin icon centred on the screen point; nothing without the icon.
    virtual void DrawPreview_PushPin(tagPOINT screen);
    // The highlight icon with its bottom-left corner on the screen point; nothing without the icon.
    virtual void DrawPreview_Highlight(tagPOINT screen);

    // The balloons' view of the points: the push pin is the picked point.
    tagPOINT GetHighlightPoint() const override { return GetHighlightPOI(); }
    void SetHighlightPoint(tagPOINT point) override { SetHighlightPOI(point); }
    tagPOINT GetPickedPoint() const override { return GetPushPinPOI(); }

protected:
    // A marker point is shown only when both of its coordinates are non-zero.
    static bool IsSet(tagPOINT gis) { return gis.x != 0 && gis.y != 0; }
    // Whether the screen point lies in the destination rectangle (right and bottom exclusive).
    bool InDestRect(tagPOINT screen) const;
    // The screen point of a GIS point on the ground through the map's projection; false without a
    // projection.
    bool ProjectOnGround(tagPOINT gis, tagPOINT* screen) const;
    // The push pin, when set, projected on the ground and drawn when it falls in the rectangle.
    void DrawProjectedPushPin();
    // Makes the scene's back buffer the batch-draw target; false when there is none.
    bool BeginBatch();

    tagPOINT m_ptHighlight{0, 0};
    tagPOINT m_ptPushPin{0, 0};

private:
    // The icon of the preview-mark family with the index, or null.
    CUIBase* MarkIcon(unsigned char index) const;
    static void DrawIcon(CUIBase& icon, int left, int top);
};
