// The settings screen through the Java host: every row of the main list shows the value the
// configuration holds, its choices slide in and the one tapped is stored, shown and, once back
// saves, kept across a restart of the library; a damaged configuration file loads the defaults
// and is kept aside; back closes an open sub-box first; the layer switches touch exactly the
// layers the map shows; choices stored out of range mark nothing and are not rewritten; golden
// pictures of the screen and its sub-boxes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/core/load_string.h"
#include "app/core/wendax_core_data.h"
#include "app/settings/system_config_agenda.h"
#include "screens/settings/setting_catalogue.h"
#include "screens/settings/setting_screen.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_text.h"
#include "ui/screenkit/drawer_services.h"

namespace {

using screentest::CScreenSession;
namespace fs = std::filesystem;

constexpr uint32_t kSettingJob = 0x03000000;
constexpr uint32_t kHelpJob = 0x07020000;
constexpr int kSettingScene = 3144;

// Rows of the main list.
constexpr int kRouteRow = 1;
constexpr int kCameraRow = 2;
constexpr int kSpeedRow = 3;
constexpr int kAutoScaleRow = 5;
constexpr int kStraightRow = 6;
constexpr int kDayNightRow = 7;
constexpr int kLayersRow = 8;

SWendax_Config& Config() {
    return g_pCoreData->m_SystemConfig.GetConfig();
}

std::string Text(long id) {
    return id ? screentest::Utf8Text(LoadString(id)) : std::string();
}

std::string UserFile() {
    unsigned short path[CWendaxCoreData::kPathUnits];
    g_pCoreData->GetCfgPath_UserFile(path);
    return fixtures::Narrow(path);
}

class SettingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        Use(800, 480, "000");
    }

    void Use(int width, int height, const std::string& set) {
        session->UseScreen(width, height);
        session->UseUISet(set);
    }

    // The settings job with the main list scrolled to the row.
    CUISetting* Open(int row = 0) {
        EXPECT_TRUE(session->OpenJob(kSettingJob, reinterpret_cast<void*>(static_cast<intptr_t>(row))));
        auto* screen = dynamic_cast<CUISetting*>(screentest::OpenScreen(kSettingScene));
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    bool SlidesEnd(CUISetting& screen) {
        return session->FramesUntil([&] { return !screen.IsSliding(); }, 40);
    }

    // A tap on the row of the main list, then the frames of the sub-box's slide.
    void TapMainRow(CUISetting& screen, int row) {
        ASSERT_TRUE(screentest::TapListRow(session->Host(), *screen.GetMainList(), row)) << "row " << row;
        ASSERT_TRUE(SlidesEnd(screen));
    }

    void TapSubBoxRow(CUISetting& screen, int row) {
        ASSERT_NE(screen.GetSubBox(), nullptr);
        ASSERT_TRUE(screentest::TapListRow(session->Host(), *screen.GetSubBox(), row)) << "row " << row;
        ASSERT_TRUE(SlidesEnd(screen));
    }

    // A tap at the centre of a part of a row of its own kind (the list's default parts are those
    // of its first row).
    void TapRowPart(CNUIList& list, int row, EListItemField field) {
        tagRECT place{};
        tagRECT window{};
        tagRECT shown{};
        CNUIListItem* item = list.GetRow(row);
        const CUIBase* part = item ? item->GetItem(field) : nullptr;
        ASSERT_NE(part, nullptr);
        ASSERT_NE(list.GetItemRect(row, &place), 0);
        list.GetSourceRect(&window);
        list.GetScreenRect(&shown);
        const int x = place.left + part->GetDrawOffsetX() + part->GetWidth() / 2;
        const int y = place.top + part->GetDrawOffsetY() + part->GetHeight() / 2;
        ASSERT_TRUE(y >= window.top && y < window.bottom) << "row " << row;
        screentest::TapPoint(session->Host(), x + shown.left - window.left, y + shown.top - window.top);
    }

    // The frames until the screen's update has destroyed a sub-box that slid out.
    bool SubBoxGone(CUISetting& screen) {
        return session->FramesUntil([&] { return screen.GetSubBox() == nullptr; }, 20);
    }

    void TapBack(CUISetting& screen) {
        ASSERT_NE(screen.GetDrawerMenu(), nullptr);
        ASSERT_TRUE(screentest::TapViewObject(session->Host(), *screen.GetDrawerMenu(), CUISetting::kBackButtonID));
        session->Frame();
    }

    static std::string RowValue(CNUIList& list, int row) {
        CUIText* text = CUISettingListBox::RowValueText(list.GetRow(row));
        return text && text->GetText() ? screentest::Utf8Text(text->GetText()) : std::string();
    }

    static bool RowChecked(CNUIList& list, int row) {
        CUIButton* check = CUISettingListBox::RowCheck(list.GetRow(row));
        return check && check->GetSelected();
    }

    CScreenSession* session = nullptr;
};

