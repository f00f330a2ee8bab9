// scripts/make-data-root run as the application's users run it, over the project's Liechtenstein
// extract: it tells each stage and what it wrote, the data root it writes starts the application
// through the core data's own start-up path (the map and its style profile open, every icon,
// texture and junction pack opens and yields its pictures, the landmark database gives the car),
// the style is one a driver can read, a second run rewrites the same tree and keeps the user's
// files, and a failed step is one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/core/ix_wendax.h"
#include "app/core/lang_string_file.h"
#include "app/core/map_display_members.h"
#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/stores/province_table.h"
#include "app/stores/travel_book.h"
#include "databuilder/navi_scene_package.h"
#include "foundation/gfile.h"
#include "guidance/guidance_records.h"
#include "guidance/route_line.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/scenes/plot_car_navi_layout.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "mapview/stores/map_display_objects.h"
#include "mapview/stores/poly_texture_index_bitmaps.h"
#include "raster/dib.h"
#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"
#include "raster/pixel_convert.h"
#include "raster/surface_blit.h"
#include "screens/input/phone_ime.h"
#include "screens/input/qpin_ime.h"
#include "tests/fixtures/png_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/service/program_runner.h"
#include "threed/landmark_db_manager.h"
#include "tools/mapstyle/icon_art.h"
#include "ui/controls/ui_animation.h"
#include "ui/packages/ui_dy_group.h"
#include "ui/packages/ui_file.h"
#include "ui/packages/ui_group_seeker.h"
#include "ui/packages/ui_image.h"

namespace {

namespace fs = std::filesystem;
using fixtures::WideText;
using service_tests::ProgramResult;

// Without a host the screen is 0 × 0, so the UI folder the core data looks in is "0x0"; the
// panel's packages are looked at for a landscape and a portrait screen.
constexpr const char* kTestScreens = "0x0 800x480 480x800";

// Runs the script with the tools of this build; extra holds NAME=VALUE settings.
ProgramResult MakeDataRoot(const std::string& root,
                           const std::vector<std::pair<std::string, std::string>>& extra = {}) {
    setenv("NAVCORE_SKIP_BUILD", "1", 1);
    setenv("NAVCORE_SCREENS", kTestScreens, 1);
    unsetenv("NAVCORE_OSM_EXTRACT");
    for (const auto& [name, value] : extra) {
        setenv(name.c_str(), value.c_str(), 1);
    }
    return service_tests::RunProgram(NAVCORE_SOURCE_DIR "/scripts/make-data-root",
                                     {NAVCORE_BINARY_DIR, root});
}

std::set<std::string> Tree(const std::string& root) {
    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        files.insert(fs::relative(entry.path(), root).string());
    }
    return files;
}

// Perceived brightness 0-255 of a 0x00BBGGRR colour.
double Luma(unsigned colour) {
    return 0.299 * MGetRed(colour) + 0.587 * MGetGreen(colour) + 0.114 * MGetBlue(colour);
}

// The mean perceived brightness of a picture's pixels.
double MeanLuma(M_DIB& picture) {
    double sum = 0;
    for (int y = 0; y < MDibHeight(&picture); ++y) {
        for (int x = 0; x < MDibWidth(&picture); ++x) {
            unsigned colour = 0;
            int mask = 0;
            MDibGetPixel(&picture, x, y, &colour, &mask);
            sum += Luma(colour);
        }
    }
    return sum / (MDibWidth(&picture) * MDibHeight(&picture));
}

class DataRootTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = new fixtures::ScratchDir;
        s_first = new ProgramResult(MakeDataRoot(Root()));
    }
    static void TearDownTestSuite() {
        delete s_first;
        delete s_dir;
        s_first = nullptr;
        s_dir = nullptr;
    }
    void SetUp() override {
        ASSERT_EQ(s_first->exitStatus, 0) << s_first->err;
        EXPECT_EQ(s_first->err, "");
    }
    static std::string Root() { return s_dir->File("data/"); }

    static fixtures::ScratchDir* s_dir;
    static ProgramResult* s_first;
};
fixtures::ScratchDir* DataRootTest::s_dir = nullptr;
ProgramResult* DataRootTest::s_first = nullptr;

