#pragma once
// What the motion processes share: the linear step of a motion timed by its timer's remaining
// life, a distance split into direction and length, and the check that the object a process
// moves is still a scene of the tree.
#include <cstdint>

#include "foundation/int_clamp.h"
#include "ui/scenes/scene_base.h"

class CBaseProcess;

namespace motion {

// Below this much remaining life a motion counts as finished: its last step is left to the end
// of the process, which applies the exact remainder.
constexpr float kMinRemainingLife = 0.001f;

// How far a linear motion over total pixels in duration seconds has come when life seconds of
// it remain: trunc(total * elapsed / duration), never more than total; 0 once no more than
// minLife seconds remain.
int LinearTravel(int total, float duration, float life, float minLife = kMinRemainingLife);

// a + b held to the int range (coordinates moved by deltas from callers).
inline int Plus(int a, int64_t b) {
    return ClampToInt(int64_t{a} + b);
}

// A signed distance as a direction (+1 for a positive distance, else -1) and its length.
struct Stride {
    int direction;
    int length;
};
Stride StrideOf(int distance);

// The data of the target behind the process's seed; null without seed, target or data.
void* TargetData(const CBaseProcess& process);

// True when the scene is linked into the scene tree and not marked destroyed. A moved scene can
// be deleted while its process still holds the pointer (a target that the scene does not own
// outlives it); a process touches its scene only after this check.
bool IsLiveScene(const CSceneBase* scene);

}  // namespace motion
