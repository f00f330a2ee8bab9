#pragma once
// CMapStepProcess: a step-based map motion, beside the glide of CMapMarchProcess. For each new
// car position it makes a motion formula (a velocity toward the predicted target and an angular
// rate toward the new heading) and applies it every frame until the target is reached. It works
// on an SMapMarchTarget like the march process; the process factory does not make it.
#include "app/processes/map_motion_records.h"
#include "host/process_core.h"
#include "host/timer_process.h"

class CMapStepProcess final : public CBaseProcess {
public:
    // It takes the march process's place, so it carries that id.
    static constexpr int kProcessID = 264;
    // Seconds over which a heading change is spread.
    static constexpr float kTurnSeconds = 2.5f;

    // World units per second along x and y, degrees per second.
    struct SFormula {
        float vx;
        float vy;
        float angularRate;
    };

    CMapStepProcess();

    void Construct(int reset) override;
    int DoFunction() override;

    // The motion from `from` to `to`: a positive speed (km/h) moves speed x 2.7777777 units a
    // second along the way, a negative one covers the way in -speed seconds; the heading change,
    // wrapped into -180..180 degrees, is spread over kTurnSeconds.
    static SFormula MakeFormula(tagPOINT from, tagPOINT to, float speed, int fromHeading, int toHeading);
    // Where the map centre heads for: the record's new position.
    static tagPOINT PredictTarget(const SMapMarchRecord& march) { return march.Position(); }
    // Advances centre and angle by delta seconds, never past the target point and heading.
    void Step(SMapMarchTarget& data, float delta);

private:
    void Begin(SMapMarchTarget& data);

    SEffectTime m_effect{};
    SFormula m_formula{};
    tagPOINT m_ptTarget{};
    int m_nTargetHeading = 0;
    double m_dX = 0;  // the centre in fractions of a unit
    double m_dY = 0;
    double m_dAngle = 0;
};
