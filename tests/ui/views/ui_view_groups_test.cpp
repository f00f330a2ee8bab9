// A screen's controls loaded from a package built with the test writer into views: the controls
// by object kind, button labels, skip lists, the shared group cache and its budget, finding and
// walking controls across groups, and the view's own hit box.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/ui/ui_package_files.h"
#include "ui/packages/package_file_read.h"
#include "ui/controls/ui_animation.h"
#include "ui/controls/ui_button.h"
#include "ui/packages/ui_file.h"
#include "ui/controls/ui_text.h"
#include "ui/views/ui_view.h"

namespace {

using fixtures::PackageGroup;
using fixtures::PackageObject;
using fixtures::PackageUIFile;
using ui_packages::FileSystemScope;
using ui_packages::Object;
using ui_packages::PackageFile;

constexpr unsigned short kScreenID = 7;

using Screen = ui_packages::AnnouncingScreen;

// UI file 7: a picture, an animation, a button with its label, a named rectangle and a text.
PackageUIFile ScreenFile(unsigned short labelID = 11) {
    return PackageUIFile{
        kScreenID,
        "screen",
        {Object(1, 1, 10, 20, 30, 30), Object(11, 2, 50, 20, 30, 30, "\\n2 \\i500 \\s100"),
         Object(21, 10, 100, 40, 60, 30), Object(111, labelID, 110, 50, 40, 12, "\\H14 \\W700 \\c255,0,0"),
         Object(1001, 20, 0, 0, 200, 100), Object(1011, 21, 5, 80, 100, 20, "\\H18 \\a1")}};
}

// Object id 1 occurs in both UI files, so a lookup by id alone is ambiguous once a view shows both
// groups.
PackageGroup Package(PackageUIFile file = ScreenFile()) {
    return PackageGroup{1, "pkg", {std::move(file), PackageUIFile{8, "panel", {Object(1, 1, 0, 0, 10, 10)}}}};
}

// The view itself holds the position of the walk, so a second walk over the same view must not
// start inside this one.
std::vector<int> IdsInDrawingOrder(CUIView& view) {
    std::vector<int> ids;
    for (CUIBase* control = view.StartGetHeadUI(); control; control = view.GetNextUI()) {
        ids.push_back(control->GetID());
    }
    return ids;
}

TEST(ViewLoading, APackageScreenBecomesControlsByKindFirstObjectOnTop) {
    FileSystemScope fileSystem;
    // The package file is opened with and without its cached flag, and both ways must give the
    // same controls.
    for (bool cached : {false, true}) {
        PackageFile file(Package(), cached);
        Screen view;
        CUIGroupData* group = view.LoadUIResource(file.File(), kScreenID, 0, 1, nullptr, 0);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetID(), kScreenID);
        EXPECT_GT(group->GetDataSize(), 0);
        // Controls are announced in the order of the objects in the file but listed for drawing
        // the other way round. Object 1 is drawn last and so lies on top.
        EXPECT_EQ(view.announced, (std::vector<int>{1, 2, 10, 20, 21}));  // not the label
        EXPECT_EQ(IdsInDrawingOrder(view), (std::vector<int>{21, 20, 10, 2, 1}));
        struct Expect {
            unsigned short id;
            EUIObjectType type;
            int x, y, visible, enabled;
        } expected[] = {
            {1, UI_OBJECT_PICTURE, 10, 20, 1, 1},  {2, UI_OBJECT_ANIMATION, 50, 20, 1, 0},
            {10, UI_OBJECT_BUTTON, 100, 40, 1, 1}, {20, UI_OBJECT_RECTANGLE, 0, 0, 0, 0},
            {21, UI_OBJECT_TEXT, 5, 80, 1, 0},
        };
        for (const Expect& e : expected) {
            CUIBase* control = view.Find(e.id);
            ASSERT_NE(control, nullptr) << e.id;
            EXPECT_EQ(control->GetType(), e.type) << e.id;
            EXPECT_EQ(control->GetX(), e.x) << e.id;
            EXPECT_EQ(control->GetY(), e.y) << e.id;
            EXPECT_EQ(control->GetVisible(), e.visible) << e.id;
            EXPECT_EQ(control->GetEnabled(), e.enabled) << e.id;
            EXPECT_EQ(control->GetViewOwner(), &view) << e.id;
        }
        EXPECT_EQ(view.GetObject(5, 5, UI_OBJECT_PLAIN_PICTURE), nullptr);  // the rectangle is never hit
        // This point lies in the rectangle as well as in picture 1, and the picture is what is
        // found.
        EXPECT_EQ(view.GetObject(15, 25, UI_OBJECT_PLAIN_PICTURE), view.Find(1));
        auto* animation = static_cast<CUIAnimation*>(view.Find(2));
        // The gap comes from "\\s100", read as thousandths of a second; "\\i500" does not change
        // it.
        EXPECT_FLOAT_EQ(animation->GetFrameGap(), 0.1f);
        auto* text = static_cast<CUIText*>(view.Find(21));
        EXPECT_EQ(text->Font().GetHeight(), 18);
        EXPECT_EQ(text->GetFormat(), 1u);
        view.SetPoint(100, 50);  // controls follow by their offsets in the file
        // The view's corner is added to the object's place in the file: 100 + 100 = 200 and 50 +
        // 40 = 90.
        EXPECT_EQ(view.Find(10)->GetX(), 200);
        EXPECT_EQ(view.Find(10)->GetY(), 90);
    }
}

