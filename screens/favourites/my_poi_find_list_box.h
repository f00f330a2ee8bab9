#pragma once
// CNUIMyPOIFindListBox: the rows of the favourite-place list. A row shows the place's category
// icon (or its photo's thumbnail), the name (its first '|' field), the distance at the right and,
// at the right end, the pin mark of a pinned place and the keep mark of a place kept as a
// favourite (any place outside the recent categories). The rows read their places' records from
// the store as they are drawn.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "ui/lists/find_list_box.h"

struct S_MYPOISET;

class CNUIMyPOIFindListBox final : public CNUIFullDataFindListBox {
public:
    // The icon families and numbers the rows draw: the category icons of the favourite places in
    // the 32-pixel size, and the marks.
    static constexpr unsigned char kIconSize = 32;
    static constexpr unsigned char kPinMark = 3;
    static constexpr unsigned char kKeepMark = 2;
    // Where a thumbnail is copied inside the icon part, and its side.
    static constexpr int kThumbnailX = 5;
    static constexpr int kThumbnailY = 3;
    static constexpr int kThumbnailSide = 32;

    explicit CNUIMyPOIFindListBox(CSceneBase* parent) : CNUIFullDataFindListBox(parent) {}

    // The elements the rows show (not owned; the list's row count bounds it).
    void SetMyPOIDataArray(S_MYPOISET* array) { m_pArray = array; }
    // With the flag set, rows measure their distance from the point instead of showing the
    // element's distance.
    void SetGPSData(int flag, tagPOINT point, uint16_t value);
    void OnItemDraw(CNUIListItem* item, int index) override;

private:
    S_MYPOISET* Element(int index) const;
    uint32_t DistanceOf(const S_MYPOISET& element) const;

    S_MYPOISET* m_pArray = nullptr;
    int m_bGPS = 0;
    tagPOINT m_ptGPS{0, 0};
    uint16_t m_nValue = 0;
};
