#pragma once
// CForegroundJobProcess: sets up the foreground job that screens ask for. At each pass it looks
// at the requested job of the job info (its target's data) and, when it differs from the active
// one, opens the scenes of the new job, keeps the stack of jobs to go back to and tells every
// scene of the change. A job code's top byte is its family, the next byte its sub-code, the third
// a minor code. A setup that answers 0 leaves the request pending for the next pass.
//
// Every scene of a job watches the job and is destroyed once another job is requested.
#include <cstdint>

#include "app/functions/scene_function_app.h"
#include "host/process_core.h"
#include "ui/views/focus_subset.h"

class CForegroundJobInfo;

// Job families: the top byte of a job code.
enum EJobFamily : uint32_t {
    JOB_FAMILY_NAVI = 0x01,
    JOB_FAMILY_MAIN = 0x02,
    JOB_FAMILY_SETTING = 0x03,
    JOB_FAMILY_SYSTEM = 0x04,
    JOB_FAMILY_TARGET = 0x05,
    JOB_FAMILY_HELP = 0x07,
    JOB_FAMILY_BROWSER = 0x09,
    JOB_FAMILY_TRAVEL_BOOK_MENU = 0x0A,
    JOB_FAMILY_FIND = 0x40,
    JOB_FAMILY_ROUTE_PLAN = 0x50,
    JOB_FAMILY_CLAIM = 0x60,  // the start-up notice
    JOB_FAMILY_IME = 0x70,    // text input
};

inline uint32_t JobFamily(uint32_t job) {
    return job >> 24;
}
inline uint32_t JobSub(uint32_t job) {
    return (job >> 16) & 0xFF;
}
inline uint32_t JobMinor(uint32_t job) {
    return (job >> 8) & 0xFF;
}

// The route-planning progress job: like the map jobs it draws over the whole screen.
constexpr uint32_t kJobRoutePlanProgress = 0x50030000u;

// The focus records of the main menu and their subset, which the main menu attaches.
constexpr int kMainMenuFocusObjects = 8;
extern SUIFocusObject g_MainMenuFocusObjects[kMainMenuFocusObjects];
extern CFocusSubset g_obMainMenuFocusSubset;

class CForegroundJobProcess : public CBaseProcess {
public:
    CForegroundJobProcess();

    void Construct(int reset) override;
    // Sets up the requested job when it is not the active one. Always stays (3).
    int DoFunction() override;

    // The setup of the job's family; 1 when done (any family without a setup counts as done).
    // Going to navigation or the main menu also empties the stack: there is no way back.
    virtual int SetupJob(uint32_t job);
    virtual int SwitchJobToMain(uint32_t job);
    virtual int SetupMain(uint32_t job);
    virtual int SwitchJobToNavi(uint32_t job);
    virtual int SetupNavi(uint32_t job);
    virtual int SwitchJobToBrowser(uint32_t job);
    virtual int SetupBrowser(uint32_t job);
    virtual int SwitchJobToFind(uint32_t job);
    virtual int SetupFind(uint32_t job);
    virtual int SwitchJobToIME(uint32_t job);
    virtual int SetupIME(uint32_t job);
    virtual int SwitchJobToRoutePlan(uint32_t job);
    virtual int SetupRoutePlan(uint32_t job);
    virtual int SwitchJobToSetting(uint32_t job);
    virtual int SetupSetting(uint32_t job);
    virtual int SwitchJobToTarget(uint32_t job);
    virtual int SetupTarget(uint32_t job);
    virtual int SwitchJobToSystem(uint32_t job);
    virtual int SetupSystem(uint32_t job);
    virtual int SwitchJobToHelp(uint32_t job);
    virtual int SetupHelp(uint32_t job);
    virtual int SwitchJobToClaim(uint32_t job);
    virtual int SetupClaim(uint32_t job);
    virtual int SwitchJobToTravelBookMenu(uint32_t job);

    int IsSetupDone() const { return m_bSetupDone; }
    int GetBrowseLayout() const { return m_bBrowseLayout; }

private:
    CForegroundJobInfo* JobInfo() const;
    void* JobParam() const;
    // The job has become the active one: the stack, the root's background clearing, the notice.
    void CompleteSetup(CForegroundJobInfo& info, uint32_t job);
    // The navigation set of scenes: the map with its panels.
    void OpenNaviSet(uint32_t job);
    // The map under the root and its paint link's bitmaps updated; null when it cannot be opened.
    CSceneBase* OpenMap(uint32_t job);

    int m_bSetupDone = 1;
    int m_bBrowseLayout = 0;  // the browse screen wants the map layout for lists beside the map
};