// A choice row of the main list: the choice to take is one the configuration does not hold yet.
struct SChoiceRow {
    int row;
    int item;
};
constexpr SChoiceRow kChoiceRows[] = {
    {kRouteRow, SETTING_ITEM_ROUTE_METHOD},
    {kCameraRow, SETTING_ITEM_CAMERA_WARNING},
    {kSpeedRow, SETTING_ITEM_SPEED_WARNING},
    {kDayNightRow, SETTING_ITEM_DAY_NIGHT},
};

struct SCheckRow {
    int row;
    unsigned short option;
};
constexpr SCheckRow kCheckRows[] = {
    {kAutoScaleRow, SWendaxCfg_Option::kAutoScale},
    {kStraightRow, 558},
};

TEST_F(SettingScreenTest, EveryRowStoresWhatIsTappedShowsItAndKeepsItAcrossARestart) {
    struct SExpected {
        SSettingField field;
        int value;
        std::string text;
    };
    std::vector<SExpected> expected;
    for (const SChoiceRow& row : kChoiceRows) {
        CUISetting* screen = Open(row.row);
        ASSERT_NE(screen, nullptr);
        const SSettingChoiceGroup& group = *ChoiceGroupOfParent(row.item);
        const int choice = (SelectedChoice(group, Config()) + 1) % group.count;
        TapMainRow(*screen, row.row);
        ASSERT_TRUE(screen->IsSubBoxOpen()) << row.item;
        ASSERT_EQ(screen->GetSubBox()->GetCount(), group.count) << row.item;
        // Without a planned route a new route method closes the choices like any other.
        TapSubBoxRow(*screen, choice);
        EXPECT_FALSE(screen->IsSubBoxOpen()) << row.item;
        EXPECT_TRUE(SubBoxGone(*screen)) << row.item;
        EXPECT_EQ(ReadSettingField(Config(), group.field), ChoiceValue(group, choice)) << row.item;
        const std::string text = Text(group.choiceLabels[choice]);
        EXPECT_EQ(RowValue(*screen->GetMainList(), row.row), text) << row.item;
        expected.push_back({group.field, ChoiceValue(group, choice), text});
    }
    CUISetting* screen = Open(kAutoScaleRow);
    ASSERT_NE(screen, nullptr);
    std::vector<int> checks;
    for (const SCheckRow& row : kCheckRows) {
        const int before = Config().option.Byte(row.option);
        ASSERT_TRUE(screentest::TapListRow(session->Host(), *screen->GetMainList(), row.row));
        EXPECT_EQ(Config().option.Byte(row.option), before ? 0 : 1) << row.option;
        EXPECT_EQ(RowChecked(*screen->GetMainList(), row.row), before == 0) << row.option;
        checks.push_back(before ? 0 : 1);
    }

    // Back saves the file: what it holds is what was tapped.
    fs::remove(UserFile());
    TapBack(*screen);
    EXPECT_NE(g_pCoreData->m_ForegroundJobInfo.m_nActiveJob, kSettingJob);
    CSystemConfigAgenda saved;
    ASSERT_EQ(saved.LoadFromFile(fixtures::WideText(UserFile().c_str())), 1);
    for (const SExpected& value : expected) {
        EXPECT_EQ(ReadSettingField(saved.GetConfig(), value.field), value.value) << value.field.offset;
    }

    ASSERT_TRUE(session->Restart());
    Use(800, 480, "000");
    for (size_t i = 0; i < std::size(kChoiceRows); ++i) {
        screen = Open(kChoiceRows[i].row);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(ReadSettingField(Config(), expected[i].field), expected[i].value) << kChoiceRows[i].item;
        EXPECT_EQ(RowValue(*screen->GetMainList(), kChoiceRows[i].row), expected[i].text) << kChoiceRows[i].item;
    }
    screen = Open(kAutoScaleRow);
    ASSERT_NE(screen, nullptr);
    for (size_t i = 0; i < std::size(kCheckRows); ++i) {
        EXPECT_EQ(Config().option.Byte(kCheckRows[i].option), checks[i]) << kCheckRows[i].option;
        EXPECT_EQ(RowChecked(*screen->GetMainList(), kCheckRows[i].row), checks[i] == 1) << kCheckRows[i].option;
    }
}