// The label's id must be the button's id plus one. With button 10, label 11 becomes the caption,
// 12 leaves a gap, and 10 repeats the button's own id; in the last two cases the button has no
// caption.
TEST(ViewLoading, ALabelBecomesTheCaptionOfTheButtonRightBeforeItInIdOrder) {
    struct Case {
        unsigned short labelID;
        bool captioned;
    } cases[] = {{11, true}, {12, false}, {10, false}};
    for (const Case& c : cases) {
        PackageFile file(Package(ScreenFile(c.labelID)));
        Screen view;
        ASSERT_NE(view.LoadUIResource(file.File(), kScreenID, 0, 1, nullptr, 0), nullptr);
        auto* button = static_cast<CUIButton*>(view.Find(10));
        CUIText* caption = button->GetCaption();
        // A wrong answer stops the test here, so past the check below the caption is known to
        // exist.
        ASSERT_EQ(caption != nullptr, c.captioned) << c.labelID;
        if (!caption) {
            continue;
        }
        EXPECT_EQ(caption->GetX(), 110);
        EXPECT_EQ(caption->GetY(), 50);
        EXPECT_EQ(caption->GetWidth(), 40);
        EXPECT_EQ(caption->GetHeight(), 12);
        EXPECT_EQ(caption->GetID(), 11);
        EXPECT_EQ(caption->Font().GetHeight(), 14);
        EXPECT_EQ(caption->Font().GetWeight(), 700);
        // Red is the lowest byte of the colour, so "\\c255,0,0" reads back as 0xFF.
        EXPECT_EQ(caption->Font().GetColor(), 0xFFu);
        EXPECT_EQ(button->GetCaptionPlacement(), CUIButton::kCaptionAtOffset);
        view.SetPoint(30, 5);  // the caption keeps its place against the button
        // The caption lies (10, 10) from its button in the file. The button moves to (130, 45), so
        // the caption is expected at (140, 55).
        EXPECT_EQ(button->GetCaption()->GetX(), 140);
        EXPECT_EQ(button->GetCaption()->GetY(), 55);
    }
}

