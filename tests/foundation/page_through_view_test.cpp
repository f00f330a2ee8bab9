/*
 * Moves a CPageThroughView through partly filled, empty and unpaged lists and checks the page it
 * lands on. Init comes first, as the page count follows from its two numbers. Pages count from 0,
 * PageUp goes to the next higher page and PageDown to the next lower, and these moves return 1
 * only when the page changed.
 */
#include "foundation/page_through_view.h"

#include <gtest/gtest.h>

namespace {

TEST(Pager, PagesOfAPartlyFilledList) {
    CPageThroughView pager;
    pager.Init(25, 10);
    EXPECT_EQ(pager.m_pageCount, 3);
    EXPECT_EQ(pager.IsStartPage(), 1);
    EXPECT_EQ(pager.GetItemCountShowing(), 10);
    EXPECT_EQ(pager.PageDown(), 0) << "already on the first page";
    EXPECT_EQ(pager.PageUp(), 1);
    EXPECT_EQ(pager.PageBottomMost(), 1);
    EXPECT_EQ(pager.m_page, 2);
    EXPECT_EQ(pager.IsEndPage(), 1);
    // Two full pages hold 20 of the 25 items, leaving 5 for page 2.
    EXPECT_EQ(pager.GetItemCountShowing(), 5);
    EXPECT_EQ(pager.PageUp(), 0) << "already on the last page";
    EXPECT_EQ(pager.PageBottomMost(), 0);
    EXPECT_EQ(pager.PageDown(), 1);
    EXPECT_EQ(pager.m_page, 1);
    EXPECT_EQ(pager.PageTopMost(), 1);
    EXPECT_EQ(pager.PageTopMost(), 0);
}

TEST(Pager, SettingThePage) {
    CPageThroughView pager;
    pager.Init(25, 10);
    struct Step {
        const char* name;
        void (CPageThroughView::*set)(unsigned short);
        unsigned short argument;
        unsigned short page;
    } steps[] = {
        {"page 1", &CPageThroughView::SetPage, 1, 1},
        {"page 3 does not exist", &CPageThroughView::SetPage, 3, 1},
        {"item 24 is on page 2", &CPageThroughView::SetPageByIndex, 24, 2},
        {"item 30 does not exist", &CPageThroughView::SetPageByIndex, 30, 2},
        {"item 9 is on page 0", &CPageThroughView::SetPageByIndex, 9, 0},
    };
    // The steps share one pager, so a refused step must leave the page set before it: item 30
    // would need page 3, past the last, and page 2 stays.
    for (const Step& step : steps) {
        (pager.*step.set)(step.argument);
        EXPECT_EQ(pager.m_page, step.page) << step.name;
    }
}

TEST(Pager, EmptyListsAndNoItemsPerPage) {
    struct Case {
        // With 0 items per page, 7 items still count as one page, though none are showing.
        unsigned short items, perPage, pages;
    } cases[] = {{0, 10, 0}, {7, 0, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
        CPageThroughView pager;
        pager.Init(c.items, c.perPage);
        EXPECT_EQ(pager.m_pageCount, c.pages) << c.items << "/" << c.perPage;
        EXPECT_EQ(pager.IsEndPage(), 1);
        EXPECT_EQ(pager.IsStartPage(), 1);
        EXPECT_EQ(pager.GetItemCountShowing(), 0);
        EXPECT_EQ(pager.PageUp(), 0);
        EXPECT_EQ(pager.PageTopMost(), 0);
        EXPECT_EQ(pager.PageBottomMost(), 0);
        pager.SetPageByIndex(3);
        EXPECT_EQ(pager.m_page, 0);
    }
}

}  // namespace
