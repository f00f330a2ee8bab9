#pragma once
// IRoutePlanProgressView: what the route-planning screen offers the route-planning process, which
// hands it the progress of the running search, in percent, on the frame thread. The screen
// belongs to the screens' subsystem and implements this beside its scene class.
class IRoutePlanProgressView {
public:
    virtual ~IRoutePlanProgressView() = default;
    // The search has done percent (0 to 100) of its work; the screen shows it when it draws next.
    virtual void SetRoutingProgress(int percent) = 0;
};