TEST_F(SettingScreenTest, ADamagedConfigurationFileLoadsTheDefaultsAndIsKeptAside) {
    const SSettingChoiceGroup& camera = *ChoiceGroupOfParent(SETTING_ITEM_CAMERA_WARNING);
    // The defaults: a record as made, with the default file over it where the data root has one.
    unsigned short path[CWendaxCoreData::kPathUnits];
    CSystemConfigAgenda defaults;
    if (g_pCoreData->GetCfgPath_DefaultConfig(path)) {
        defaults.LoadFromFile(path);
    }
    const int defaultValue = ReadSettingField(defaults.GetConfig(), camera.field);
    // From the camera byte on, the record holds the defaults but for that byte, so that the file
    // cut short there cannot pass its checksum with the defaults in place of what is cut.
    SWendax_Config& config = Config();
    constexpr unsigned kCut = 554;
    std::memcpy(config.option.bytes + kCut, defaults.GetConfig().option.bytes + kCut, SWendaxCfg_Option::kSize - kCut);
    config.routeOption = defaults.GetConfig().routeOption;
    config.gps = defaults.GetConfig().gps;

    CUISetting* screen = Open(kCameraRow);
    ASSERT_NE(screen, nullptr);
    TapMainRow(*screen, kCameraRow);
    TapSubBoxRow(*screen, (defaultValue + 1) % camera.count);
    TapBack(*screen);
    std::string whole;
    {
        std::ifstream in(UserFile(), std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(whole.size(), 100u);

    const struct {
        const char* what;
        std::string bytes;
    } damages[] = {{"cut short in its head", whole.substr(0, 6)},
                   {"cut short", whole.substr(0, 8 + SWendaxCfg_General::kSize + kCut)},
                   {"a byte changed", whole.substr(0, 40) + char(whole[40] ^ 0x5a) + whole.substr(41)}};
    for (const auto& damage : damages) {
        const std::string file = UserFile();
        // The library saves its configuration as it shuts down: the file is damaged after.
        ASSERT_TRUE(session->Restart([&] {
            fs::remove(file + ".bak");
            std::ofstream(file, std::ios::binary | std::ios::trunc) << damage.bytes;
        })) << damage.what;
        EXPECT_EQ(ReadSettingField(Config(), camera.field), defaultValue) << damage.what;
        std::ifstream kept(file + ".bak", std::ios::binary);
        const std::string keptBytes(std::istreambuf_iterator<char>(kept), {});
        EXPECT_TRUE(keptBytes == damage.bytes) << damage.what << ": " << keptBytes.size() << " bytes kept of " << damage.bytes.size();
        Use(800, 480, "000");
        screen = Open(kCameraRow);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(RowValue(*screen->GetMainList(), kCameraRow), Text(camera.choiceLabels[defaultValue])) << damage.what;
    }
}

TEST_F(SettingScreenTest, BackClosesAnOpenSubBoxFirstAndThenSavesAndLeaves) {
    CUISetting* screen = Open(kSpeedRow);
    ASSERT_NE(screen, nullptr);
    TapMainRow(*screen, kSpeedRow);
    ASSERT_TRUE(screen->IsSubBoxOpen());
    fs::remove(UserFile());

    TapBack(*screen);
    ASSERT_TRUE(SlidesEnd(*screen));
    session->Frame();
    EXPECT_FALSE(screen->IsSubBoxOpen());
    EXPECT_EQ(g_pCoreData->m_ForegroundJobInfo.m_nActiveJob, kSettingJob);
    EXPECT_FALSE(fs::exists(UserFile()));

    TapBack(*screen);
    EXPECT_TRUE(fs::exists(UserFile()));
    EXPECT_TRUE(session->FramesUntil([] { return g_pCoreData->m_ForegroundJobInfo.m_nActiveJob != kSettingJob; }, 10));
}

TEST_F(SettingScreenTest, ComingBackFromTheStatusOrTheCategoriesScrollsToTheRowClickedLast) {
    CUISetting* screen = Open(kDayNightRow);
    ASSERT_NE(screen, nullptr);
    TapMainRow(*screen, kDayNightRow);
    ASSERT_EQ(CUISetting::m_nRememberedRow, kDayNightRow);
    TapBack(*screen);
    TapBack(*screen);

    // The job parameter: any other entry.
    screen = Open(kCameraRow);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetMainList()->GetVisibleIndex(), kCameraRow);

    // The job set-up scrolls while the job it comes from is still the active one.
    const struct {
        uint32_t from;
        int row;
    } cases[] = {{CUISetting::kSystemStatusJob, kDayNightRow},
                 {CUISetting::kMyPOICategoriesJob, kDayNightRow},
                 {kHelpJob, 0},
                 {CUISetting::kAboutJob, 0}};
    CForegroundJobInfo& jobs = g_pCoreData->m_ForegroundJobInfo;
    const uint32_t active = jobs.m_nActiveJob;
    for (const auto& entry : cases) {
        CUISetting::m_nRememberedRow = kDayNightRow;
        jobs.m_nActiveJob = entry.from;
        screen->GoToPos(0);
        jobs.m_nActiveJob = active;
        const int expected = std::min(entry.row, screen->GetMainList()->GetCount() - screen->GetMainList()->GetPageSize());
        EXPECT_EQ(screen->GetMainList()->GetVisibleIndex(), expected) << std::hex << entry.from;
    }
}

TEST_F(SettingScreenTest, TheAboutRowOpensTheAboutPageWhoseBackReturnsToTheSettings) {
    constexpr int kAboutRow = 10;
    constexpr int kAboutScene = 3159;
    constexpr unsigned short kAboutBack = 13114;
    CUISetting* screen = Open(kAboutRow);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(RowValue(*screen->GetMainList(), kAboutRow), Text(40059));
    ASSERT_TRUE(screentest::TapListRow(session->Host(), *screen->GetMainList(), kAboutRow));
    CForegroundJobInfo& jobs = g_pCoreData->m_ForegroundJobInfo;
    ASSERT_TRUE(session->FramesUntil([&] { return jobs.m_nActiveJob == CUISetting::kAboutJob; }, 20));
    session->Frame();
    ASSERT_TRUE(screentest::TapObject(session->Host(), kAboutScene, kAboutBack));
    EXPECT_TRUE(session->FramesUntil([&] { return jobs.m_nActiveJob == kSettingJob; }, 20));
}

// The option bytes of all 256 layers set to value, and only the map's layers shown by choice.
void SetEveryLayerByte(int value) {
    for (int layer = 0; layer < CSettingPOILayerTable::kCapacity; ++layer) {
        Config().option.SetByte(SWendaxCfg_Option::kViewPOILayers + layer, static_cast<uint8_t>(value));
    }
    Config().option.SetByte(SWendaxCfg_Option::kViewShowPOIByUser, 1);
}

TEST_F(SettingScreenTest, TheLayerSwitchesTouchExactlyTheLayersTheMapShows) {
    SetEveryLayerByte(1);
    CUISetting* screen = Open(kLayersRow);
    ASSERT_NE(screen, nullptr);
    TapMainRow(*screen, kLayersRow);
    ASSERT_TRUE(screen->IsSubBoxOpen());
    const CSettingPOILayerTable& table = screen->GetPOILayerTable();
    ASSERT_GT(table.GetCount(), 0) << "the map shows no point-of-interest layer";
    CUISettingListBox& box = *screen->GetSubBox();
    EXPECT_EQ(box.GetCount(), table.GetCount() + CUISetting::kLayerRowsBefore);
    std::vector<bool> inTable(CSettingPOILayerTable::kCapacity);
    for (int k = 0; k < table.GetCount(); ++k) {
        const int layer = table.GetEntry(k)->layer;
        inTable[layer] = true;
        EXPECT_TRUE(g_pCoreData->m_MapEngine.IsLayerVisibleSPoint(layer)) << layer;
        EXPECT_TRUE(RowChecked(box, CUISetting::kLayerRowsBefore + k)) << layer;
    }

    const struct {
        EListItemField part;
        int layerByte;
    } switches[] = {{LIST_FIELD_TRAILING, 0}, {LIST_FIELD_ANCHOR, 1}};  // 50075 all off, 50074 all on
    for (const auto& button : switches) {
        SetEveryLayerByte(1 - button.layerByte);
        TapRowPart(box, CUISetting::kLayerRowsBefore - 1, button.part);
        ASSERT_TRUE(screen->IsSubBoxOpen());
        for (int layer = 0; layer < CSettingPOILayerTable::kCapacity; ++layer) {
            const int expected = inTable[layer] ? button.layerByte : 1 - button.layerByte;
            ASSERT_EQ(Config().option.Byte(SWendaxCfg_Option::kViewPOILayers + layer), expected) << layer;
        }
        for (int k = 0; k < table.GetCount(); ++k) {
            EXPECT_EQ(RowChecked(box, CUISetting::kLayerRowsBefore + k), button.layerByte == 1) << k;
        }
    }

    // A tap on a layer row stores that layer alone; a new sub-box fills its own table from the
    // bytes, while the screen's table was filled once for the visit.
    TapSubBoxRow(*screen, CUISetting::kLayerRowsBefore);
    const int first = table.GetEntry(0)->layer;
    EXPECT_EQ(Config().option.Byte(SWendaxCfg_Option::kViewPOILayers + first), 0);
    TapBack(*screen);
    ASSERT_TRUE(SlidesEnd(*screen));
    ASSERT_TRUE(SubBoxGone(*screen));
    TapMainRow(*screen, kLayersRow);
    ASSERT_NE(screen->GetSubBox(), nullptr);
    EXPECT_EQ(screen->GetSubBox()->GetPOILayerTable().GetEntry(0)->shown, 0u);
    EXPECT_FALSE(RowChecked(*screen->GetSubBox(), CUISetting::kLayerRowsBefore));
    EXPECT_EQ(screen->GetPOILayerTable().GetCount(), table.GetCount());

    // Showing every layer again leaves one row in the sub-box.
    TapSubBoxRow(*screen, 0);
    EXPECT_EQ(Config().option.Byte(SWendaxCfg_Option::kViewShowPOIByUser), 0);
    EXPECT_EQ(RowValue(*screen->GetMainList(), kLayersRow), Text(CUISettingListBox::kAllLayersText));
}

TEST_F(SettingScreenTest, AChoiceStoredOutOfRangeMarksNoRowAndIsNotRewritten) {
    const struct {
        int row;
        int item;
        int value;
        long shown;  // the main row's text: a default label, or none
    } cases[] = {{kRouteRow, SETTING_ITEM_ROUTE_METHOD, 9, 0},
                 {kCameraRow, SETTING_ITEM_CAMERA_WARNING, 7, 0},
                 {kDayNightRow, SETTING_ITEM_DAY_NIGHT, 5, 41026}};
    for (const auto& entry : cases) {
        const SSettingChoiceGroup& group = *ChoiceGroupOfParent(entry.item);
        WriteSettingField(Config(), group.field, entry.value);
        CUISetting* screen = Open(entry.row);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(RowValue(*screen->GetMainList(), entry.row), Text(entry.shown)) << entry.item;
        TapMainRow(*screen, entry.row);
        ASSERT_NE(screen->GetSubBox(), nullptr);
        EXPECT_EQ(screen->GetSubBox()->GetSelIndex(), -1) << entry.item;
        EXPECT_EQ(ReadSettingField(Config(), group.field), entry.value) << entry.item;
        TapBack(*screen);
        ASSERT_TRUE(SlidesEnd(*screen));
        WriteSettingField(Config(), group.field, group.values ? group.values[0] : 0);
    }
}

// Items no row of the main list carries work the same way when a sub-box lists them: the exit
// boards' check keeps to its own byte, and the prompt volume shares its byte with the volume
// slider without rewriting the slider's level.
TEST_F(SettingScreenTest, SharedBytesLoseNoValue) {
    constexpr unsigned short kJunctionMode = 563;
    constexpr unsigned short kExitBoards = 592;
    constexpr unsigned short kVolume = 571;
    Config().option.SetByte(kJunctionMode, 2);
    Config().option.SetByte(kExitBoards, 0);
    Config().option.SetByte(kVolume, 7);
    CUISetting* screen = Open();
    ASSERT_NE(screen, nullptr);

    screen->ExtendSubSettingBox(0, SETTING_ITEM_EXIT_BOARDS, SETTING_ITEM_EXIT_BOARDS, CUISettingListBox::ROW_CHECK);
    ASSERT_TRUE(SlidesEnd(*screen));
    TapSubBoxRow(*screen, 0);
    EXPECT_EQ(Config().option.Byte(kExitBoards), 1);
    EXPECT_EQ(Config().option.Byte(kJunctionMode), 2);
    EXPECT_TRUE(RowChecked(*screen->GetSubBox(), 0));

    screen->ExtendSubSettingBox(0, SETTING_ITEM_PROMPT_VOLUME, SETTING_ITEM_PROMPT_VOLUME, CUISettingListBox::ROW_VALUE);
    ASSERT_TRUE(SlidesEnd(*screen));
    EXPECT_EQ(RowValue(*screen->GetSubBox(), 0), Text(41042));
    EXPECT_EQ(Config().option.Byte(kVolume), 7);
    screen->CloseSubSettingBox();
    ASSERT_TRUE(SlidesEnd(*screen));
}

// Goldens: the main list, the choices of a row and the point-of-interest layers.
struct SGoldenCase {
    const char* name;
    int width;
    int height;
    const char* set;
};
constexpr SGoldenCase kGoldenSizes[] = {{"800x480_day", 800, 480, "000"},
                                        {"480x800_day", 480, 800, "000"},
                                        {"800x480_night", 800, 480, "zh-night"},
                                        {"480x800_night", 480, 800, "zh-night"},
                                        {"800x480_en", 800, 480, "en-day"},
                                        {"480x800_en", 480, 800, "en-night"}};

// The values every golden shows.
void UseGoldenValues() {
    SSettingField route = ChoiceGroupOfParent(SETTING_ITEM_ROUTE_METHOD)->field;
    WriteSettingField(Config(), route, 0);
    WriteSettingField(Config(), ChoiceGroupOfParent(SETTING_ITEM_CAMERA_WARNING)->field, 1);
    WriteSettingField(Config(), ChoiceGroupOfParent(SETTING_ITEM_SPEED_WARNING)->field, 0);
    WriteSettingField(Config(), ChoiceGroupOfParent(SETTING_ITEM_DAY_NIGHT)->field, 0);
    Config().option.SetByte(SWendaxCfg_Option::kAutoScale, 1);
    Config().option.SetByte(558, 0);
    SetEveryLayerByte(1);
}

class SettingGoldenTest : public SettingScreenTest, public ::testing::WithParamInterface<SGoldenCase> {
protected:
    // The frames of one update of the page buttons (every 0.4 seconds) after a slide.
    void Settle() {
        for (int frame = 0; frame < 12; ++frame) {
            session->Frame();
        }
    }
};

TEST_P(SettingGoldenTest, TheScreenAndItsSubBoxesLookRight) {
    const SGoldenCase& golden = GetParam();
    Use(golden.width, golden.height, golden.set);
    UseGoldenValues();
    CUISetting* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(CScreenSession::CompareScreen(std::string("setting_") + golden.name), "");

    TapMainRow(*screen, kRouteRow);
    Settle();
    EXPECT_EQ(CScreenSession::CompareScreen(std::string("setting_choices_") + golden.name), "");
    TapBack(*screen);
    ASSERT_TRUE(SlidesEnd(*screen));
    session->Frame();

    screen = Open(kLayersRow);
    ASSERT_NE(screen, nullptr);
    TapMainRow(*screen, kLayersRow);
    Settle();
    EXPECT_EQ(CScreenSession::CompareScreen(std::string("setting_layers_") + golden.name), "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettingGoldenTest, ::testing::ValuesIn(kGoldenSizes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
