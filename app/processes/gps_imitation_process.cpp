/*
 * Drives a simulated car from the status changes of incoming fixes. ServiceNote only stores a fix,
 * and DoFunction handles it at a later pass: an 'A' fix refreshes the positions, speed and matched
 * road, and a 'V' fix directly after an 'A' builds a stretch of route from them. Each pass with
 * core data first plays that stretch against the timer, whether or not a fix has come.
 */
#include "app/processes/gps_imitation_process.h"

#include "app/functions/process_function_app.h"

#include <algorithm>

#include "app/core/wendax_core_data.h"
#include "foundation/geodesic.h"

CGPSImitationProcess::CGPSImitationProcess() : TGPSListenerProcess(APP_PROCESS_GPS_IMITATION) {
    Construct(0);
}

CGPSImitationProcess::~CGPSImitationProcess() {
    Terminate(0);
}

void CGPSImitationProcess::Construct(int reset) {
    ConnectAndConstruct(reset);
    m_fix.Clear();
    m_bNewFix = 0;
    m_nRepeats = 0;
    m_cPreviousStatus = 0;
    m_nLastSpeed = 0;
    m_nLastHeading = 0;
    m_previousValid = tagPOINT{};
    m_lastValid = tagPOINT{};
    m_nMatchedRoad = kNoTopologyId;
    m_matchedPoint = tagPOINT{};
    m_nMatchedIndex = 0;
    m_imitated = SCPS_BASE_RIPINFO{};
    StopImitation();
}

void CGPSImitationProcess::Terminate(int flag) {
    DisconnectAndTerminate(flag);
}

int CGPSImitationProcess::ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) {
    if (TargetRunning()) {
        m_fix.Store(raw, processed);
        m_bNewFix = 1;
    }
    return 0;
}

// Switches the timer off and drops the progress together, so no leftover stretch can be played
// when the timer is next enabled.
void CGPSImitationProcess::StopImitation() {
    m_timer.InitTime(TIMER_ENDLESS_LIFE, kImitationInterval, 0);
    m_simulator.ResetProgress();
}

void CGPSImitationProcess::PublishNextImitatedFix() {
    const CRouteSimulateToward::SRecord* next = m_simulator.PlayingProgression();
    if (!next) {
        return;
    }
    m_imitated = SCPS_BASE_RIPINFO{};
    m_imitated.x = next->x;
    m_imitated.y = next->y;
    m_imitated.speed = next->value;
    m_imitated.heading = next->heading;
    m_imitated.status = 'I';
    CPositionDevice::ImitateGPSData(&m_imitated);
}

void CGPSImitationProcess::OnValidFix(CWendaxCoreData& core, const SCPS_BASE_RIPINFO& fix) {
    // Relies on DoFunction updating the previous status only after this call. In a run of 'A'
    // fixes only the first one stops the imitation.
    if (m_cPreviousStatus != 'A') {
        StopImitation();
    }
    const tagPOINT position{fix.x, fix.y};
    // A repeated position while moving is skipped, as it would make both points equal and the
    // distance between them 0. At speed 0 it is taken on purpose: a standing car then gets
    // distance 0 and no imitation.
    if (fix.speed == 0 || position.x != m_lastValid.x || position.y != m_lastValid.y) {
        m_previousValid = m_lastValid;
        m_lastValid = position;
    }
    const SMatchedRoad& matched = core.m_NaviCtrlData.matched;
    m_nMatchedRoad = matched.road;
    m_matchedPoint = matched.point;
    m_nMatchedIndex = static_cast<int>(matched.segment);
    m_nLastSpeed = fix.speed;
    m_nLastHeading = fix.heading;
}

void CGPSImitationProcess::StartImitation(CWendaxCoreData& core) {
    StopImitation();
    const SRoutingPath* leg = core.m_RouteCtrl.GetNavigatorResult(0);
    // Without a route or a matched road there is nothing to move along, and the timer stays off.
    if (!leg || m_nMatchedRoad == kNoTopologyId) {
        return;
    }
    m_simulator.SetPath(core.GetFolder(SWendaxCfg_Environment::PATH_WORKING));
    m_simulator.Init(&core.m_EngineMap, leg, m_nLastSpeed);
    const double metres = DistLoLa_WGS84_Haversine(m_previousValid, m_lastValid);
    // The last two valid positions set the distance: 15.7 metres apart gives a progression with
    // 15, while 10 or less gives none.
    if (metres > kMinImitationMetres) {
        m_simulator.MakeProgressionByDistance(m_matchedPoint, static_cast<int>(metres), m_nMatchedRoad,
                                              m_nMatchedIndex);
    }
    if (m_simulator.InPlayingProgression()) {
        m_timer.InitTime(TIMER_ENDLESS_LIFE, kImitationInterval, 1);
    }
}

int CGPSImitationProcess::DoFunction() {
    CWendaxCoreData* core = ProcessTargetData<CWendaxCoreData>(*this);
    if (!core) {
        return PROCESS_CONTINUE;
    }
    if (m_timer.TimeOut(1) && m_simulator.InPlayingProgression()) {
        PublishNextImitatedFix();
    }
    const SCPS_BASE_RIPINFO* fix = m_fix.Rip();
    if (!m_bNewFix || !fix) {
        return PROCESS_CONTINUE;
    }
    // Counts repeats after the first fix of a status: 'A', 'A', 'A', 'V' gives 0, 1, 2, 0, and the
    // count stops at 5.
    m_nRepeats = fix->status == m_cPreviousStatus ? std::min(m_nRepeats + 1, kMaxStatusRepeats) : 0;
    if (fix->status == 'A') {
        OnValidFix(*core, *fix);
    } else if (fix->status == 'V' && m_cPreviousStatus == 'A') {
        // Further 'V' fixes find 'V' as the previous status, so they do not restart a running
        // imitation.
        StartImitation(*core);
    }
    m_cPreviousStatus = fix->status;
    m_bNewFix = 0;
    return PROCESS_CONTINUE;
}
