// The foreground-job requests of CSystemFunctionApp: the job process sets them up at its next pass.
#include "app/core/foreground_job_info.h"
#include "app/functions/system_function_app.h"
#include "app/core/wendax_core_data.h"

namespace {

// The 3-D navigation view keeps the landmark models it has loaded; every other job frees them.
void ReleaseLandmarksUnlessNaviView(CWendaxCoreData& core) {
    const uint32_t job = core.m_ForegroundJobInfo.m_nRequestedJob;
    if ((job >> 24) != 0x01 || ((job >> 16) & 0xFF) != 2) {
        core.m_LandmarkDB.RemoveAllBuilding();
    }
}

}  // namespace

void CSystemFunctionApp::ChangeJob(uint32_t code, int byteIndex, void* param) {
    if (!g_pCoreData || byteIndex < -1 || byteIndex > 3) {
        return;
    }
    CForegroundJobInfo& info = g_pCoreData->m_ForegroundJobInfo;
    if (byteIndex == -1) {
        info.m_nRequestedJob = code;
    } else {
        const uint32_t byte = 0xFF000000u >> (8 * byteIndex);
        info.m_nRequestedJob = (info.m_nRequestedJob & ~byte) | (code & byte);
    }
    info.m_pJobParam = param;
    ReleaseLandmarksUnlessNaviView(*g_pCoreData);
}

void CSystemFunctionApp::GoBackJob() {
    if (!g_pCoreData) {
        return;
    }
    CForegroundJobInfo& info = g_pCoreData->m_ForegroundJobInfo;
    info.m_bPush = 0;
    info.m_nRequestedJob = info.GetCount() > 0 ? info.PopJob() : static_cast<uint32_t>(info.m_nBaseJob);
    info.m_pJobParam = nullptr;
    ReleaseLandmarksUnlessNaviView(*g_pCoreData);
}

CForegroundJobInfo* CSystemFunctionApp::GetForegroundJobInfo() {
    return g_pCoreData ? &g_pCoreData->m_ForegroundJobInfo : nullptr;
}
