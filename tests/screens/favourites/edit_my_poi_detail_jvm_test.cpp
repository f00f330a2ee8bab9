// The favourite-place editor through the Java host: the place the My-POI browse file hands over,
// its texts typed through the host's text input (cbEditInput) within each field's room, a new
// place kept in the file's header until it is saved, and the editor's goldens.
#include <gtest/gtest.h>

#include <algorithm>

#include "screens/favourites/edit_my_poi_detail.h"
#include "tests/screens/favourites/favourites_test_kit.h"

namespace {

using namespace screentest;

// The host's answer that cancels its text input.
constexpr const char* kCancel = "**1**";

SPlace Museum() {
    SPlace place = Place(u"Kunstmuseum|Städtle 32", 0, 0, 5);
    place.telephone = u"+4232350300";
    place.address = u"Städtle 32, Vaduz";
    place.note = u"Open Tuesday to Sunday";
    return place;
}

class EditMyPOIDetailTest : public FavouritesTest {
protected:
    CUIEditMyPOIDetail* OpenEditor(int index, const tagMYPOI_INFOQ3& record) {
        WriteEditHead(index, record);
        EXPECT_TRUE(session->OpenJob(kEditJob));
        return Open<CUIEditMyPOIDetail>(kEditScene);
    }
    // The field tapped; the host's calls it made.
    std::vector<std::string> TapField(unsigned short id) {
        session->Host().TakeHostCalls();
        EXPECT_TRUE(TapObject(session->Host(), kEditScene, id));
        session->Frame();
        return session->Host().TakeHostCalls();
    }
    int Answer(const std::string& text) {
        return session->Host().CallInt("cbEditInput", "(Ljava/lang/String;)I", session->Host().String(text));
    }
};

bool Has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Each field opens the host's input under its title with its text; an answer longer than the
// field keeps the field's room less one (63 characters, the telephone 15), and the stored place
// and the favourites file have it at once.
TEST_F(EditMyPOIDetailTest, EachFieldIsTypedThroughTheHostsInputWithinItsRoom) {
    FillStore({Museum()});
    struct SCase {
        unsigned short object;
        const char* title;
        EMyPOITextField field;
        size_t kept;
    };
    const SCase cases[] = {
        {CUIEditMyPOIDetail::kNameTextID, "名称：", MYPOI_TEXT_NAME, 63},
        {CUIEditMyPOIDetail::kTelephoneTextID, "电话：", MYPOI_TEXT_TELEPHONE, 15},
        {CUIEditMyPOIDetail::kAddressTextID, "地址：", MYPOI_TEXT_ADDRESS, 63},
        {CUIEditMyPOIDetail::kNoteTextID, "备注：", MYPOI_TEXT_NOTE, 63},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.title);
        CUIEditMyPOIDetail* editor = OpenEditor(0, tagMYPOI_INFOQ3{});
        ASSERT_NE(editor, nullptr);
        ASSERT_FALSE(editor->IsNewItem());
        const std::string before = TextOf(StoredRecord(0), c.field);
        const std::vector<std::string> calls = TapField(c.object);
        EXPECT_TRUE(Has(calls, std::string("SetEditTitle ") + c.title)) << ::testing::PrintToString(calls);
        EXPECT_TRUE(Has(calls, "EditInput " + before + " " + std::to_string(MyPOIFieldUnits(c.field))))
            << ::testing::PrintToString(calls);
        EXPECT_FALSE(editor->IsRenderEnabled());
        EXPECT_EQ(Answer(std::string(70, '7')), 1);
        EXPECT_TRUE(editor->IsRenderEnabled());
        EXPECT_EQ(TextOf(StoredRecord(0), c.field), std::string(c.kept, '7'));
        EXPECT_EQ(TextOf(editor->GetRecord(), c.field), std::string(c.kept, '7'));
    }
    EXPECT_EQ(NamesOnDisk(), (std::vector<std::string>{std::string(63, '7')}));
    EXPECT_EQ(ObjectText(kEditScene, CUIEditMyPOIDetail::kTelephoneTextID), std::string(15, '7'));
}

TEST_F(EditMyPOIDetailTest, ACancelledInputChangesNothing) {
    FillStore({Museum()});
    CUIEditMyPOIDetail* editor = OpenEditor(0, tagMYPOI_INFOQ3{});
    ASSERT_NE(editor, nullptr);
    const std::string before = FavouritesFile();
    TapField(CUIEditMyPOIDetail::kAddressTextID);
    EXPECT_EQ(Answer(kCancel), 1);
    EXPECT_TRUE(editor->IsRenderEnabled());
    EXPECT_EQ(FavouritesFile(), before);
    EXPECT_EQ(ObjectText(kEditScene, CUIEditMyPOIDetail::kAddressTextID), "Städtle 32, Vaduz");
}

