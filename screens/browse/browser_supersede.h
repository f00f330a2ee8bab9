#pragma once
// CUIBrowserSupersede (scene 3036, job 0x09080000): the whole first leg of the planned route fitted
// into the screen, north up, with the browse family's drawer.
#include "screens/browse/route_browse_screen.h"
#include "ui/screenkit/paint_links.h"

struct SLegBounds;

class CUIBrowserSupersede final : public CRouteBrowseScreen, public CMapDataLink {
public:
    CUIBrowserSupersede(CSceneBase* parent, int sceneID, int link);

    // The drawer; with a planned route the map scaled to the first leg's bounding rectangle and
    // centred on it; north up in every case. 1.
    int InitRes() override;

    // The metres the rectangle spans across (width) and up (height), as the scale wants them.
    static void LegSpan(const SLegBounds& bounds, unsigned int* width, unsigned int* height);
};