// The application's start-up over the data root, as the library and its start-up process run it:
// the keys the deployment's key setting names (the data root's key file), the libraries and the
// core data, its data centre and the map.
class StartedApplication {
public:
    explicit StartedApplication(const std::string& root) {
        CRijndael::ClearKeys();
        const std::string keys = root + "Maps/map.keys";
        setenv("NAVCORE_MAP_KEY_FILE", keys.c_str(), 1);
        InstallMapDisplayObjects();
        m_started = g_obApp.InitMLib(nullptr, WideText(root.c_str())) == 1 && g_pCoreData != nullptr;
        unsetenv("NAVCORE_MAP_KEY_FILE");
    }
    ~StartedApplication() {
        g_obApp.ReleaseMLib();
        CRijndael::ClearKeys();
    }
    bool Started() const { return m_started; }
    CWendaxCoreData& Data() { return *g_pCoreData; }
    CMapDisplayMembers& Display() { return *g_pCoreData->m_pDisplay; }

private:
    bool m_started = false;
};

// The lines of standard output that begin with prefix, without it.
std::vector<std::string> LinesAfter(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const size_t start = text.find_first_not_of('\r', at);
        if (start < end && text.compare(start, prefix.size(), prefix) == 0) {
            lines.push_back(text.substr(start + prefix.size(), end - start - prefix.size()));
        }
        at = end + 1;
    }
    return lines;
}

// One line as each stage begins, the map builder's progress during the import, and at the end a
// line for every part of the data root with what it holds.
TEST_F(DataRootTest, ItTellsEachStageAndWhatItWrote) {
    const std::string& out = s_first->out;
    const std::vector<std::string> stages = {"map",        "profiles",   "poi-icons", "junctions",
                                             "landmarks",  "map-params", "pinyin",    "travelbook",
                                             "zhuyin",     "textures",   "provinces", "voice",
                                             "ui 0x0",     "ui 800x480", "ui 480x800"};
    std::vector<std::string> told = LinesAfter(out, "make-data-root: ");
    ASSERT_EQ(told.size(), stages.size() + 1) << out;
    EXPECT_EQ(std::vector<std::string>(told.begin(), told.end() - 1), stages);
    EXPECT_EQ(told.back().rfind("wrote " + fs::canonical(Root()).string() + " in ", 0), 0u) << told.back();
    const size_t map = out.find("make-data-root: map\n");
    const size_t profiles = out.find("make-data-root: profiles\n");
    const size_t progress = out.find("mapbuilder: writing 100%");
    EXPECT_TRUE(map < progress && progress < profiles) << out;

    const std::vector<std::string> parts = LinesAfter(out, "  ");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Maps/CN", " roads, "},           {"Maps/map.keys", "NAVCORE_MAP_KEY_FILE"},
        {"QPin", "pinyin keyboard"},       {"TravelBook", "the travel book: 9 sights"},
        {"morphemeXD.tbl", "Zhuyin"},
        {"Organic", "province and city table"}, {"Sounds", " Mandarin prompt clips"},
        {"0x0", "navigation icons"},       {"800x480", "screens' packages"},
        {"480x800", "screens' packages"}};
    ASSERT_EQ(parts.size(), expected.size()) << out;
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i].rfind(expected[i].first + " ", 0), 0u) << parts[i];
        EXPECT_NE(parts[i].find(expected[i].second), std::string::npos) << parts[i];
    }
    EXPECT_NE(parts[6].find("170 Mandarin prompt clips"), std::string::npos) << parts[6];
}

