#pragma once
// CUIRouteProcessDlg (scene 3143): what the screen shows while a route is planned. The routing
// process asks for the route-planning job with sub-code 3 when a search starts, which opens this
// screen, and goes back to the job before when the search has ended, which closes it. It names the
// destination and shows the progress the routing process hands it on the frame thread (the search
// itself runs on a thread of its own and never touches the screen) as a bar and a number. Planning
// cannot be cancelled: route control has no way to stop a running search, so the screen has no
// button that acts. Its group is 25236 of the NaviSence package; the map behind it is veiled once
// and then stands still, since the map scene does not draw while a route is searched.
#include "app/processes/route_progress_view.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CUIAnimation;
class CUIText;

class CUIRouteProcessDlg final : public CUILayoutModeView, public CMapPaintLink, public IRoutePlanProgressView {
public:
    static constexpr int kSceneID = 3143;
    static constexpr unsigned short kProgressGroupID = 25236;
    static constexpr unsigned short kDescriptionTextID = 25237;
    static constexpr unsigned short kProgressTextID = 25238;
    static constexpr unsigned short kHiddenObjectID = 25239;
    static constexpr unsigned short kProgressImageID = 25240;
    static constexpr long kOneNodeString = 40563;  // "planning the route to %s"
    static constexpr long kPlainString = 40564;    // "planning the route"
    static constexpr int kDescriptionUnits = 128;  // terminator included

    CUIRouteProcessDlg(CSceneBase* parent, int sceneID, int link) : CUILayoutModeView(parent, sceneID, link) {}
    ~CUIRouteProcessDlg() override = default;

    // Resources marked loaded, the group with clearing and 25239 hidden; the map scene stops
    // drawing; the description made from the route nodes and shown.
    int InitRes() override;
    // The view, then the left progress percent of the bar image and the progress as a number.
    int Render() override;
    // Remembers the bar image (hidden: the screen draws its part), the number and the description.
    int CreateCallBack(CUIBase* object) override;

    // Puts the description into its text when that exists.
    void UpdateData();
    // The percentage, held within 0 to 100.
    void SetRoutingProgress(int percent) override;
    int GetProgress() const { return m_nProgress; }
    const unsigned short* GetDescription() const { return m_szDescription; }
    // The width of the bar for the progress of an image width pixels wide.
    static int BarWidth(int progress, int width);

private:
    void MakeDescription();
    void DrawBar();

    int m_nProgress = 0;
    CUIAnimation* m_pProgressImage = nullptr;
    CUIText* m_pProgressText = nullptr;
    CUIText* m_pDescriptionText = nullptr;
    unsigned short m_szDescription[kDescriptionUnits] = {};
    int m_bBackVeiled = 0;  // what lies behind has been veiled in this layout
};
