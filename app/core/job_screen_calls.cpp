#include "app/core/job_screen_calls.h"

namespace {

CJobScreenCalls g_NoScreenCalls;
CJobScreenCalls* g_pJobScreenCalls = nullptr;

}  // namespace

void SetJobScreenCalls(CJobScreenCalls* calls) {
    g_pJobScreenCalls = calls;
}

CJobScreenCalls& GetJobScreenCalls() {
    return g_pJobScreenCalls ? *g_pJobScreenCalls : g_NoScreenCalls;
}
