#pragma once
// CUIBrowserQ9FindArray (scene 3031): a whole list of results on the map at once, each as its
// point-of-interest icon, the map fitted to them; the balloon names the result whose icon lies
// under it (the later one in the list where icons overlap), else the place under it. Its drawer's
// bar leads back (16020); the other buttons of the shared menu have no action here and are off.
#include "screens/browse/browse_drawer.h"
#include "screens/browse/result_array.h"
#include "ui/screenkit/map_target_info.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CUIBrowserQ9FindArray final : public CUILayoutModeView,
                                    public CDialogOwner,
                                    public CBrowseDrawer,
                                    public CMapTargetInfo,
                                    public CMapPaintLink {
public:
    static constexpr int kSceneID = 3031;
    static constexpr unsigned short kBackButtonID = 16020;

    CUIBrowserQ9FindArray(CSceneBase* parent, int sceneID, int link);
    ~CUIBrowserQ9FindArray() override = default;

    // Once: the result array file's records, the map centred on them at the scale that shows them
    // all (on the search centre when none has a position), the centre highlighted.
    void InitParam(void* p1, void* p2) override;
    // The drawer (the buttons without an action here off) and the balloon's hook; 1.
    int InitRes() override;
    void ReleaseRes() override;
    // The results' icons where they lie on the map, the balloon (the result under it, else the
    // place), then the view's buttons over them.
    int Render() override;
    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    // A scroll bar over the scales; the balloon's hook.
    int CreateCallBack(CUIBase* object) override;
    // Back: the browse view saved and the previous job.
    int DoMouseLUpFunction(CUIBase* object) override;
    // "More" toggles the drawer at the press.
    int DoMouseLDownFunction(CUIBase* object) override;
    // The map and the screen draw again; 0.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;

    const CResultArray& GetResults() const { return m_Results; }
    // The result whose icon the last frame found under the balloon, or null.
    const SGisObject* GetShownResult() const { return m_pShown; }

private:
    // Draws the results' icons on the back buffer; the last one under the balloon's screen point.
    const SGisObject* DrawResultIcons(M_DIB* back, tagPOINT balloon);

    CResultArray m_Results;
    const SGisObject* m_pShown = nullptr;
};