TEST_F(DataRootTest, TheApplicationStartsOnItAndOpensEveryPack) {
    StartedApplication core(Root());
    ASSERT_TRUE(core.Started());
    CWendaxCoreData& data = core.Data();
    ASSERT_NE(data.m_pDisplay, nullptr);
    ASSERT_EQ(g_obDataFunctionApp.InitDataCenter(), 1);
    ASSERT_EQ(g_obDataFunctionApp.OpenMap(), 1);
    EXPECT_TRUE(data.m_MapEngine.IsOpen());
    EXPECT_EQ(data.LoadMapLangFile(), 1);  // the navigation icons of the screen's UI folder
    // The area choosers' province and city table.
    unsigned short provinces[CWendaxCoreData::kPathUnits];
    data.GetCfgPath_China3City(provinces);
    CChinaProvTable table;
    ASSERT_EQ(table.ReadFile(provinces), 1);
    EXPECT_EQ(table.GetProvCount(), 31);

    const MM6_PROFILE_SCALEOBJECT& map = *data.m_MapProfile.GetProfile(1);
    // The textures of land and water follow the palette: by day and at night each is about as
    // bright as the palette's fill of its area.
    for (unsigned palette : {0u, 1u}) {
        const MM6_PROFILE_COLOR_PALETTE& colours = map.ColorPalette[palette];
        for (unsigned area : {0u, 1u}) {
            SCOPED_TRACE(testing::Message() << "palette " << palette << ", area class " << area);
            M_DIB* texture = data.m_pDisplay->GetPolyTextures()->GetDib(
                100 + static_cast<long>(colours.PolyTextureIndex[area]));
            ASSERT_NE(texture, nullptr);
            EXPECT_NEAR(MeanLuma(*texture), Luma(colours.PolyRGBBrush[area]), 12);
        }
    }
    CAniPOIShareBitmaps& icons = *core.Display().GetAniPOIBitmaps();
    for (unsigned char level : {12, 16, 20, 26, 32, 40}) {
        for (unsigned layer = 0; layer < 3; ++layer) {  // the map's point layers
            EXPECT_NE(icons.GetPOIAniUIBase(ANIPOI_UI_POI, level,
                                            static_cast<unsigned char>(map.POIDrawIndex[layer])),
                      nullptr)
                << "layer " << layer << " at " << int(level);
        }
        EXPECT_NE(icons.GetPOIAniUIBase(ANIPOI_UI_MYPOI, level, 0), nullptr) << int(level);
    }
    const int turns[] = {
        GetNaviBmpIdex_Forward(), GetNaviBmpIdex_Target(), GetNavModeDirectionBmpIndex(1, kTurnLeft, 0),
        GetNavModeDirectionBmpIndex(1, kTurnRight, 0), GetNavModeDirectionBmpIndex(36, kTurnStraight, 12)};
    for (int size = ANINAVI_UI_SIZE_0; size <= 2; ++size) {
        for (int turn : turns) {
            ASSERT_GE(turn, 0);
            EXPECT_NE(icons.GetNaviAniUIBase(ANINAVI_UI_TURN, static_cast<EAniNaviUISize>(size),
                                             static_cast<unsigned char>(turn)),
                      nullptr)
                << "turn icon " << turn << " of size " << size;
        }
    }
    EXPECT_NE(icons.GetNaviAniUIBase(ANINAVI_UI_COMPASS, ANINAVI_UI_SIZE_0, 0), nullptr);
    EXPECT_TRUE(core.Display().LoadJunctionPicture(1));
    EXPECT_TRUE(core.Display().LoadJunctionPicture(2));
    EXPECT_NE(data.m_LandmarkDB.SeekBuildingMesh(0, C3DLMDBManager::kCarGroup), nullptr);
    EXPECT_TRUE(fs::exists(Root() + "Sounds/StartUP.pav"));
    EXPECT_TRUE(fs::exists(Root() + "Sounds/VoiceCH"));
}

// The map's parameter file lists the UI sets of the screen folders, each with the strings of its
// language and the screens' packages in both sizes, and the configuration starts on the Chinese day
// set; the voices are the speech service and the recorded Mandarin clips of the sounds folder.
TEST_F(DataRootTest, TheMapParameterFileOffersTheFourUISetsAndTheVoices) {
    StartedApplication core(Root());
    ASSERT_TRUE(core.Started());
    ASSERT_EQ(g_obDataFunctionApp.InitDataCenter(), 1);
    ASSERT_EQ(g_obDataFunctionApp.OpenMap(), 1);
    CSystemConfigAgenda& config = core.Data().m_SystemConfig;
    const struct {
        const char* name;
        const char16_t* routePreference;  // string 41009 of the set's language
    } sets[] = {{"en-day", u"Route preference"}, {"en-night", u"Route preference"}, {"000", u"路线偏好"},
                {"zh-night", u"路线偏好"}};
    ASSERT_EQ(config.GetUISetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        char name[SWendaxCfg_Runtime::kUISetNameBytes + 1];
        config.GetUISetName(i, name, sizeof(name));
        EXPECT_STREQ(name, sets[i].name);
        for (const char* size : {"800x480/", "480x800/"}) {
            const std::string folder = Root() + size + sets[i].name + "/";
            CLangUStringFile strings;
            strings.Open(WideText((folder + "LangResource.bin").c_str()));
            SIDStringTable record{};
            ASSERT_TRUE(strings.GetString(41009, &record)) << folder;
            EXPECT_EQ(fixtures::Text(record.text), sets[i].routePreference) << folder;
            EXPECT_TRUE(fs::exists(folder + "NaviSence.psu")) << folder;
        }
    }
    unsigned short sub[64];
    core.Data().GetSubPath_UI(sub);
    EXPECT_EQ(fixtures::Narrow(sub), "/000");
    config.SetSelectedUISet(1);
    core.Data().GetSubPath_UI(sub);
    EXPECT_EQ(fixtures::Narrow(sub), "/en-night");

    ASSERT_EQ(config.GetVoiceCount(), 2);
    const int kinds[] = {4, 1};  // the speech service, then the Mandarin clips
    for (int i = 0; i < 2; ++i) {
        const SWendaxVoiceEntry voice = config.GetVoice(i);
        EXPECT_EQ(voice.voiceId, i);
        EXPECT_EQ(voice.kind, kinds[i]);
        EXPECT_TRUE(fs::is_directory(Root() + "Sounds/" + voice.folder)) << voice.folder;
    }
}

