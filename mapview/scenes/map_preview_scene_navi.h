#pragma once
// CNaviPreviewScene (scene 3003): the transparent scene over the map during navigation. Its pan
// tool drags the map; the first drag switches navigation into map panning, which the scene
// tells the navigation toolbar and the zoom panel through the root scene's mediator (it is the
// mediator's colleague 2 from construction to destruction). While panning in turning mode the
// map turns by 5 degrees every frame. It draws the highlight point, and the push pin while
// panning in pan mode.
#include "mapview/scenes/map_preview_scene_base.h"
#include "mapview/scenes/mouse_pan_tool_navi.h"
#include "ui/scenes/mediator.h"

class CNaviPreviewScene final : public CPreviewMarkScene, public IColleague {
public:
    // The map heading's turn per frame in turning mode, in degrees.
    static constexpr int kTurnDegreesPerFrame = 5;

    // Registers with the mediator of the root scene (none without a root) and connects the tool.
    CNaviPreviewScene(CSceneBase* parent, int sceneId, int link);
    ~CNaviPreviewScene() override = default;

    int Render() override;
    // Messages of other colleagues are not used.
    void Notify(const void*) override {}
    // Pan mode becomes pan, and panning is switched on or off.
    virtual void SetPan(int on);
    // Sends the mediator's one-byte message 0 to the zoom panel, first to the navigation toolbar
    // too when panning starts now (off before, on asked) or when forced; then panning := on.
    void EnableNaviPlanning(int on, int force);

private:
    bool IsPanning() const;
    unsigned char PanMode() const;

    CMouseNaviPanTool m_PanTool;
};
