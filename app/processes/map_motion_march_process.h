#pragma once
// CMapMarchProcess: moves the map with the car. Every frame it turns the map toward the car's
// heading, by at most 10 degrees a frame, and glides the map centre from the previous car position
// to the new one over the time the car needs for that distance at its speed (at most 2 s outside
// simulation). It runs as a child of the navigation kick-off process; its target data is an
// SMapMarchTarget.
#include "app/processes/map_motion_records.h"
#include "host/process_core.h"
#include "host/timer_process.h"

class CMapMarchProcess final : public CBaseProcess {
public:
    static constexpr int kProcessID = 264;
    // The longest glide outside simulation, seconds.
    static constexpr float kMaxGlideSeconds = 2.0f;

    CMapMarchProcess();

    void Construct(int reset) override;
    int DoFunction() override;

    // The next map angle on the way from current to target (degrees 0-359): a step of at most 10
    // degrees the shorter way round; differences within 10 degrees of a full turn land at once.
    static int GetPerfectAngle(int target, int current);

private:
    void TurnMap(SMapMarchTarget& data);
    // Starts a glide toward the record's new position.
    void StartGlide(SMapMarchRecord& march);
    void GlideStep(SMapMarchTarget& data);
    void Jump(SMapMarchTarget& data);
    void SetHeart(SMapMarchTarget& data, tagPOINT point);
    void SetNorthAngle(SMapMarchTarget& data, int angle);

    SEffectTime m_effect{};
    bool m_bInitialised = false;
    tagPOINT m_ptPrevious{};
    tagPOINT m_ptCurrent{};
    float m_fSpeed = 0;
};
