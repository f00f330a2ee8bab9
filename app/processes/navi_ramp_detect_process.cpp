/*
 * Each step turns the junction record that guidance fills and the class of the matched road into a
 * yes or no, then brings the record's picture state in line with that answer. The state lives in
 * the shared record and not in the process, so it outlasts a restart of the process.
 */
#include "app/processes/navi_ramp_detect_process.h"

#include "app/core/map_display_members.h"
#include "app/processes/map_motion_target_data.h"
#include "app/processes/navi_shared_data.h"
#include "app/core/wendax_core_data.h"

namespace {

constexpr uint32_t kJunction = 0;
constexpr uint32_t kExit = 1;
constexpr uint32_t kMotorwayJunctionMetres = 569;
constexpr uint32_t kRoadJunctionMetres = 469;
constexpr uint32_t kExitBelowMetres = 520;
constexpr uint8_t kViewNone = 0;
constexpr uint8_t kViewShown = 1;
constexpr uint8_t kViewHeld = 2;

}  // namespace

// At 500 metres a kind 0 junction is wanted on class 1 (500 <= 569) but not on class 2 (500 >
// 469). A car without a matched road has class 0 and so gets the motorway limits.
bool CRouteRampDetectProcess::IsJunctionViewWanted(int roadClass, uint32_t kind, uint32_t distance) {
    const bool motorway = roadClass < kClassLimit;
    if (kind == kJunction) {
        return distance <= (motorway ? kMotorwayJunctionMetres : kRoadJunctionMetres);
    }
    return kind == kExit && motorway && distance < kExitBelowMetres;
}

void CRouteRampDetectProcess::UpdateJunctionView(SJunctionViewRecord& view, bool wanted,
                                                 CMapDisplayMembers* pictures) {
    // This clears a held view too. Resetting cachedId lets the same picture load again when the
    // view is next wanted.
    if (!wanted) {
        if (pictures) {
            pictures->ReleaseJunctionPicture();
        }
        view.cachedId = 0;
        view.state = kViewNone;
        return;
    }
    // A failed load leaves cachedId as it was, so the next step tries again.
    if (view.pictureId != view.cachedId && view.state != kViewHeld && pictures &&
        pictures->LoadJunctionPicture(view.pictureId)) {
        view.cachedId = view.pictureId;
        view.state = kViewShown;
    }
    // cachedId stays set here, so the picture is not loaded a second time while the view remains
    // wanted.
    if (view.hold == 0 && view.state == kViewShown) {
        view.state = kViewNone;
    }
}

int CRouteRampDetectProcess::DoFunction() {
    SNaviSharedData* shared = TargetDataOf<SNaviSharedData>(*this);
    if (!shared || !shared->core) {
        return PROCESS_CONTINUE;
    }
    SJunctionViewRecord& view = shared->junctionView;
    const int roadClass = MatchedRoadClass(shared->core->m_NaviCtrlData);
    UpdateJunctionView(view, IsJunctionViewWanted(roadClass, view.kind, view.distance),
                       shared->core->m_pDisplay);
    return PROCESS_CONTINUE;
}
