#pragma once
// CUIMyPOIListLayer (scene 3069, find job 0x40080000): the categories of the favourite places,
// with their icons. The favourite-place editor opens it for the place it edits, which the My-POI
// browse file hands over (a stored place by its index, or a new place in the file's header): the
// place's category is checked, and a tapped row gives the place that category (the
// stored record rewritten, or the header's record for a new place) and goes back.
//
// Choosing home (7) or office (8) also leaves a note, a class static that the next screen which
// shows a place (the point-of-interest pop-up, the free browse screen, the toolbar, the
// favourite-place list) picks up to store its place as home or office. The notes are bytes, 0 at
// start; the screen that acts on one clears it. In the editor's flow the place has its category
// already, and the editor clears the notes when it opens again, so that no other screen stores
// a place of its own for them; a stored place made home or office here is stored through the
// store's own rule for those categories (the place that held the category before leaves it).
// Opened from any other screen (the settings), the list has no place to change and a tapped row
// only goes back.
#include <cstdint>

#include "app/stores/mypoi_record.h"
#include "screens/favourites/my_poi_choice_screen.h"

class CUIMyPOIListLayer final : public CMyPOIChoiceScreen {
public:
    static constexpr int kSceneID = 3069;
    static constexpr long kTitleString = 40582;
    static constexpr uint32_t kEditorJob = 0x40050000;

    // One category of the list.
    struct S_MYPOILAYERSET {
        uint32_t number;
        const tagMYPOI_LAYER* pLayer;
    };

    static unsigned char m_bIsHomeSelected;
    static unsigned char m_bIsOfficeSelected;
    // Clears both notes.
    static void ResetNotes();

    CUIMyPOIListLayer(CSceneBase* parent, int sceneID, int link);

    // Back goes back; a row is the choice of the list's selected row.
    int DoMouseLUpFunction(CUIBase* object) override;
    // The list anew: every category of the store with a name, in category order.
    void UpdateResult();
    // The place to change, when the editor opened the list: the store's place the My-POI browse
    // file names, else none (a new place in the header).
    void LoadMyPOI();
    // One row per category; the place's category checked.
    void ResetListData() override;
    // The row's category for the place, then back.
    void ListSelReturnCallback(int row) override;
    // Gives the place the category (see the class comment).
    void SaveMyPOI(unsigned char category);

    int GetLayerCount() const { return m_nLayerCount; }
    const S_MYPOILAYERSET* GetLayers() const { return m_Layers; }
    // The store's index of the place to change, -1 for a new place or none.
    int GetGoalIndex() const { return m_nGoalIndex; }
    bool IsForPlace() const { return m_bForPlace; }

protected:
    CNNUIListBox* CreateListBox() override;
    void PrepareChoices() override;

private:
    const tagMYPOI_INFO_Q3* Goal() const;
    void SaveStoredPlace(const tagMYPOI_INFO_Q3& goal, unsigned char category);
    static void SaveNewPlace(unsigned char category);

    S_MYPOILAYERSET m_Layers[kMyPOILayerCount] = {};
    int m_nLayerCount = 0;
    int m_nGoalIndex = -1;
    bool m_bForPlace = false;
};

// The rows of the category list: the category's icon and its name.
class CNUIMyPOITypeFindListBox final : public CMyPOIChoiceListBox {
public:
    explicit CNUIMyPOITypeFindListBox(CSceneBase* parent) : CMyPOIChoiceListBox(parent) {}

    // The categories the rows show (not owned; the list's row count bounds it).
    void SetMyPOITypeArray(const CUIMyPOIListLayer::S_MYPOILAYERSET* array) { m_pArray = array; }
    void OnItemDraw(CNUIListItem* item, int index) override;

private:
    const CUIMyPOIListLayer::S_MYPOILAYERSET* m_pArray = nullptr;
};
