#pragma once
// CResultPageInfoImpQ9_KVO: the page controller of the result screens (find results, favourite
// places, route lists). A list box sits in the screen's list area under a title text; a page
// counter and page-up and page-down buttons float above the list in a small view of their own.
//
// A screen embeds one and calls InitScene_PageInfo whenever it builds its resources: the first
// call (no list box kept) loads the list area into the screen, makes the list box a child scene
// placed at the area with rows of the row template's size and, for a full-data list box, builds
// the button view. SetItemCount fills the list, cmdPageButton pages it, UpdateCtrlStatus brings
// the buttons and the counter up to date after every change, and RealseScene_PageInfo drops the
// button view and the list box, so that a layout switch builds both again for the new layout.
// Missing UI objects are skipped.
#include "ui/lists/result_page_texts.h"

class CGFile;
class CNNUIListBox;
class CNUIFullDataFindListBox;
class CNUIList;
class CUIBase;
class CUIView;

class CResultPageInfoImpQ9_KVO {
public:
    CResultPageInfoImpQ9_KVO() = default;
    virtual ~CResultPageInfoImpQ9_KVO() = default;
    CResultPageInfoImpQ9_KVO(const CResultPageInfoImpQ9_KVO&) = delete;
    CResultPageInfoImpQ9_KVO& operator=(const CResultPageInfoImpQ9_KVO&) = delete;

    // A full-data list box, its rows laid out from the same file, with the button view.
    void InitScene_PageInfo(CUIView* view, CGFile* file, CNUIFullDataFindListBox* listBox);
    // A plain single-selection list box, its rows laid out from layoutFile, without button view.
    void InitScene_PageInfo(CUIView* view, CGFile* file, CGFile* layoutFile, CNNUIListBox* listBox);
    // Destroys the button view and forgets the list box.
    void RealseScene_PageInfo();

    // count rows with the item id; a full-data list box gets a pool of a page and two rows.
    void SetItemCount(int count, int itemID);
    // Pages the list for the page-up and page-down ids; other ids are ignored.
    void cmdPageButton(unsigned int id);
    void UpdateItem_Title(unsigned short* title) { m_Texts.UpdateTitle(title); }
    void UpdateItem_PageInfo(int page, int count) { m_Texts.UpdatePageInfo(page, count); }
    // The list box's page and page count.
    void UpdateItem_PageInfo();
    // Dragging only with more than one page; page-up unless at the top, page-down unless on the
    // last page, both disabled without pages; both shown only with more than one page.
    virtual void UpdateCtrlStatus();

    CUIView* GetView() const { return m_pView; }
    CNUIList* GetListBox() const { return m_pListBox; }
    CUIView* GetButtonView() const { return m_pButtonView; }
    CUIBase* GetPageUpButton() const { return m_pPageUpButton; }
    CUIBase* GetPageDownButton() const { return m_pPageDownButton; }
    const SResultPageTexts& GetTexts() const { return m_Texts; }

    // Object and group ids; a screen may change them before InitScene_PageInfo.
    unsigned short m_nTitleTextID = 13217;
    unsigned short m_nPageCounterID = 30034;
    unsigned short m_nPageUpID = 30028;
    unsigned short m_nPageDownID = 30027;
    unsigned short m_nListGroupID = 30029;
    unsigned short m_nListAreaID = 30032;
    unsigned short m_nRowTemplateID = 30031;
    unsigned short m_nRowLayoutGroupID = 0;
    unsigned short m_nButtonGroupID = 30026;

private:
    // Loads the list area and makes the list box its child scene, rows laid out from layoutFile.
    void BuildListArea(CUIView* view, CGFile* file, CGFile* layoutFile);
    void BuildButtonView(CUIView* view, CGFile* file);
    // Stores the view and takes its title text.
    void TakeView(CUIView* view);

    CNUIList* m_pListBox = nullptr;
    int m_bDynamic = 0;
    CUIView* m_pButtonView = nullptr;
    SResultPageTexts m_Texts;
    CUIView* m_pView = nullptr;
    CUIBase* m_pPageUpButton = nullptr;
    CUIBase* m_pPageDownButton = nullptr;
};