// A layout group of a package, opened and loaded as the scenes load theirs; null when it does not
// open.
std::unique_ptr<CUIDyGroupObject> LoadGroup(const std::string& package, int id) {
    auto group = std::make_unique<CUIDyGroupObject>();
    if (!group->OpenUIResource(WideText(package.c_str()), static_cast<unsigned short>(id), 0)) {
        return nullptr;
    }
    group->SetObjectBudget(0xA00000);
    group->ForceLoadAll();
    return group;
}

// The navigation panel's layouts of each screen open, every object on the screen; the turn
// layouts keep to the left column and the bottom bar in landscape and to the top in portrait, so
// that the map stays visible. The screen of navigation sub-code 3 opens from the shared package.
// The pinyin keyboard's tables of the data root find a real road of the map by the initials of
// its name's beginning (Latin letters stand for themselves), and the Zhuyin table composes.
// The travel book lists the extract's sights in the map's city, each with its own description.
TEST_F(DataRootTest, TheTravelBookListsTheSightsWithTheirDescriptions) {
    StartedApplication core(Root());
    ASSERT_TRUE(core.Started());
    ASSERT_EQ(g_obDataFunctionApp.InitDataCenter(), 1);
    ASSERT_EQ(g_obDataFunctionApp.OpenMap(), 1);
    CTravelBook book(nullptr);
    ASSERT_EQ(book.GetCount(), 9u) << "the named attractions, museums, castles and viewpoints of the extract";
    std::set<std::string> names;
    for (uint32_t i = 0; i < book.GetCount(); ++i) {
        const STravelBookItem& entry = *book.GetItem(i);
        EXPECT_NE(entry.GetCityName(), nullptr) << "a city of the map";
        EXPECT_TRUE(entry.x != 0 && entry.y != 0);
        names.insert(fixtures::Narrow(entry.GetSceneryName()));
        unsigned short* description = nullptr;
        entry.GetDescriptionString(&description);
        const std::u16string text = fixtures::Text(description);
        delete[] description;
        EXPECT_EQ(text.rfind(u"位于", 0), 0u) << fixtures::Narrow(entry.GetSceneryName());
    }
    EXPECT_EQ(names.size(), 9u);
    EXPECT_EQ(names.count("Liechtensteinisches Landesmuseum Vaduz"), 1u);
}