TEST(ViewLoading, SkippedObjectsMakeNoControlAlsoWhenTheyAreLabels) {
    PackageFile file(Package());
    Screen view;
    int skip[] = {2, 11, 21};
    ASSERT_NE(view.LoadUIResource(file.File(), kScreenID, 0, 1, skip, 2), nullptr);  // 21 is past the count
    EXPECT_EQ(view.Find(2), nullptr);
    // Leaving out label 11 leaves the button in place, just without a caption.
    EXPECT_EQ(static_cast<CUIButton*>(view.Find(10))->GetCaption(), nullptr);
    EXPECT_NE(view.Find(21), nullptr);
}

TEST(ViewLoading, WithoutAViewControlsHaveNoOwnerAndFileCoordinates) {
    PackageFile file(Package());
    // No view takes this group over, so the test owns the reference it starts with and gives it
    // back at the end. Loading straight into a group returns 1 or 0, where the view's call returns
    // the group or null.
    CUIGroupData* group = new CUIGroupData();
    ASSERT_EQ(group->LoadUIResource(file.File(), kScreenID, nullptr, 1, nullptr, 0), 1);
    CUIBase* button = group->FindID(10);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetSceneOwner(), nullptr);
    EXPECT_EQ(button->GetX(), 100);
    EXPECT_EQ(group->Find(UI_OBJECT_TEXT)->GetID(), 21);
    // The package has no UI file 99. The failed load leaves the group valid, and it still has to
    // be released.
    EXPECT_EQ(group->LoadUIResource(file.File(), 99, nullptr, 1, nullptr, 0), 0);
    group->Release();
}

TEST(ViewLoading, WhatIsMissingAddsNoGroup) {
    PackageFile file(Package(PackageUIFile{kScreenID, "empty", {}}));
    Screen view;
    fixtures::WideText nowhere("/nonexistent/package.psu");
    EXPECT_EQ(view.LoadUIResource(file.File(), 99, 0, 1, nullptr, 0), nullptr);
    EXPECT_EQ(view.LoadUIResource(file.File(), kScreenID, 0, 1, nullptr, 0), nullptr);  // no objects
    // The casts select the overload: a bare nullptr would fit both the file pointer and the path.
    EXPECT_EQ(view.LoadUIResource(static_cast<CGFile*>(nullptr), 8, 0, 1, nullptr, 0), nullptr);
    EXPECT_EQ(view.LoadUIResource(static_cast<unsigned short*>(nowhere), 8, 0, 1, nullptr, 0), nullptr);
    // None of the failed loads above may leave an empty group behind in the view.
    EXPECT_EQ(view.GetGroups().GetHead(), nullptr);
    EXPECT_EQ(view.StartGetHeadUI(), nullptr);
    // The same path overload succeeds with a real package, so the failure above comes from the
    // missing file.
    EXPECT_NE(view.LoadUIResource(file.Path(), 8, 0, 1, nullptr, 0), nullptr);
    EXPECT_NE(view.FindGroup(8), nullptr);
}

// The shared cache is process-wide: each test leaves it empty with budget 0.
class ViewCache : public ::testing::Test {
protected:
    // The views are locals of the test body and are gone by now, so their references are already
    // back when the cache is emptied.
    void TearDown() override {
        CUIView::m_UIGroupManager.ReleaseAll();
        CUIView::m_UIGroupManager.SetBudget(0);
    }
    PackageFile m_file{Package()};
};

// Relies on the budget of 0 that the fixture leaves behind. Each load then reads the package
// again, and the one reference belongs to the view.
TEST_F(ViewCache, WithoutABudgetEveryViewReadsItsOwnGroup) {
    Screen a, b;
    CUIGroupData* first = a.LoadUIResource(m_file.File(), kScreenID, 0, 1, nullptr, 0);
    CUIGroupData* second = b.LoadUIResource(m_file.File(), kScreenID, 0, 1, nullptr, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetRefCount(), 1);
    EXPECT_EQ(CUIView::m_UIGroupManager.FindUIResource(kScreenID), nullptr);
}

