/*
 * Guards the one roundabout record of the process with a mutex and counts exits by changes of
 * side-road name.
 */
#include "guidance/roundabout_state.h"

#include "foundation/mstring.h"

namespace {

std::mutex g_roundaboutMutex;
SRoundaboutState g_roundaboutState;

}  // namespace

void SRoundaboutState::Enter(int32_t k) {
    lastName[0] = 0;
    entryIndex = k;
    exitCounter = 1;
}

void SRoundaboutState::CountSideRoad(const unsigned short* name) {
    // Side roads A, A, B after Enter take exitCounter to 2, 2, 3.
    if (MStrNCmp(name, lastName, kNameUnits) == 0) {
        return;
    }
    MStrNCpy(lastName, name, kNameUnits);
    ++exitCounter;
}

void SRoundaboutState::Leave() {
    exitCounter = 1;
    entryIndex = -1;
}

CRoundaboutStateLock::CRoundaboutStateLock() : m_lock(g_roundaboutMutex), m_state(&g_roundaboutState) {}