TEST_F(DataRootTest, ARealRoadIsFoundByItsInitialsAndTheZhuyinTableComposes) {
    StartedApplication core(Root());
    ASSERT_TRUE(core.Started());
    ASSERT_EQ(g_obDataFunctionApp.InitDataCenter(), 1);
    ASSERT_EQ(g_obDataFunctionApp.OpenMap(), 1);
    CMapEngine& engine = core.Data().m_MapEngine;
    SGisObject road;
    std::string letters;
    for (uint32_t uid = 0; uid < engine.GetTotalObjNumByCategy(1) && letters.empty(); ++uid) {
        ASSERT_EQ(engine.GetSLineObjectByID(uid, &road), 1);
        const bool latin = std::all_of(road.name, road.name + 4, [](unsigned short c) { return c < 128 && std::isalpha(c); });
        for (int i = 0; latin && i < 4; ++i) {
            letters += static_cast<char>(std::tolower(road.name[i]));
        }
    }
    ASSERT_FALSE(letters.empty()) << "no road of the map is named in Latin letters";
    unsigned short folder[CWendaxCoreData::kPathUnits];
    ASSERT_EQ(core.Data().GetCfgPath_ChinaQPin(folder), 1);
    CIQPinIme ime(folder);
    ime.OpenTable(CQPinTable::City(static_cast<short>(road.city), 1), QPIN_MODE_ROAD);
    ASSERT_EQ(ime.GetOpenTableCount(), 1);
    ime.SetInput(letters.c_str());
    bool found = false;
    for (const CQPinTable::WideString& candidate : ime.GetResult(-1)) {
        found = found || (candidate.size() == 4 && std::equal(road.name, road.name + 4, candidate.c_str()));
    }
    EXPECT_TRUE(found) << letters;

    unsigned short table[CWendaxCoreData::kPathUnits];
    core.Data().GetCfgPath_PhoneImeResFile(table);
    ASSERT_EQ(Init_PhIme(table), 1);
    const unsigned short zhong[] = {'5', 'j', '/', 0};  // ㄓㄨㄥ
    EXPECT_GT(PhIme_DispatchKey(zhong), 0);
    EXPECT_EQ(PhIme_CandidateBufferPtr()[0], static_cast<uint32_t>(u'中'));
    UnInit_PhIme();
}

TEST_F(DataRootTest, ThePanelLayoutsOfEveryScreenOpenAndStayOnIt) {
    struct SScreen {
        int width, height;
    };
    for (const SScreen screen : {SScreen{800, 480}, SScreen{480, 800}}) {
        const std::string ui =
            Root() + std::to_string(screen.width) + "x" + std::to_string(screen.height) + "/000/";
        SCOPED_TRACE(ui);
        const bool portrait = screen.height > screen.width;
        for (uint32_t layout : kNaviPanelLayouts) {
            const std::unique_ptr<CUIDyGroupObject> group =
                LoadGroup(ui + "NaviSence.psu", static_cast<int>(layout));
            ASSERT_NE(group, nullptr) << layout;
            fixtures::NaviTurnIds ids{};
            const bool turnLayout = fixtures::NaviPanelTurnIds(layout, &ids);
            int objects = 0;
            for (auto* node = group->GetObjects().GetHead(); node; node = node->next) {
                const CUIBase& o = *node->object;
                ++objects;
                EXPECT_GE(o.GetX(), 0) << layout;
                EXPECT_GE(o.GetY(), 0) << layout;
                EXPECT_LE(o.GetX() + o.GetWidth(), screen.width) << layout << " object " << o.GetID();
                EXPECT_LE(o.GetY() + o.GetHeight(), screen.height) << layout << " object " << o.GetID();
                if (turnLayout && portrait) {
                    EXPECT_LE(o.GetY() + o.GetHeight(), screen.height * 2 / 5)
                        << layout << " object " << o.GetID();
                } else if (turnLayout) {
                    EXPECT_TRUE(o.GetX() + o.GetWidth() <= screen.width * 3 / 10 ||
                                o.GetY() >= screen.height * 4 / 5)
                        << layout << " object " << o.GetID();
                }
            }
            EXPECT_GT(objects, 0) << layout;
        }
        const std::unique_ptr<CUIDyGroupObject> share =
            LoadGroup(ui + "Share.psu", fixtures::kNaviTCScreenGroup);
        ASSERT_NE(share, nullptr);
        EXPECT_NE(share->FindID(fixtures::kNaviTCTitleText), nullptr);
    }
}

// The colour of the first stored pixel of an object's picture 0 in a UI file of a package; 0 when
// there is none.
unsigned FirstPixelOf(const std::string& package, unsigned short fileID, unsigned short objectID) {
    CGFile file(WideText(package.c_str()), GFILE_READ | GFILE_BINARY);
    CUIGroupSeeker groups;
    CUIFile uiFile(1, 0);
    if (groups.AttachFile(&file, 0) != 1 || groups.SeekByID(fileID) != 0 || uiFile.LoadUIFile(&file) != 1) {
        return 0;
    }
    const CUIObject* object = uiFile.FindByID(objectID);
    const CUIImage* image = object ? object->GetImageAt(0) : nullptr;
    const M_DIB* picture = image ? &image->GetDib() : nullptr;
    return picture && picture->lpBits ? MRGB(picture->lpBits[2], picture->lpBits[1], picture->lpBits[0]) : 0;
}

