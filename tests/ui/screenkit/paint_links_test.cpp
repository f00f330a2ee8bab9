// The link records: which installed link function each kind of record calls when it is made, at
// which address, and that a record without functions stays empty.
#include "ui/screenkit/paint_links.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Calls = std::vector<std::pair<char, void*>>;
// The link functions are plain function pointers without user data, so their log has to be global;
// the pair holds which function ran and the address it got.
Calls g_calls;

void LinkStatus(void* record) {
    g_calls.emplace_back('s', record);
}
void LinkPaint(void* record) {
    g_calls.emplace_back('p', record);
}
void LinkMapData(void* record) {
    g_calls.emplace_back('d', record);
}
void LinkMapPaint(void* record) {
    g_calls.emplace_back('m', record);
}

class PaintLinks : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before the functions go in, and TearDown takes them out again: the log and the
        // installed functions are shared by the whole program and would carry over into the next
        // test.
        g_calls.clear();
        SetLinkFunctions(LinkStatus, LinkPaint, LinkMapData, LinkMapPaint);
    }
    void TearDown() override { SetLinkFunctions(nullptr, nullptr, nullptr, nullptr); }
};

TEST_F(PaintLinks, EachRecordCallsItsOwnLinkFunctionsAtItsOwnAddress) {
    auto status = std::make_unique<CStatusLink>();
    auto paint = std::make_unique<CPaintLink>();
    auto mapData = std::make_unique<CMapDataLink>();
    auto mapPaint = std::make_unique<CMapPaintLink>();
    CPaintLink* mapPaintAsPaint = mapPaint.get();
    CMapDataLink* mapPaintAsData = mapPaint.get();
    // CPaintLink and CMapDataLink are both bases of CMapPaintLink, and converting the pointer can
    // shift the address. The check makes sure that the data base lies off the object's start;
    // otherwise a function given the wrong address would go unnoticed.
    ASSERT_NE(static_cast<void*>(mapPaintAsData), static_cast<void*>(mapPaint.get()));
    // The last three entries come from one object: bases are built before the derived part, so
    // paint and data links run ahead of the map-paint one.
    EXPECT_EQ(g_calls, (Calls{{'s', status.get()},
                              {'p', paint.get()},
                              {'d', mapData.get()},
                              {'p', mapPaintAsPaint},
                              {'d', mapPaintAsData},
                              {'m', mapPaint.get()}}));

    g_calls.clear();
    mapPaint->LinkMapPaint();
    EXPECT_EQ(g_calls, (Calls{{'m', mapPaint.get()}})) << "relinking calls the map-paint function only";
}

TEST(PaintLinksWithoutFunctions, EveryFieldStaysEmpty) {
    SetLinkFunctions(nullptr, nullptr, nullptr, nullptr);
    CStatusLink status;
    CMapPaintLink link;
    // Relinking and the bitmap update must cope with no functions installed, and leave the
    // pointers null.
    link.LinkMapPaint();
    link.UpdateBitmap();
    EXPECT_EQ(status.m_pNaviDeviceStatus, nullptr);
    const void* fields[] = {
        link.m_pLabelGDIRes,   link.m_pSecondGDIRes, link.m_pMapEngine,        link.m_pZoomCtrl,
        link.m_pCfgOption,     link.m_pConfig,       link.m_pCfgGPS,           link.m_pCfgRouteOption,
        link.m_pCfgRuntime,    link.m_pRouteCtrl,    link.m_pTrackLogCtrl,     link.m_pNaviCtrlData,
        link.m_pMyPOICtrl,     link.m_pRectLmtCtrl,  link.m_pLineIntersection, link.m_pPolyTextures,
        link.m_pAniPOIBitmaps, link.m_pRampBitmap,   link.m_p3DLMDBManager,    link.m_pNaviState};
    for (const void* field : fields) {
        EXPECT_EQ(field, nullptr);
    }
}

}  // namespace
