#pragma once
// The drawer of the browse screens over the map: the bar across the bottom of the screen with the
// screen's buttons, which slides up by a second row (group 16041 of the BrowseMap package: the
// closed place 16042, also the frame, and the open place 16043). The menu shown in it is the
// screen's own group; its picture 16025 is as large as the open drawer. "More" (16021) opens and
// closes it at the press.
#include <initializer_list>

#include "ui/screenkit/drawer_utility.h"

class CSceneBase;
class CUIBase;

// The buttons of the shared result menu (16034) about the place under the balloon: "Go here"
// (16019), "Places nearby" (16024), "Save" (16038) and "Search nearby" (16039). Screens that show
// the menu but act on none of them switch them off.
constexpr std::initializer_list<unsigned short> kResultMenuPlaceButtons = {16019, 16024, 16038, 16039};

// The drawer menu's controls with the ids disabled, and hidden unless visible is set.
void SwitchOffMenuObjects(const CDraggingUtility& drawer, std::initializer_list<unsigned short> ids, int visible);

class CBrowseDrawer : public CDraggingUtility {
public:
    static constexpr unsigned short kDrawerGroupID = 16041;
    static constexpr unsigned short kClosedObjectID = 16042;
    static constexpr unsigned short kOpenObjectID = 16043;
    static constexpr unsigned short kHandleObjectID = 16025;
    static constexpr unsigned short kMenuGroupID = 16034;
    static constexpr unsigned short kDrawerButtonID = 16021;

    CBrowseDrawer();

protected:
    // The drawer with the menu group, vertical and not draggable, over the screen.
    void SetUpDrawer(CSceneBase* screen, unsigned short menuGroupID);
    // The menu goes with the screen's resources (it draws into the screen's surface, which a
    // layout switch makes anew); the next SetUpDrawer makes it again, closed.
    void ReleaseDrawer();
    // A press on "More" toggles the drawer: 1 when the object was it.
    int PressDrawerButton(const CUIBase* object);
};