// The screens' packages of every screen size in each UI set, in its palette, with the language
// strings of its language: the start-up picture in the size folder itself, the about page and the
// common back button in the Share package, the navigation panel's layouts and the route-planning
// screen in the NaviSence package, the about page's strings; a size with a side of 0 gets the
// strings alone.
TEST_F(DataRootTest, EveryScreenSizeHasTheScreensPackagesAndStringsInEachUISet) {
    struct SSet {
        const char* name;
        const char16_t* name43410;
    };
    const SSet sets[] = {{"000", u"文达车载导航"}, {"zh-night", u"文达车载导航"},
                         {"en-day", u"Wendax Car Navigation"}, {"en-night", u"Wendax Car Navigation"}};
    for (const char* size : {"800x480", "480x800", "0x0"}) {
        const bool screen = std::string(size) != "0x0";
        EXPECT_EQ(LoadGroup(Root() + size + "/Startup.psu", 29100) != nullptr, screen) << size;
        std::set<unsigned> grounds;
        for (const SSet& set : sets) {
            const std::string ui = Root() + size + "/" + set.name + "/";
            SCOPED_TRACE(ui);
            CLangUStringFile strings;
            strings.Open(WideText((ui + "LangResource.bin").c_str()));
            SIDStringTable record{};
            ASSERT_EQ(strings.GetString(43410, &record), 1);
            EXPECT_EQ(fixtures::Text(record.text), set.name43410);
            if (!screen) {
                EXPECT_FALSE(fs::exists(ui + "Share.psu"));
                continue;
            }
            const std::unique_ptr<CUIDyGroupObject> about = LoadGroup(ui + "Share.psu", 13279);
            ASSERT_NE(about, nullptr);
            EXPECT_NE(LoadGroup(ui + "Share.psu", 13113), nullptr);
            // The navigation scene package: the panel's layouts beside the route-planning screen.
            EXPECT_NE(LoadGroup(ui + "NaviSence.psu", 25252), nullptr);
            EXPECT_NE(LoadGroup(ui + "NaviSence.psu", 25236), nullptr);
            EXPECT_TRUE(fs::exists(ui + "NaviCommonObject.psu"));
            grounds.insert(FirstPixelOf(ui + "Share.psu", 13279, 13281));
        }
        if (screen) {
            EXPECT_EQ(grounds.size(), 2u) << "one ground by day, one at night";
        }
    }
}

// A picture of a package drawn onto the sheet with its top-left corner at (x, y), as a scene draws
// it.
void DrawPicture(CUIBase* picture, M_DIB* sheet, int x, int y) {
    picture->SetPoint(x, y);
    EXPECT_EQ(picture->Draw(sheet), 1);
}

// The pixels of a picture's mask that are partly covered: the edges of anti-aliased shapes. An
// icon package's picture is the first frame of an animation.
int PartlyCovered(CUIBase* picture) {
    auto* animation = dynamic_cast<CUIAnimation*>(picture);
    CUIBitmap* bitmap = animation ? animation->GetImage(0) : dynamic_cast<CUIBitmap*>(picture);
    if (!bitmap || !bitmap->GetDropPicData()) {
        return 0;
    }
    const M_DIB& dib = bitmap->GetDropPicData()->m_dib;
    const int width = MDibWidth(&dib);
    int partly = 0;
    for (int y = 0; y < MDibHeight(&dib); ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char coverage = dib.lpMask[y * MDibMaskStride(width) + x];
            partly += coverage > 0 && coverage < 255 ? 1 : 0;
        }
    }
    return partly;
}