TEST_F(ViewCache, WithABudgetViewsShareOneGroupThatOutlivesThem) {
    CUIView::m_UIGroupManager.SetBudget(1 << 20);
    CUIGroupData* shared = nullptr;
    {
        // The inner scope ends both views before the cache is examined, which takes the count from
        // 3 back to 1.
        Screen a, b;
        shared = a.LoadUIResource(m_file.File(), kScreenID, 0, 1, nullptr, 0);
        ASSERT_NE(shared, nullptr);
        EXPECT_EQ(shared->GetRefCount(), 2);  // the view and the cache
        EXPECT_EQ(b.LoadUIResource(m_file.File(), kScreenID, 0, 1, nullptr, 0), shared);
        EXPECT_EQ(shared->GetRefCount(), 3);
        EXPECT_EQ(b.announced,
                  (std::vector<int>{21, 20, 10, 2, 1}));  // announced to the new view in list order
        // Loading a group the view already shows returns it again without a further reference;
        // otherwise the count would become 4 here.
        EXPECT_EQ(b.LoadUIResource(m_file.File(), kScreenID, 0, 1, nullptr, 0), shared);  // already shown
        EXPECT_EQ(shared->GetRefCount(), 3);
    }
    EXPECT_EQ(CUIView::m_UIGroupManager.FindUIResource(kScreenID), shared);
    // The one reference left is the cache's own, which is what makes the group unused.
    EXPECT_EQ(shared->GetRefCount(), 1);
    // This drops the last reference, so the pointer kept in shared must not be followed from here
    // on; the check below only asks the cache.
    CUIView::m_UIGroupManager.ReleaseNoUsed();
    EXPECT_EQ(CUIView::m_UIGroupManager.FindUIResource(kScreenID), nullptr);
}

TEST_F(ViewCache, AReloadingViewReadsAFreshGroupAndGivesTheCachedReferenceBack) {
    CUIView::m_UIGroupManager.SetBudget(1 << 20);
    Screen a, b;
    CUIGroupData* cached = a.LoadUIResource(m_file.File(), kScreenID, 0, 1, nullptr, 0);
    b.SetReloadResource(1);
    CUIGroupData* fresh = b.LoadUIResource(m_file.File(), kScreenID, 0, 1, nullptr, 0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, cached);
    // The two references are those of view a and of the cache. A count of 3 would mean that the
    // reloading view had kept the cached group as well as its fresh one.
    EXPECT_EQ(cached->GetRefCount(), 2);
    // A reloading view also gets null for a UI file the package lacks.
    EXPECT_EQ(b.LoadUIResource(m_file.File(), 99, 0, 1, nullptr, 0), nullptr);
}

TEST_F(ViewCache, LoadingDropsUnusedGroupsThatWouldPassTheBudget) {
    CUIView::m_UIGroupManager.SetBudget(1 << 20);
    {
        Screen a;
        // When this view ends, group 8 stays in the cache with nobody using it, which makes it a
        // candidate for dropping.
        a.LoadUIResource(m_file.File(), 8, 0, 1, nullptr, 0);
    }
    ASSERT_NE(CUIView::m_UIGroupManager.FindUIResource(8), nullptr);
    // The budget is set to exactly what the cache holds now, and that is group 8 alone. There is
    // no room for a second group beside it, so the next load has to push it out.
    CUIView::m_UIGroupManager.SetBudget(CUIView::m_UIGroupManager.GetDataSize());
    Screen b;
    b.LoadUIResource(m_file.File(), kScreenID, 0, 1, nullptr, 0);
    EXPECT_EQ(CUIView::m_UIGroupManager.FindUIResource(8), nullptr);
    EXPECT_NE(CUIView::m_UIGroupManager.FindUIResource(kScreenID), nullptr);
}

