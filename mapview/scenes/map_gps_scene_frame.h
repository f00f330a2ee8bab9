#pragma once
// The frame of the two vehicle scenes. They lie over the map scene and skip their first frame, so
// that the map below has been drawn once before the car appears on it; afterwards the car is drawn
// each frame in one batch onto the scene's back buffer.
#include <cstdint>

#include "drawing/batch_draw.h"
#include "ui/scenes/scene_base.h"

// The first call only sets firstFrameDone; every later call runs draw inside a batch on the
// scene's back buffer (nothing without one).
template <class Draw>
void DrawVehicleFrame(CSceneBase& scene, uint32_t& firstFrameDone, Draw draw) {
    if (!firstFrameDone) {
        firstFrameDone = 1;
        return;
    }
    M_DIB* back = scene.GetBackBuffer();
    if (!back || !MBeginBatchDraw(back)) {
        return;
    }
    draw();
    MEndBatchDraw();
}