// The pictures with text, as the application reads them from the data root: the distance units of
// the turn box and the route bar, the motorway shield, the parking sign and the junction
// pictures' direction boards, all drawn in the application's font with anti-aliased edges.
TEST_F(DataRootTest, ThePicturesWithTextDrawItInTheFont) {
    StartedApplication core(Root());
    ASSERT_TRUE(core.Started());
    ASSERT_EQ(g_obDataFunctionApp.InitDataCenter(), 1);
    ASSERT_EQ(g_obDataFunctionApp.OpenMap(), 1);
    ASSERT_EQ(core.Data().LoadMapLangFile(), 1);
    CAniPOIShareBitmaps& icons = *core.Display().GetAniPOIBitmaps();
    const std::unique_ptr<CUIDyGroupObject> layout = LoadGroup(Root() + "800x480/000/NaviSence.psu", 25252);
    ASSERT_NE(layout, nullptr);

    M_DIB sheet;
    MDibInit(&sheet);
    ASSERT_EQ(MDibCreate(&sheet, 424, 304, 16, 0), 1);
    MDibFillRect(&sheet, 0, 0, 424, 304, MRGB(128, 128, 128));
    MDibFillRect(&sheet, 8, 8, 120, 40, MRGB(0x27, 0x46, 0x6B));  // the turn box
    MDibFillRect(&sheet, 136, 0, 40, 56, MRGB(0x2C, 0x4A, 0x70));  // the route bar
    CUIBase* const units[] = {icons.GetNaviAniUIBase(ANINAVI_UI_DISTANCE_UNIT, ANINAVI_UI_SIZE_0, 0),
                              icons.GetNaviAniUIBase(ANINAVI_UI_DISTANCE_UNIT, ANINAVI_UI_SIZE_0, 1)};
    CUIBase* const parking =
        icons.GetPOIAniUIBase(ANIPOI_UI_POI, 32, static_cast<unsigned char>(mapstyle::PoiFamily::kParking));
    CUIBase* const routeUnit = layout->FindID(25252 + 904);
    CUIBase* const shield = layout->FindID(25252 + 903);
    for (CUIBase* picture : {units[0], units[1], parking, routeUnit, shield}) {
        ASSERT_NE(picture, nullptr);
    }
    // The units are text alone: its edges are partly covered pixels.
    for (CUIBase* unit : {units[0], units[1], routeUnit}) {
        EXPECT_GT(PartlyCovered(unit), 20) << unit->GetID();
    }
    ASSERT_NO_FATAL_FAILURE(DrawPicture(units[0], &sheet, 12, 12));
    ASSERT_NO_FATAL_FAILURE(DrawPicture(units[1], &sheet, 72, 12));
    ASSERT_NO_FATAL_FAILURE(DrawPicture(routeUnit, &sheet, 140, 0));
    ASSERT_NO_FATAL_FAILURE(DrawPicture(shield, &sheet, 192, 12));
    ASSERT_NO_FATAL_FAILURE(DrawPicture(parking, &sheet, 248, 16));
    CRampBitmap& junctions = *core.Display().GetRampBitmap();
    for (int i = 0; i < 2; ++i) {
        const M_DIB* junction = junctions.GetDib(i + 1);
        ASSERT_NE(junction, nullptr);
        ASSERT_EQ(MDibBitCount(junction), 24);
        const int width = MDibWidth(junction);
        const int height = MDibHeight(junction);
        M_DIB picture;
        MDibInit(&picture);
        ASSERT_EQ(MDibCreate(&picture, width, height, 16, 0), 1);
        MDibRGB24ToRGB565(picture.lpBits, width, height, junction->lpBits);
        EXPECT_EQ(MBitBlt(&sheet, 8 + 208 * i, 96, &picture), 1);
        MDibRelease(&picture);
    }
    EXPECT_EQ(fixtures::CompareWithGolden(sheet, "tools", "pictures_with_text"), "");
    MDibRelease(&sheet);
}

