// The candidate-area list through the Java host, opened as a caller would (with the address of an
// area, as a dialog of an owner) over the area result file of the Save folder: a missing or empty
// file gives no rows and back leaves the output alone; a tapped row of a file of five areas is
// the output; the rows name the map's city and town; golden pictures in both sizes, by day, by
// night and in English.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/search/find_function_app.h"
#include "screens/find/area_list_dialog.h"
#include "tests/screens/find/find_screen_test_kit.h"
#include "tests/screens/find/list_dialog_test_kit.h"
#include "tests/screens/find/result_files.h"
#include "ui/lists/list_control.h"
#include "ui/screenkit/drawer_services.h"

namespace {

using namespace screentest;

constexpr int kAreaListScene = 3077;
constexpr unsigned short kBack = 13271;
constexpr unsigned short kDrawerBack = 30002;

// The area file anew with the areas; none at all for a missing file.
void WriteAreaFile(const std::vector<SAdmArea>* areas) {
    const std::u16string path = ResultPath(FQ9_RESULT_AREAS);
    std::filesystem::remove(std::string(path.begin(), path.end()));
    if (!areas) {
        return;
    }
    CIQ9FindResultAreaJug file;
    file.Open(reinterpret_cast<const unsigned short*>(path.c_str()));
    file.CleanUp(1);
    if (!areas->empty()) {
        file.AppendData(areas->data(), static_cast<int>(areas->size()));
    }
    file.WriteHeader();
    file.CloseFile();
}

// Five towns of the map's city.
const std::vector<SAdmArea> kFiveAreas = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}};

class CandidateAreasTest : public FindScreenTest {
protected:
    void TearDown() override { DestroyScene(kAreaListScene); }
    CUIFindQ9AreaList* OpenList() {
        return OpenListDialog<CUIFindQ9AreaList>(*session, kAreaListScene, &output, nullptr, owner);
    }

    CRecordingOwner owner;
    SAdmArea output{77, 88};
};

// Edge case: an empty or missing area file gives an empty list; back ends with 0 and the output
// untouched.
TEST_F(CandidateAreasTest, AMissingOrEmptyFileGivesNoRowsAndBackLeavesTheOutput) {
    const std::vector<SAdmArea> none;
    struct SCase {
        const char* name;
        const std::vector<SAdmArea>* areas;
        bool drawerBack;
    };
    for (const SCase& c : {SCase{"missing", nullptr, false}, SCase{"empty", &none, true}}) {
        SCOPED_TRACE(c.name);
        WriteAreaFile(c.areas);
        owner.answers.clear();
        CUIFindQ9AreaList* dialog = OpenList();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(ObjectText(kAreaListScene, kTitleText), "选择地区");
        EXPECT_EQ(dialog->GetListBox()->GetCount(), 0);
        if (c.drawerBack) {
            ASSERT_TRUE(TapViewObject(session->Host(), *dialog->GetDrawerMenu(), kDrawerBack));
        } else {
            ASSERT_TRUE(TapObject(session->Host(), kAreaListScene, kBack));
        }
        ASSERT_EQ(owner.answers.size(), 1u);
        EXPECT_EQ(owner.answers[0], std::make_pair(kAreaListScene, 0u));
        EXPECT_FALSE(dialog->IsFileOpen()) << "the file is closed";
        EXPECT_EQ(output.city, 77);
        EXPECT_EQ(output.town, 88);
        session->Frame();
    }
}

// Edge case: tapping row 2 of a file of five areas writes that record's city and town to the
// output.
TEST_F(CandidateAreasTest, ATappedRowIsTheOutput) {
    WriteAreaFile(&kFiveAreas);
    CUIFindQ9AreaList* dialog = OpenList();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetRowCount(), 5);
    EXPECT_EQ(dialog->GetListBox()->GetCount(), 5);
    session->Frame();
    ASSERT_TRUE(TapListRow(session->Host(), *dialog->GetListBox(), 2));
    ASSERT_EQ(owner.answers.size(), 1u);
    EXPECT_EQ(owner.answers[0], std::make_pair(kAreaListScene, 1u));
    EXPECT_EQ(output.city, 0);
    EXPECT_EQ(output.town, 3);
    EXPECT_FALSE(dialog->IsFileOpen());
}

// A file of another kind in the area file's place (a keyword result of three records, whose
// length would count hundreds of areas) is no area file: no rows.
TEST_F(CandidateAreasTest, AFileOfAnotherKindGivesNoRows) {
    WriteResultFile(FQ9_RESULT_AREAS, u"咖啡", NumberedRecords(3));
    CUIFindQ9AreaList* dialog = OpenList();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetRowCount(), 0);
    EXPECT_EQ(dialog->GetListBox()->GetCount(), 0);
}

TEST_F(CandidateAreasTest, LooksAsItsGoldenInBothSizesByDayAndByNight) {
    WriteAreaFile(&kFiveAreas);
    for (const SGoldenScreen& c : kGoldenScreens) {
        SCOPED_TRACE(c.suffix);
        session->UseScreen(c.width, c.height);
        session->UseUISet(c.set);
        ASSERT_NE(OpenList(), nullptr);
        session->Frame();
        EXPECT_EQ(CScreenSession::CompareScreen(std::string("candidate_areas_") + c.suffix), "");
        DestroyScene(kAreaListScene);
        session->Frame();
    }
}

}  // namespace