TEST(ViewGroups, FindingAndWalkingSpanTheGroupsAndSkipEmptyOnes) {
    PackageFile file(Package());
    Screen view;
    view.LoadUIResource(file.File(), kScreenID, 0, 1, nullptr, 0);
    // An empty group between two filled ones: a walk that stopped at the first group without
    // controls would miss the rest.
    view.InsertGroup(new CUIGroupData());
    view.LoadUIResource(file.File(), 8, 0, 1, nullptr, 0);
    std::vector<int> backwards;
    for (CUIBase* control = view.StartGetTailUI(); control; control = view.GetPrevUI()) {
        backwards.push_back(control->GetID());
    }
    // The later group comes first from the tail. The first 1 belongs to group 8, and the other
    // five ids are group 7 in reverse drawing order.
    EXPECT_EQ(backwards, (std::vector<int>{1, 1, 2, 10, 20, 21}));
    // The group of the last control visited is still known after the walk has run out.
    EXPECT_EQ(view.GetIterGroup()->GetID(), kScreenID);
    EXPECT_EQ(view.Find(1, 8), view.FindGroup(8)->FindID(1));
    EXPECT_EQ(view.Find(10, 8), nullptr);   // that group lacks it
    EXPECT_EQ(view.Find(10, 55), nullptr);  // no such group
    EXPECT_EQ(view.Find(UI_OBJECT_TEXT)->GetID(), 21);
    CUIBase* button = view.Find(10);
    // Looking up a control in a group gives the control back only if it belongs to that group.
    EXPECT_EQ(view.Find(button, kScreenID), button);
    EXPECT_EQ(view.Find(button, 8), nullptr);
    CUIGroupData* screen = view.FindGroup(kScreenID);
    view.SetHoverObject(button);
    // Naming the wrong group returns null and leaves the button where it was, as the next call can
    // still take it out.
    EXPECT_EQ(view.Remove(button, view.FindGroup(8)), nullptr);
    // A removed control comes back to the caller and is in no group until it is inserted again.
    // The view also forgets it as the hover object, so no pointer to it stays behind.
    EXPECT_EQ(view.Remove(button, screen), button);
    EXPECT_EQ(view.GetHoverObject(), nullptr);
    EXPECT_NE(view.Insert(button, screen), nullptr);  // back at the head
    EXPECT_EQ(IdsInDrawingOrder(view)[0], 10);
    view.SetHoverObject(button);
    // Taking out a whole group clears the hover object too, as the button lies in it. The caller
    // now holds the group's reference, hence the Release below; the second call returns null
    // because the group has already left the view.
    EXPECT_EQ(view.RemoveGroup(screen), screen);
    EXPECT_EQ(view.GetHoverObject(), nullptr);
    EXPECT_EQ(view.RemoveGroup(screen), nullptr);
    screen->Release();
    view.DeleteAll();
    EXPECT_EQ(view.StartGetHeadUI(), nullptr);
}

TEST(ViewGroups, SizesAndCornerOfAUIFile) {
    PackageGroup package = Package();
    package.files[0].objects.push_back(Object(1001, 30, -4, 300, 10, 150));
    PackageFile file(package);
    CUIGroupSeeker seeker;
    // The order matters: attach the seeker to the package, move to the UI file, then read.
    // ReadUIFileAt gets no id and reads from where the seek left the file.
    ASSERT_EQ(AttachPackage(seeker, file.File()), true);
    ASSERT_EQ(SeekPackageUIFile(seeker, kScreenID, nullptr), true);
    CUIFile uiFile(1, 0);
    ASSERT_EQ(ReadUIFileAt(file.File(), uiFile), 1);
    int w = 0, h = 0, x = 0, y = 0;
    EXPECT_EQ(CUIView::GetMaxSize(w, h, &uiFile), 1);
    // Width and height are each the largest of any object, not the extent of the layout: 200 comes
    // from object 20 and 150 from object 30, whose y of 300 does not count.
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 150);
    EXPECT_EQ(CUIView::GetMainXY(x, y, &uiFile), 1);
    // The corner too is taken separately for x and y: -4 comes from object 30 and 0 from object
    // 20.
    EXPECT_EQ(x, -4);
    EXPECT_EQ(y, 0);
    CUIFile empty(1, 0);
    // A UI file without objects has neither a size nor a corner, and both calls report 0.
    EXPECT_EQ(CUIView::GetMaxSize(w, h, &empty), 0);
    EXPECT_EQ(CUIView::GetMainXY(x, y, &empty), 0);
}