// Every screen size's profile: the map readable at every scale of its table (motorways always
// drawn, streets at the start scale with their names along them, line widths growing with the
// screen), water blue, land green, roads and the route standing out from the ground.
TEST_F(DataRootTest, EveryScreenProfileDrawsAReadableMap) {
    StartedApplication core(Root());
    ASSERT_TRUE(core.Started());
    int previousMotorway = 0;
    for (const char* name : {"Standard_QVGA", "Standard", "Standard_WVGA"}) {
        SCOPED_TRACE(name);
        CMMapProfile profiles;
        ASSERT_EQ(profiles.LoadMPB(WideText((Root() + "Maps/CN/" + name + ".mb6").c_str())), 1);
        MM6_PROFILE_SCALEOBJECT& map = *profiles.GetProfile(1);
        CZoomCtrl zoom;
        zoom.SetProfile(&map);
        zoom.UpdateScaleV4();
        const int motorway = zoom.m_ScaleSet.LineSet[0].Width;
        EXPECT_GT(zoom.m_ScaleSet.LineSet[7].Width, 0) << "residential streets at the start scale";
        // Streets have their names written along them (a label font of the 3-D kind), motorways
        // carry theirs on plates.
        EXPECT_EQ(zoom.m_ScaleSet.LineSet[7].ShowText, 1u);
        EXPECT_EQ(zoom.m_ScaleSet.LineFont[7].Text3D, 1u);
        EXPECT_EQ(zoom.m_ScaleSet.LineSet[0].ShowText, 1u);
        EXPECT_EQ(zoom.m_ScaleSet.LineFont[0].Text3D, 0u);
        EXPECT_GT(motorway, previousMotorway);
        previousMotorway = motorway;
        for (int i = 0; i < zoom.m_nScaleNum; ++i) {
            zoom.SetScaleIndex(i);
            zoom.UpdateScaleV4();
            EXPECT_GT(zoom.m_ScaleSet.LineSet[0].Width, 0) << "motorway at scale " << zoom.GetScale(i);
        }
        const MM6_PROFILE_COLOR_PALETTE& day = map.ColorPalette[0];
        const unsigned ground = day.BackgroundRGB[0];
        EXPECT_GT(MGetBlue(day.PolyRGBBrush[1]), MGetRed(day.PolyRGBBrush[1]) + 40) << "water";
        EXPECT_GT(MGetGreen(day.PolyRGBBrush[0]), MGetRed(day.PolyRGBBrush[0]) + 15) << "land";
        EXPECT_GT(MGetGreen(day.PolyRGBBrush[0]), MGetBlue(day.PolyRGBBrush[0]) + 15) << "land";
        for (unsigned road = 0; road < 10; ++road) {
            EXPECT_GT(std::fabs(Luma(day.LineRGB[road]) - Luma(ground)), 40) << "road border " << road;
        }
        EXPECT_GT(std::fabs(Luma(day.LineRouteRGB) - Luma(ground)), 80);
        EXPECT_LT(Luma(map.ColorPalette[1].BackgroundRGB[0]), 80) << "night ground";
        // Buildings stand as boxes in the tilted map at the navigation's close scales.
        MM6_PROFILE_SCALEOBJECT& navi = *profiles.GetProfile(2);
        zoom.SetProfile(&navi);
        zoom.UpdateScaleV4();
        constexpr unsigned kBuildings = 2;
        EXPECT_EQ(zoom.m_ScaleSet.PolySet[kBuildings].Show, 1u) << "at the start scale " << zoom.m_nScale;
        EXPECT_EQ(zoom.m_ScaleSet.PolySet[kBuildings].LayerType, 2) << "raised as buildings";
    }
}

TEST_F(DataRootTest, ASecondRunRewritesTheSameTreeAndKeepsTheUsersFiles) {
    const std::string userFile = Root() + "Save/notes.txt";
    fs::create_directories(Root() + "Save");
    std::ofstream(userFile) << "kept";
    const std::set<std::string> before = Tree(Root());
    const ProgramResult again = MakeDataRoot(Root());
    ASSERT_EQ(again.exitStatus, 0) << again.err;
    EXPECT_EQ(Tree(Root()), before);
}

TEST(MakeDataRootFailures, AFailedStepIsOneLineAndTheExitStatusOne) {
    struct SCase {
        std::pair<std::string, std::string> setting;
        std::string line;
    };
    const SCase cases[] = {
        {{"NAVCORE_OSM_EXTRACT", "/nonexistent/extract.osm.pbf"},
         "make-data-root: map: no OpenStreetMap extract at /nonexistent/extract.osm.pbf\n"},
        {{"NAVCORE_SCREENS", "wide"}, "make-data-root: ui: not a screen size: wide\n"},
    };
    for (const SCase& c : cases) {
        fixtures::ScratchDir scratch;
        const ProgramResult result = MakeDataRoot(scratch.File("data"), {c.setting});
        EXPECT_EQ(result.exitStatus, 1) << c.line;
        EXPECT_EQ(result.err, c.line);
    }
}

}  // namespace
