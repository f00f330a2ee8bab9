#pragma once
// CScreenScene: the root of the scene tree. Its device is the primary device over the host's
// frame buffer, so every scene's frame ends up there. Besides, it
// - makes its device again for the new host size when the screen layout switches;
// - owns a full-screen spare surface (its flip surface) that the map scene borrows each frame;
// - is the mediator through which the navigation scenes reach one another.
//
// The application core makes it at start-up with the host's size, 24 bits asked (the primary
// device gives 16) and the windowed flag, and clears its back buffer with its back colour.
#include "ui/scenes/layout_switch_note.h"
#include "ui/scenes/mediator.h"
#include "ui/scenes/scene_base.h"

class CScreenScene : public CSceneBase, public CLayoutSwitchServiceNote, public IMediator {
public:
    // The id colleagues find the root by.
    enum : int { kSceneID = 1 };

    CScreenScene(CSceneBase* parent, int sceneID, int link) : CSceneBase(parent, sceneID, link) {}
    ~CScreenScene() override = default;

    // Makes its own flip surface of the device's size and depth; 0 when that fails.
    int InitRes() override;
    // Releases the flip surface.
    void ReleaseRes() override;
    // Except for a virtual scene, releases the device and makes it again with the new size and
    // the previous reference device, host context, windowed flag and depth, then resets the
    // device chain. 1 when the device was made again. After a failure the root has no device
    // (IsCreated is 0, so the frame loop skips it) until the next size change succeeds.
    int OnSize(unsigned int flags, int width, int height) override;
    // The layout switched: resources released, the device made for the host's size now and,
    // when that worked, the scene initialised again (which makes a new flip surface). Without a
    // device no flip surface of the old size is left for others to borrow.
    void ServiceNote() override;
    void SendToColleague(EGENERAL_MEDIATOR_ID id, const void* message) override;

    // The mediator the colleague scenes register with: the root scene, or null without one.
    static IMediator* FindMediator();
};