// The fields show the place: the name up to its first '|', the category's name, the texts.
TEST_F(EditMyPOIDetailTest, TheFieldsShowThePlaceWithTheNameCutAtItsFirstBar) {
    FillStore({Museum()});
    ASSERT_NE(OpenEditor(0, tagMYPOI_INFOQ3{}), nullptr);
    EXPECT_EQ(ObjectText(kEditScene, CUIEditMyPOIDetail::kTitleTextID), "编辑收藏点");
    EXPECT_EQ(ObjectText(kEditScene, CUIEditMyPOIDetail::kNameTextID), "Kunstmuseum");
    EXPECT_EQ(ObjectText(kEditScene, CUIEditMyPOIDetail::kLayerNameID), "美食");
    EXPECT_EQ(ObjectText(kEditScene, CUIEditMyPOIDetail::kTelephoneTextID), "+4232350300");
    EXPECT_EQ(ObjectText(kEditScene, CUIEditMyPOIDetail::kNoteTextID), "Open Tuesday to Sunday");
}

// Only an index 0 <= i < count names a stored place; any other (negative ones too) makes the
// header's record a new place, which alone gets the save button.
TEST_F(EditMyPOIDetailTest, TheHeadersIndexNamesAStoredPlaceOnlyInsideTheStore) {
    FillStore({Museum(), Place(u"Rathaus", 900, 400)});
    const tagMYPOI_INFOQ3 fresh = RecordOf(Place(u"Neuer Ort", 300, 300));
    struct SCase {
        int index;
        bool isNew;
        const char* name;
    };
    const SCase cases[] = {{0, false, "Kunstmuseum"}, {1, false, "Rathaus"},  {2, true, "Neuer Ort"},
                           {-1, true, "Neuer Ort"},   {-7, true, "Neuer Ort"}, {1000000, true, "Neuer Ort"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.index);
        CUIEditMyPOIDetail* editor = OpenEditor(c.index, fresh);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->IsNewItem() != 0, c.isNew);
        EXPECT_EQ(ObjectText(kEditScene, CUIEditMyPOIDetail::kNameTextID), c.name);
        EXPECT_EQ(ScreenObject(kEditScene, CUIEditMyPOIDetail::kSaveButtonID) != nullptr, c.isNew);
        EXPECT_EQ(ObjectText(kEditScene, CUIEditMyPOIDetail::kTitleTextID), c.isNew ? "新建收藏点" : "编辑收藏点");
    }
    EXPECT_EQ(Store().GetCount(), 2);
}

// A new place: its edits go into the browse file's header (so it survives the category list);
// the save button stores it and goes back.
TEST_F(EditMyPOIDetailTest, ANewPlaceLivesInTheHeaderUntilItIsSaved) {
    FillStore({Museum()});
    CUIEditMyPOIDetail* editor = OpenEditor(-1, RecordOf(Place(u"NewMyPOI", 300, 300)));
    ASSERT_NE(editor, nullptr);
    TapField(CUIEditMyPOIDetail::kNameTextID);
    EXPECT_EQ(Answer("Café Amann"), 1);
    EXPECT_EQ(TextOf(EditHead().poi, MYPOI_TEXT_NAME), "Café Amann");
    EXPECT_EQ(EditHead().index, -1);
    EXPECT_EQ(Store().GetCount(), 1);

    ASSERT_TRUE(TapObject(session->Host(), kEditScene, CUIEditMyPOIDetail::kLayerNameID));
    EXPECT_TRUE(RequestedSoon(kLayerJob));

    editor = OpenEditor(-1, EditHead().poi);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(ObjectText(kEditScene, CUIEditMyPOIDetail::kNameTextID), "Café Amann");
    ASSERT_TRUE(TapObject(session->Host(), kEditScene, CUIEditMyPOIDetail::kSaveButtonID));
    EXPECT_EQ(NamesOnDisk(), (std::vector<std::string>{"Kunstmuseum|Städtle 32", "Café Amann"}));
    EXPECT_TRUE(session->FramesUntil([] { return Jobs().m_nActiveJob != kEditJob; }, 20));
}

TEST_F(EditMyPOIDetailTest, GoldensOfTheEditor) {
    FillStore({Museum()});
    for (const SLook& look : kLooks) {
        SCOPED_TRACE(look.ending);
        UseLook(look);
        ASSERT_NE(OpenEditor(0, tagMYPOI_INFOQ3{}), nullptr);
        EXPECT_EQ(CScreenSession::CompareScreen(std::string("edit_my_poi_detail_") + look.ending), "");
    }
    UseLook(kLooks[0]);
    ASSERT_NE(OpenEditor(-1, RecordOf(Place(u"NewMyPOI", 300, 300))), nullptr);
    EXPECT_EQ(CScreenSession::CompareScreen("edit_my_poi_detail_new_800x480_day"), "");
}

}  // namespace
