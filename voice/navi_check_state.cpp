/*
 * Keeps one state object and hands it out by reference, so a reset also shows through references
 * taken earlier.
 */
#include "voice/navi_check_state.h"

namespace {

SNaviCheckState g_state;

}  // namespace

SNaviCheckState& NaviCheckState() {
    return g_state;
}

void ResetNaviCheckState() {
    g_state = SNaviCheckState();
}
