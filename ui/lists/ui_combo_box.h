#pragma once
// CNUIComboBox: a drop-down. Folded, it shows one face row (the preview row) and only the face is
// hit, through the combo tool; a tap on the face unfolds a setting list below the face (above it
// when there is no room below, else centred on the face's top or at the parent's top) and slides
// it into view, and the list tool takes over. Choosing a row copies its two texts to the face;
// releasing the pointer capture folds the list again.
#include "ui/lists/setting_list.h"
#include "ui/tools/ui_combo_box_tool.h"

class CNUIComboBox : public CNUISettingList {
public:
    static constexpr int kSceneID = 5003;
    static constexpr float kSlideTime = 0.3f;
    // The root scene's background colour while the list is open.
    static constexpr unsigned int kUnfoldedBackColor = 0x0A0A0A;
    // The id of the root scene whose background colour the combo box dims.
    static constexpr int kRootSceneID = 1;

    // Scene 5003, linked into the parent's children; folded, no selection, no dragging.
    explicit CNUIComboBox(CSceneBase* parent);
    ~CNUIComboBox() override;

    // Saves the root scene's background colour, then the list's own set-up.
    int InitScene() override;
    // Stops a running slide, folds, and hands the pointer back to the combo tool.
    void ReleaseCapture() override;
    // The face; while unfolded also the list.
    int Render() override;
    // The list's press, then the combo box comes in front of its siblings.
    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    int BeginRender() override { return CSceneBase::BeginRender(); }
    // The face's texts (fields 2 and 3) take the chosen row's, then the list selects the row.
    void OnSelectListItem(CNUIListItem* item, int index) override;

    // Places the scene and the face at (x, y).
    void SetPoint(int x, int y) override;
    using CSceneBase::SetPoint;
    // 1: opens the drop-down and slides the list into view; 0: folds it.
    void Unfold(int unfold);
    int IsUnfolded() const { return m_bUnfolded; }

    // The face from the group's objects group ID + 6 (background) and + 1 .. + 5 (fields), at
    // (0, 0) with the item size. 1; 0 (the face unchanged) when the group does not load.
    int LoadPreviewItem(CGFile* file, int groupID);
    // A face from the list's templates, at the field-4 template's position when there is one. 1.
    int LoadDefaultPreview();
    // A non-null row becomes the face (the combo box adds a reference; the old face is released).
    void AssignPreviewItem(CNUIListItem* item);
    void ReleasePreviewItem();
    CNUIListItem* GetPreviewItem() const { return m_pPreview; }

    // The position of the selected row in the row array, -1 when there is none.
    int GetSelIndex() const;
    // The face when it is hit at the screen point; else, while unfolded, the list's row there;
    // else null.
    CUIBase* GetObject(int x, int y) const;

private:
    // The rectangle the drop-down is anchored to: the face's, else the scene's own.
    tagRECT FaceRect() const;
    // Where the drop-down goes, in screen coordinates, and whether it opens above the face.
    struct Placement {
        tagRECT rect;
        bool upwards;
    };
    Placement PlaceDropDown(const tagRECT& face) const;
    static void SetRootBackColor(unsigned int colour);

    CNUIComboBoxTool m_obComboTool;
    CNUIListItem* m_pPreview = nullptr;
    int m_bUnfolded = 0;
    unsigned int m_crSavedRootBack = 0;
};
