#include "ui/lists/motion_steps.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/int_clamp.h"
#include "host/process_core.h"

namespace motion {

int LinearTravel(int total, float duration, float life, float minLife) {
    if (life <= minLife || duration <= 0.0f) {
        return 0;
    }
    const double elapsed = std::max(0.0, static_cast<double>(duration) - life);
    const double travelled = std::trunc(static_cast<double>(total) * elapsed / duration);
    return static_cast<int>(std::min(travelled, static_cast<double>(total)));
}

Stride StrideOf(int distance) {
    const int64_t length = distance < 0 ? -int64_t{distance} : int64_t{distance};
    return Stride{distance > 0 ? 1 : -1, ClampToInt(length)};
}

void* TargetData(const CBaseProcess& process) {
    const CProcessSeed* seed = process.GetSeed();
    const CProcessTarget* target = seed ? seed->GetTarget() : nullptr;
    return target ? target->GetData() : nullptr;
}

namespace {

bool IsInList(CObjectPtrList<CSceneBase>& list, const CSceneBase* scene) {
    for (auto* node = list.GetHead(); node; node = node->next) {
        CSceneBase* candidate = node->object;
        if (!candidate || candidate->IsDestroyed()) {
            continue;
        }
        if (candidate == scene || IsInList(candidate->GetChildren(), scene)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool IsLiveScene(const CSceneBase* scene) {
    return scene && IsInList(CSceneBase::m_ScenePtrList, scene);
}

}  // namespace motion
