#pragma once
// CGPSBroadcastProcess: relays the position device's fixes to the ordinary GPS listeners, at most
// once per frame, from copies of its own.
#include "app/processes/gps_listener_process.h"

class CGPSBroadcastProcess final : public TGPSListenerProcess<CBaseProcess> {
public:
    CGPSBroadcastProcess();
    ~CGPSBroadcastProcess() override;

    void Construct(int reset) override;
    // Stays among the listeners: only the base clean-up.
    void Terminate(int flag) override;
    // Listens to device updates; sends the pending copies to every ordinary listener.
    int DoFunction() override;
    // Keeps copies of the records given and marks them pending.
    int ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) override;

private:
    SCPS_BASE_RIPINFO m_RipInfo{};
    SCPS_BASE_RAWINFO m_RawInfo{};
    int m_bPending = 0;
};
