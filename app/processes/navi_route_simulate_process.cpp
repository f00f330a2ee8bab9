/*
 * Plays the track one record at a time, using the march state as a handshake: a step acts only
 * when it finds the state idle, and it leaves idle itself before publishing.
 */
#include "app/processes/navi_route_simulate_process.h"

#include "app/processes/map_motion_target_data.h"
#include "app/processes/navi_shared_data.h"
#include "app/core/wendax_core_data.h"

int CRouteSimulateProcess::DoFunction() {
    SNaviSharedData* shared = TargetDataOf<SNaviSharedData>(*this);
    if (!shared || !shared->core) {
        return PROCESS_CONTINUE;
    }
    SMapMarchRecord& march = shared->march;
    if (march.State() != MAP_MARCH_IDLE) {
        return PROCESS_CONTINUE;
    }
    march.SetState(MAP_MARCH_NEW_POSITION);
    CRouteSimulate& track = shared->core->m_RouteSimulate;
    // The first record overrides the state set just above with a jump.
    if (track.IsRecordStart()) {
        march.rebuildTurnInstructions = 1;
        march.simulationRestarted = 1;
        march.SetState(MAP_MARCH_JUMP);
    }
    // Without a record nothing is published, but the track still moves on.
    if (SCPS_BASE_RIPINFO* record = track.GetRecord()) {
        m_device.SimulateGPSData(record);
    }
    if (track.IsRecordEnd()) {
        track.MoveFirst();
    } else {
        track.MoveNext();
    }
    return PROCESS_CONTINUE;
}
