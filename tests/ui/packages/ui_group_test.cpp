// UI groups, the cache of whole groups under its budget, and dynamic packages whose objects load
// one at a time under theirs; packages built with the test writer.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/ui_package_files.h"
#include "ui/packages/ui_dy_group_manager.h"
#include "ui/packages/ui_group_manager.h"

namespace {

using fixtures::PackageGroup;
using fixtures::PackageUIFile;
using ui_packages::FileSystemScope;
using ui_packages::Object;
using ui_packages::PackageFile;

// A group of count plain controls with ids 1.., holding one reference to each; every control
// also keeps a reference of the test's, so it can be inspected after the group let it go.
struct Held {
    // The group starts with one reference, which belongs to the test. Held never releases it, so
    // each test must either release the group itself or hand that reference to a cache.
    CUIGroupData* group = new CUIGroupData();
    std::vector<CUIBase*> controls;
    explicit Held(int count) {
        for (int i = 0; i < count; ++i) {
            auto* control = new CUIBase(UI_OBJECT_BUTTON);
            control->SetID(static_cast<unsigned short>(i + 1));
            // Share adds the reference the group will give back later. The one from new stays with
            // the controls vector, so each control starts out with a count of 2.
            group->GetObjects().AddTail(control->Share());
            controls.push_back(control);
        }
    }
    // Gives back only the test's own references to the controls. It does not touch the group
    // pointer, which may already be dangling by then.
    ~Held() {
        for (CUIBase* control : controls) {
            control->Release();
        }
    }
};

// The group's count goes 1, 2, 1 and then 0. Only the last step may reach the controls, whose
// counts fall from 2 to 1, the reference Held still keeps.
TEST(UIGroup, TheLastReleaseLetsGoOfEveryControl) {
    Held held(2);
    held.group->Share();
    held.group->Release();
    EXPECT_EQ(held.group->GetRefCount(), 1);
    EXPECT_EQ(held.controls[0]->GetRefCount(), 2);
    held.group->Release();
    EXPECT_EQ(held.controls[0]->GetRefCount(), 1);
    EXPECT_EQ(held.controls[1]->GetRefCount(), 1);
}

TEST(UIGroup, VisibilityChangesOnlyWhenItDiffersButEnablingAlwaysReachesTheControls) {
    Held held(1);
    CUIBase* control = held.controls[0];
    control->SetVisible(0);  // out of step with the group's stored 1
    // The group compares with its own stored value, not with the control's. Being asked for 1
    // while it already stores 1, it leaves the control hidden.
    held.group->SetVisible(1);
    EXPECT_EQ(control->GetVisible(), 0);
    // Passing through 0 makes the following call a real change, so this time the 1 is handed on to
    // the control.
    held.group->SetVisible(0);
    held.group->SetVisible(1);
    EXPECT_EQ(control->GetVisible(), 1);
    // Clears both flags on the control behind the group's back. SetEnable(1) has no check for an
    // unchanged value, so it repairs both of them, the hit flag included.
    control->SetEnabled(0, 0);
    held.group->SetEnable(1);
    EXPECT_EQ(control->GetEnabled(), 1);
    EXPECT_EQ(control->GetHitWhenDisabled(), 1);
    held.group->Release();
}

TEST(UIGroupManager, DropsOnlyGroupsNoViewUsesAndAlwaysTakesTheNewOne) {
    struct Case {
        int budget, newSize;
        bool inUseKept, unusedKept;
    } cases[] = {
        {1000, 100, true, true},   // within the budget: nothing is dropped
        {1000, 800, true, false},  // over it: the unused group goes, the shown one stays
        {400, 0, true, true},      // reaching the budget is not passing it
        {400, 1, true, false},
    };
    // Two groups of 200 are cached before the new one arrives. With a budget of 1000, adding 100
    // gives 500 and nothing goes, while adding 800 gives 1200, so the unused group is dropped.
    // With a budget of 400, adding 0 lands exactly on the limit, and adding 1 makes 401 and passes
    // it.
    for (const Case& c : cases) {
        CUIGroupManager cache;
        cache.SetBudget(c.budget);
        Held inUse(1), unused(1);
        inUse.group->SetID(1);
        inUse.group->SetDataSize(200);
        unused.group->SetID(2);
        unused.group->SetDataSize(200);
        cache.Insert(inUse.group->Share());  // a view keeps its reference
        // The cache gets the only reference to this group, which is what marks it as unused. It
        // may be freed by the next Insert, so unused.group must not be followed after that.
        cache.Insert(unused.group);
        auto* fresh = new CUIGroupData();
        fresh->SetID(3);
        fresh->SetDataSize(c.newSize);
        EXPECT_EQ(cache.Insert(fresh), fresh);
        EXPECT_EQ(cache.FindUIResource(1) != nullptr, c.inUseKept) << c.budget << " " << c.newSize;
        EXPECT_EQ(cache.FindUIResource(2) != nullptr, c.unusedKept) << c.budget << " " << c.newSize;
        EXPECT_EQ(cache.FindUIResource(3), fresh);
        // Drops the references the cache still holds. The group in use is left with the view's
        // single reference, which the test then releases so that its control is let go too.
        cache.ReleaseAll();
        EXPECT_EQ(inUse.group->GetRefCount(), 1);
        inUse.group->Release();
    }
}

TEST(UIGroupManager, PreloadsEveryUIFileThatMakesControls) {
    PackageGroup package{1,
                         "pkg",
                         {PackageUIFile{10, "a", {Object(1, 11, 0, 0, 4, 4)}}, PackageUIFile{20, "empty", {}},
                          PackageUIFile{30, "b", {Object(1011, 31, 5, 5, 40, 10)}}}};
    FileSystemScope fileSystem;
    for (bool cached : {false, true}) {
        PackageFile file(package, cached);
        CUIGroupManager cache;
        // A budget of 1048576 is far above what these few small controls need, so a missing group
        // cannot be blamed on the budget.
        cache.SetBudget(1 << 20);
        ASSERT_EQ(cache.OpenUIFile(file.File(), 1), 1);
        EXPECT_NE(cache.FindUIResource(10), nullptr);
        // UI file 20 has no objects and so makes no controls, and no group is cached for it.
        EXPECT_EQ(cache.FindUIResource(20), nullptr);
        EXPECT_EQ(cache.FindID(31)->GetType(), UI_OBJECT_TEXT);
        // Preloaded controls belong to no scene yet, so the owner has to be null.
        EXPECT_EQ(cache.FindID(31)->GetSceneOwner(), nullptr);
        EXPECT_GT(cache.GetDataSize(), 0);
        // Remove takes the group out of the cache without releasing it. The cache's reference
        // passes to the caller, who must release it.
        CUIGroupData* removed = cache.Remove(10);
        ASSERT_NE(removed, nullptr);
        EXPECT_EQ(cache.FindUIResource(10), nullptr);
        removed->Release();
    }
    CUIGroupManager cache;
    EXPECT_EQ(cache.OpenUIFile(nullptr, 0), 0);
}

// A dynamic package: UI file 100 with pictures 101, 105 and 109 (each about 1 KB in the package)
// and a scroll-bar part that makes no control.
PackageGroup DynamicPackage() {
    // The part of kind 34 has to stay third, because the ForceLoadAll test erases the object at
    // begin() + 2.
    return PackageGroup{1,
                        "dyn",
                        {PackageUIFile{100,
                                       "icons",
                                       {Object(1, 101, 0, 0, 8, 8), Object(1, 105, 0, 0, 8, 8),
                                        Object(34, 107, 0, 0, 8, 8), Object(1, 109, 0, 0, 8, 8)}}}};
}

TEST(UIDynamicGroup, LoadsObjectsOnDemandAndOnlyFromAPackageThatHasThem) {
    PackageFile file(DynamicPackage());
    PackageGroup other = DynamicPackage();
    other.files[0].id = 200;
    other.files[0].objects = {Object(1, 201, 0, 0, 8, 8)};
    PackageFile otherFile(other);
    CUIDyGroupManager manager;
    auto* icons = new CUIDyGroupObject();
    auto* others = new CUIDyGroupObject();
    ASSERT_EQ(icons->OpenUIResource(file.File(), 100, 0), 1);
    ASSERT_EQ(others->OpenUIResource(otherFile.File(), 200, 0), 1);
    // Neither object is deleted by the test: the manager owns them from here on, so they must not
    // be used after DeleteAll.
    manager.Insert(icons);
    manager.Insert(others);  // newest first
    // The last argument decides whether a miss may load the object. With 0 only objects already
    // loaded are found, so 105 is missing until the next call loads it. A second argument of -1
    // searches every UI file.
    EXPECT_EQ(manager.FindID(105, -1, 0), nullptr);
    CUIBase* loaded = manager.FindID(105, -1, 1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetType(), UI_OBJECT_PICTURE);
    EXPECT_EQ(manager.FindID(105, -1, 0), loaded);
    // Picture 105 is already loaded, but from UI file 100. Naming UI file 200 limits the search to
    // a package that does not have it.
    EXPECT_EQ(manager.FindID(105, 200, 1), nullptr);
    EXPECT_EQ(manager.FindID(107, 100, 1), nullptr);  // a part makes no control
    EXPECT_EQ(manager.FindID(106, 100, 1), nullptr);
    EXPECT_EQ(manager.FindID(201, 999, 1), nullptr);
    // Only picture 105 was loaded, and it lives in icons. The failed searches must not have added
    // anything to the total.
    EXPECT_EQ(manager.GetDataSize(), icons->GetDataSize());
    manager.DeleteAll();
    EXPECT_EQ(manager.GetDataSize(), 0);
    EXPECT_EQ(manager.FindID(105, -1, 0), nullptr);
}

TEST(UIDynamicGroup, DropsEveryLoadedObjectBeforeOneThatWouldPassTheBudget) {
    FileSystemScope fileSystem;
    PackageFile file(DynamicPackage(), true);
    CUIDyGroupObject icons;
    ASSERT_EQ(icons.OpenUIResource(file.File(), 100, 0), 1);
    ASSERT_NE(icons.FindID(101), nullptr);
    // All three pictures are 8 by 8, so the size after the first load serves as the unit for the
    // budget. Two units are allowed. The third picture would make three, so both loaded ones go
    // first and a single unit remains.
    const int oneObject = icons.GetDataSize();
    icons.SetObjectBudget(2 * oneObject);
    ASSERT_NE(icons.FindID(105), nullptr);
    // TestFindID only looks, whereas FindID loads on a miss. Checking with FindID here would load
    // the object again and hide that it had been dropped.
    EXPECT_NE(icons.TestFindID(101), nullptr);  // two fit exactly
    ASSERT_NE(icons.FindID(109), nullptr);
    EXPECT_EQ(icons.TestFindID(101), nullptr);
    EXPECT_EQ(icons.TestFindID(105), nullptr);
    EXPECT_EQ(icons.GetDataSize(), oneObject);
}

TEST(UIDynamicGroup, ForceLoadAllLoadsEveryObjectOfTheUIFile) {
    PackageGroup package = DynamicPackage();
    package.files[0].objects.erase(package.files[0].objects.begin() + 2);  // 101, 105, 109
    PackageFile file(package);
    CUIDyGroupObject icons;
    ASSERT_EQ(icons.OpenUIResource(file.File(), 100, 0), 1);
    // Nothing has been asked for by id before this call, and the loop below uses TestFindID, which
    // does not load. Every object found was therefore loaded by ForceLoadAll.
    icons.ForceLoadAll();
    for (unsigned short id : {101, 105, 109}) {
        EXPECT_NE(icons.TestFindID(id), nullptr) << id;
    }
}

TEST(UIDynamicGroup, OpeningFailsCleanlyForAMissingUIFileOrPackage) {
    FileSystemScope fileSystem;
    PackageFile file(DynamicPackage());
    struct Case {
        unsigned short id;
        int mapped;
        bool realPath;
        int opened;
    } cases[] = {{100, 0, true, 1}, {100, 1, true, 1},  {55, 0, true, 0},
                 {55, 1, true, 0},  {100, 0, false, 0}, {100, 1, false, 0}};
    // Each situation runs with the mapped flag off and on: a good id, an id the package lacks, and
    // a path that does not exist. A failed open must leave the id at 0 and nothing to load on
    // demand.
    for (const Case& c : cases) {
        CUIDyGroupObject icons;
        fixtures::WideText missing("/nonexistent/package.psu");
        EXPECT_EQ(icons.OpenUIResource(c.realPath ? file.Path() : static_cast<unsigned short*>(missing), c.id,
                                       c.mapped),
                  c.opened)
            << c.id << " " << c.mapped;
        EXPECT_EQ(icons.GetID(), c.opened ? 100 : 0);
        EXPECT_EQ(icons.FindID(101) != nullptr, c.opened == 1);
    }
    CUIDyGroupObject icons;  // an owned package opened again stays open
    auto* owned = new CGFile(file.Path(), GFILE_READ | GFILE_BINARY);
    // The final 1 hands the file over, so the test never deletes it. Opening the same pointer
    // again must not close the file first, or the second open and the later load of 105 would use
    // a deleted object.
    ASSERT_EQ(icons.OpenUIResource(owned, 100, 1), 1);
    ASSERT_EQ(icons.OpenUIResource(owned, 100, 1), 1);
    EXPECT_NE(icons.FindID(105), nullptr);
}

}  // namespace