TEST(ViewHitBox, AViewHitOnlyOnItsControlsIsNeverHitWithoutThem) {
    // The box starts at (10, 20) and is 100 by 50, so its far edges are x = 110 and y = 70. The
    // first two cases use the same inner point: without the whole-box setting a view that has no
    // controls is not hit there.
    struct Case {
        int wholeBox, x, y, hit;
    } cases[] = {
        {0, 50, 30, 0},  {1, 50, 30, 1},  {1, 110, 70, 1},  // both far edges belong to the box
        {1, 111, 70, 0}, {1, 110, 71, 0}, {1, 9, 20, 0},
    };
    for (const Case& c : cases) {
        Screen view;
        // The qualified call sets only the rectangle's own corner and bypasses any SetPoint of the
        // view.
        view.CRectBase::SetPoint(10, 20);
        view.SetWidth(100);
        view.SetHeight(50);
        view.SetHitWholeBox(c.wholeBox);
        EXPECT_EQ(view.HitTestBox(c.x, c.y), c.hit) << c.wholeBox << " " << c.x << "," << c.y;
        EXPECT_EQ(view.HitTest(c.x, c.y), c.hit) << c.wholeBox << " " << c.x << "," << c.y;
    }
}

TEST(ViewLoading, ObjectsAtTheEdgesOfTheCoordinateRangeStayInIt) {
    // With the view's corner and object 12 both at 2147483647, their sum does not fit an int. The
    // position must stop at the limit and not wrap to a negative number.
    const int32_t far = INT32_MAX;
    PackageFile file(
        Package(PackageUIFile{kScreenID,
                              "far",
                              {Object(1001, 10, far, -far, 20, 20), Object(1, 11, -far, far, 20, 20),
                               Object(1011, 12, far, far, 65535, 65535)}}));
    Screen view;
    ASSERT_NE(view.LoadUIResource(file.File(), kScreenID, 0, 1, nullptr, 0), nullptr);
    view.SetPoint(far, far);
    EXPECT_EQ(view.Find(12)->GetX(), INT32_MAX);
    CUIView::SFocusFrame frame{2, 255};
    view.SetExtraFocusEffect(UI_FOCUS_FRAME, &frame);
    // The focus goes to the text in the far corner, so Render runs with the frame effect on a
    // control at the limit of the range.
    view.SetFocusID(12);
    view.Render();                         // no back buffer: the controls draw nothing
    EXPECT_EQ(view.HitTest(far, far), 1);  // the text, disabled but hit when disabled
}

TEST(ViewGroups, ReleasingTheResourcesDropsTheGroups) {
    PackageFile file(Package());
    Screen view;
    CUIGroupData* group = view.LoadUIResource(file.File(), kScreenID, 0, 1, nullptr, 0);
    // The extra reference keeps the group alive past ReleaseRes, so its count can still be read.
    // The 1 found there is this reference, which shows that the view gave up its own.
    group->Share();
    view.InitRes();
    view.ReleaseRes();
    EXPECT_EQ(view.IsResReady(), 0);
    EXPECT_EQ(view.GetGroups().GetHead(), nullptr);
    EXPECT_EQ(group->GetRefCount(), 1);
    group->Release();
    // The view can load again after ReleaseRes. Group 8 is put in so that the next load, with its
    // third argument set, has something to clear.
    view.LoadUIResource(file.File(), 8, 0, 1, nullptr, 0);
    EXPECT_NE(view.LoadUIResource(file.File(), kScreenID, 1, 1, nullptr, 0), nullptr);  // clear first
    EXPECT_EQ(view.FindGroup(8), nullptr);
}

}  // namespace
