#pragma once
// CUIBrowserRouteItem (scene 3035, job 0x09070000): one line of the route's display list over the
// map, which is centred on the line's start and turned to its heading: the turn icon, the road,
// the road before it, the area and the distances in a panel at the top (BrowseMap group 16001).
// The turn list hands it the list and the line it opens with; opened by its job alone it shows
// line 0 of an empty list.
#include "screens/browse/route_browse_screen.h"
#include "screens/route_display_list.h"
#include "ui/screenkit/paint_links.h"

class CUIText;

class CUIBrowserRouteItem final : public CRouteBrowseScreen, public CMapPaintLink {
public:
    static constexpr unsigned short kPanelGroupID = 16001;
    static constexpr unsigned short kRoadTextID = 16002;
    static constexpr unsigned short kPreviousRoadTextID = 16003;
    static constexpr unsigned short kAreaTextID = 16004;
    static constexpr unsigned short kDistanceTextID = 16005;
    static constexpr unsigned short kIconAreaID = 16006;
    static constexpr int kIconInset = 2;

    // Takes the list the turn list handed over, if any.
    CUIBrowserRouteItem(CSceneBase* parent, int sceneID, int link);

    // A copy of the first 256 lines, the count held to the lines there are and the index to the
    // count (an index outside it shows line 0); the map centred on the line and turned to it.
    void InitParam(const CRouteDisplayList& routeLine, int index, int count);
    // The drawer and the panel. 1.
    int InitRes() override;
    // Remembers the panel's texts and the icon area.
    int CreateCallBack(CUIBase* object) override;
    // The view, then the line's icon and texts.
    int Render() override;

    // What the panel shows of the current line.
    struct SShown {
        int icon = -1;  // -1: none
        bool previousRoad = false;
        bool distances = false;
    };
    SShown Shown() const;
    int GetIndex() const { return m_nIndex; }
    int GetCount() const { return m_nCount; }

private:
    bool IsEnd() const { return m_nIndex == 0 || m_nIndex == m_nCount - 1; }
    void DrawIcon(int icon);

    CRouteDisplayList m_RouteLine;
    int m_nIndex = 0;
    int m_nCount = 0;
    CUIText* m_pRoadText = nullptr;
    CUIText* m_pPreviousRoadText = nullptr;
    CUIText* m_pAreaText = nullptr;
    CUIText* m_pDistanceText = nullptr;
    tagRECT m_IconRect{};
};
