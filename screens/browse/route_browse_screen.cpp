/*
 * Ties the browse drawer to the life of a route browse screen: InitRes builds it around the menu
 * group given to the constructor, presses are passed to it, and ReleaseRes drops it after the
 * view's own release, so the next InitRes must build it again.
 */
#include "screens/browse/route_browse_screen.h"

#include "screens/screen_render.h"

CRouteBrowseScreen::CRouteBrowseScreen(CSceneBase* parent, int sceneID, int link, unsigned short menuGroupID)
    : CUILayoutModeView(parent, sceneID, link), m_nScreenMenuID(menuGroupID) {}

int CRouteBrowseScreen::InitRes() {
    CSceneBase::InitRes();
    SetUpDrawer(this, m_nScreenMenuID);
    // The route's screens act on none of the shared result menu's buttons about a place.
    if (m_nScreenMenuID == kBrowseMenuID) {
        SwitchOffMenuObjects(*this, kResultMenuPlaceButtons, 0);
    }
    return 1;
}

void CRouteBrowseScreen::ReleaseRes() {
    CUIView::ReleaseRes();
    ReleaseDrawer();
}

int CRouteBrowseScreen::DoMouseLDownFunction(CUIBase* object) {
    PressDrawerButton(object);
    return 0;
}

int CRouteBrowseScreen::Render() {
    return RenderScreenView(*this);
}
