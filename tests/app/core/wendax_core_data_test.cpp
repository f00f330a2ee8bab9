// The core data object: the data-root tree, the file paths, the UI packages, the voice player
// choice and the members the map display makes.
#include "app/core/wendax_core_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/fixtures/core_data_fakes.h"
#include "tests/fixtures/ku_file_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::CoreDataCalls;
using fixtures::Narrow;
using fixtures::WideText;
namespace fs = std::filesystem;

// Tests create their core data as a local variable, so it is destroyed before the fakes that
// record its calls and before the scratch folder. A test that needs to see what destruction does
// puts the object in an inner block.
class CoreDataTest : public ::testing::Test {
protected:
    // The result ends with a separator, which is why the tests append names to it directly.
    std::string Root() const { return dir.File(""); }
    // Makes missing parent folders and then a file holding the single byte "x". That is enough for
    // code that checks whether a file exists or opens it, but not for code that reads its
    // contents.
    void Touch(const std::string& relative) {
        fs::create_directories(fs::path(Root() + relative).parent_path());
        dir.Write(relative, "x");
    }

    fixtures::ScratchDir dir;
    fixtures::CoreDataFakes fakes;
};

TEST_F(CoreDataTest, DataRootTreeIsBuiltAndItsFoldersMade) {
    // Construction alone makes the folders checked below; no Init call is needed.
    CWendaxCoreData data(WideText(Root().c_str()));
    EXPECT_EQ(Narrow(data.GetFolder(SWendaxCfg_Environment::PATH_ROOT)), Root());
    EXPECT_EQ(Narrow(data.GetFolder(SWendaxCfg_Environment::PATH_ORGANIC)), Root() + "Organic");
    EXPECT_EQ(Narrow(data.GetFolder(SWendaxCfg_Environment::PATH_WORKING)), Root());
    EXPECT_EQ(Narrow(data.GetFolder(SWendaxCfg_Environment::PATH_SOUNDS)), Root() + "Sounds");
    // Zero names no folder, and the answer is an empty text that can still be read.
    EXPECT_EQ(Narrow(data.GetFolder(0)), "");
    for (const char* made : {"Organic", "Photo", "Ombrelith", "Save"}) {
        EXPECT_TRUE(fs::is_directory(Root() + made)) << made;
    }
    EXPECT_FALSE(fs::exists(Root() + "Sounds"));  // the sounds come with the data
}

TEST(CoreDataEnvironment, NullRootIsTheDeviceDefaultAndALongRootLeavesEveryPathEmpty) {
    SWendaxCfg_Environment environment;
    environment.InitEnvironment(nullptr);
    EXPECT_EQ(Narrow(environment.GetPath(SWendaxCfg_Environment::PATH_ROOT)), "/sdcard/RedoRE/");
    EXPECT_EQ(Narrow(environment.GetPath(SWendaxCfg_Environment::PATH_ORGANIC)), "/sdcard/RedoRE/Organic");
    environment.InitEnvironment(WideText(""));  // the host gave none
    EXPECT_EQ(Narrow(environment.GetPath(SWendaxCfg_Environment::PATH_SAVE)), "/sdcard/RedoRE/Save");

    // The root is 5 + 250 + 1 = 256 units long, too long for the folder names to follow. The
    // environment still holds the default paths from the call before, so the empty results below
    // show that a refused root also wipes earlier paths.
    std::string longRoot = "/tmp/" + std::string(250, 'r') + "/";
    EXPECT_EQ(environment.InitEnvironment(WideText(longRoot.c_str())), 0);
    EXPECT_EQ(Narrow(environment.GetPath(SWendaxCfg_Environment::PATH_ROOT)), "");
    EXPECT_EQ(Narrow(environment.GetPath(SWendaxCfg_Environment::PATH_OMBRELITH)), "");
}

using PathBuilder = int (*)(CWendaxCoreData&, unsigned short*);
// One row pairs an expected path with the call that builds it. The builder answers 1 if the file
// exists and 0 if not, and with a root of ordinary length it writes the path in both cases.
struct PathCase {
    const char* file;  // relative to the root
    PathBuilder build;
};
// Every path of the path table but the travel book's folder.
const PathCase kPathTable[] = {
    {"wendax.ini", [](CWendaxCoreData& d, unsigned short* p) { return d.GetCfgPath_IniFile(p); }},
    {"DefaultSystemConfig.cfg", [](CWendaxCoreData& d, unsigned short* p) { return d.GetCfgPath_DefaultConfig(p); }},
    {"Save/sys.cfg", [](CWendaxCoreData& d, unsigned short* p) { return d.GetCfgPath_UserFile(p); }},
    {"Save/WDXPOIQ3.DAT", [](CWendaxCoreData& d, unsigned short* p) { return d.GetCfgPath_POIFile(p); }},
    {"morphemeXD.tbl", [](CWendaxCoreData& d, unsigned short* p) { return d.GetCfgPath_PhoneImeResFile(p); }},
    {"Organic/q6polytexture.pak",
     [](CWendaxCoreData& d, unsigned short* p) { return d.GetCfgPath_PolyTextureFile(p); }},
    {"Organic/ChProCt3.tlb", [](CWendaxCoreData& d, unsigned short* p) { return d.GetCfgPath_China3City(p); }},
    {"Organic/cht_L_21.pak", [](CWendaxCoreData& d, unsigned short* p) { return d.GetCfgPath_MapResource(p); }},
    {"Maps/CN/route_prefer_china.ini",
     [](CWendaxCoreData& d, unsigned short* p) { return d.GetCfgPath_RoutePreferIniFile(p); }},
    {"Maps/CN/WENDAX.DBP", [](CWendaxCoreData& d, unsigned short* p) { return d.GetCfgPath_3DDMFile(p); }},
    {"Maps/CN/J8_Q2_SSC_VR.pak", [](CWendaxCoreData& d, unsigned short* p) { return d.GetCfgPath_RampVRFile(p); }},
    {"Maps/CN/MapAniPOI.psu",
     [](CWendaxCoreData& d, unsigned short* p) { return d.GetCfgPath_SystemIcon(p, PSU_MAP_ANI_POI); }},
    {"QPin", [](CWendaxCoreData& d, unsigned short* p) { return d.GetCfgPath_ChinaQPin(p); }},
    // Without a host screen the UI folder is "/0x0", and without UI sets or a map no sub-path.
    {"/0x0/LangResource.bin", [](CWendaxCoreData& d, unsigned short* p) { return d.GetCfgPath_LangResource(p); }},
    {"/0x0/NaviCommonObject.psu",
     [](CWendaxCoreData& d, unsigned short* p) { return d.GetCfgPath_NaviComObj(p, PSU_NAVI_COMMON_OBJECT); }},
    {"/0x0/MainMenu.psu",
     [](CWendaxCoreData& d, unsigned short* p) { return d.GetCfgPath_MainUI(p, PSU_MAIN_MENU, 1); }},
};

TEST_F(CoreDataTest, EveryPathOfThePathTable) {
    CWendaxCoreData data(WideText(Root().c_str()));
    data.InitConfig();
    // Each row is built twice: first with the file absent, where the path must already be right
    // although the answer is 0, then after the file has been made, where the answer turns to 1.
    for (const PathCase& c : kPathTable) {
        unsigned short path[CWendaxCoreData::kPathUnits];
        std::string expected = Root() + c.file;
        EXPECT_EQ(c.build(data, path), 0) << c.file;
        // Rows such as "/0x0/MainMenu.psu" put a second slash after the root's own; normalising
        // both sides makes the comparison ignore it.
        EXPECT_EQ(fs::path(Narrow(path)).lexically_normal(), fs::path(expected).lexically_normal()) << c.file;
        // The leading slash is dropped so that the name stays relative to the scratch folder.
        Touch(c.file[0] == '/' ? c.file + 1 : c.file);
        EXPECT_EQ(c.build(data, path), 1) << c.file;
    }
    unsigned short travel[CWendaxCoreData::kPathUnits];
    EXPECT_EQ(data.GetCfgPath_TravelBook(travel), 1);  // a folder, never checked
    EXPECT_EQ(Narrow(travel), Root() + "TravelBook/");
}

// A root of `units` units (its separator included when it has one) inside the scratch folder.
std::string RootOfUnits(const std::string& scratch, int units, bool separator) {
    // With a scratch path of 30 units, 250 units and a separator give 250 - 30 - 1 = 219 letters,
    // and 30 + 219 + 1 is 250 again. The scratch path must be shorter than the wanted length,
    // because the unsigned subtraction would otherwise wrap to a huge count.
    const size_t fill = static_cast<size_t>(units) - scratch.size() - (separator ? 1 : 0);
    return scratch + std::string(fill, 'r') + (separator ? "/" : "");
}

TEST_F(CoreDataTest, ARootGetsItsSeparatorAndOneWhoseFoldersDoNotFitIsRefusedWithNothingMade) {
    // With its separator a root of 250 units leaves room for "Ombrelith" in 260, one of 251 not.
    struct Case {
        int units;
        bool separator;
        bool accepted;
    };
    // The nine letters of "Ombrelith" and a terminator need 10 units, so 250 is the longest closed
    // root. A root without a separator gains one unit first: 249 becomes 250 and is accepted, 250
    // becomes 251 and is refused.
    const Case cases[] = {{250, true, true}, {251, true, false}, {249, false, true}, {250, false, false}};
    for (const Case& c : cases) {
        const std::string root = RootOfUnits(Root(), c.units, c.separator);
        const std::string closed = c.separator ? root : root + "/";
        // The folder is made empty beforehand, so whatever is found in it later was put there by
        // InitEnvironment.
        fs::create_directories(closed);
        SWendaxCfg_Environment environment;
        EXPECT_EQ(SWendaxCfg_Environment::AcceptsRoot(WideText(root.c_str())), c.accepted) << c.units;
        EXPECT_EQ(environment.InitEnvironment(WideText(root.c_str())), c.accepted ? 1 : 0) << c.units;
        EXPECT_EQ(Narrow(environment.GetPath(SWendaxCfg_Environment::PATH_ROOT)), c.accepted ? closed : "");
        EXPECT_EQ(Narrow(environment.GetPath(SWendaxCfg_Environment::PATH_SAVE)), c.accepted ? closed + "Save" : "");
        EXPECT_EQ(fs::is_directory(closed + "Ombrelith"), c.accepted) << c.units;
        EXPECT_EQ(fs::is_empty(closed), !c.accepted) << c.units;
        // The first and third rows close to the same 250-unit path. Without this removal the third
        // would find the first one's folders and pass even if it had made none.
        fs::remove_all(closed);
    }
}

TEST_F(CoreDataTest, ARootThatLeavesNoRoomForAFileNameGetsNoPathOrOneInsideIt) {
    // By length, "wendax.ini" fits a root of 249 units (249 + 10 + terminator = 260) but not one
    // of 250, while "QPin" fits both. That is why the check below takes either an empty path or
    // one that starts with the root.
    for (int units : {249, 250}) {
        const std::string root = RootOfUnits(Root(), units, true);
        fs::create_directories(root);
        CWendaxCoreData data(WideText(root.c_str()));
        data.InitConfig();
        for (const PathCase& c : kPathTable) {
            // The "x" is neither empty nor inside the root, so a builder that returns 0 without
            // writing to the buffer fails the check.
            unsigned short path[CWendaxCoreData::kPathUnits] = {'x', 0};
            EXPECT_EQ(c.build(data, path), 0) << units << " " << c.file;
            const std::string built = Narrow(path);
            EXPECT_TRUE(built.empty() || built.rfind(root, 0) == 0) << units << " " << c.file;
        }
    }
    // The travel book's folder answers like every other path: 0, and no path, when it does not fit.
    struct Case {
        int units;
        int answer;
    };
    // "TravelBook/" has 11 letters: 248 + 11 + terminator is exactly 260, and one more unit in the
    // root is too many. The folder itself is not looked for, so length alone decides the answer.
    for (const Case& c : {Case{248, 1}, Case{249, 0}, Case{250, 0}}) {
        const std::string root = RootOfUnits(Root(), c.units, true);
        CWendaxCoreData data(WideText(root.c_str()));
        unsigned short path[CWendaxCoreData::kPathUnits];
        EXPECT_EQ(data.GetCfgPath_TravelBook(path), c.answer) << c.units;
        EXPECT_EQ(Narrow(path), c.answer ? root + "TravelBook/" : "") << c.units;
    }
}

TEST_F(CoreDataTest, MissingStyleProfileFallsBackToStandard) {
    CWendaxCoreData data(WideText(Root().c_str()));
    data.InitConfig();
    unsigned short path[CWendaxCoreData::kPathUnits];
    // The answer is 0 because the standard profile is absent too, yet the path still names it.
    EXPECT_EQ(data.GetCfgPath_Profile(path), 0);
    EXPECT_EQ(fs::path(Narrow(path)).filename(), "Standard.mb6");
}

// The runtime block's UI set list as the map's data fills it.
void SetUISets(CSystemConfigAgenda& config, std::initializer_list<const char*> names, int selected) {
    // Writes the list straight into the block's bytes, without the loader. The number of names is
    // not checked against the room in the block, so keep the lists short.
    SWendaxCfg_Runtime& runtime = config.GetConfig().runtime;
    runtime.SetInt(SWendaxCfg_Runtime::kUISetCount, static_cast<int>(names.size()));
    int i = 0;
    for (const char* name : names) {
        // A record's name starts four bytes in; those first four bytes are left as they were.
        uint8_t* record = runtime.bytes + SWendaxCfg_Runtime::kUISets + i++ * SWendaxCfg_Runtime::kUISetBytes + 4;
        std::memset(record, 0, SWendaxCfg_Runtime::kUISetNameBytes);
        // A name that fills the whole field gets no terminator, so the code reading it has to stop
        // at the field's size. A longer name is cut here.
        std::memcpy(record, name, std::min<size_t>(std::strlen(name), SWendaxCfg_Runtime::kUISetNameBytes));
    }
    config.SetSelectedUISet(selected);
}

TEST_F(CoreDataTest, UISubPathNamesTheSelectedSet) {
    CWendaxCoreData data(WideText(Root().c_str()));
    unsigned short sub[32];
    SetUISets(data.m_SystemConfig, {"Blue", "Night"}, 1);
    data.GetSubPath_UI(sub);
    EXPECT_EQ(Narrow(sub), "/Night");

    SetUISets(data.m_SystemConfig, {"Only"}, 3);  // one set: the selection goes back to it
    data.GetSubPath_UI(sub);
    EXPECT_EQ(Narrow(sub), "/Only");
    EXPECT_EQ(data.m_SystemConfig.GetSelectedUISet(), 0);

    SetUISets(data.m_SystemConfig, {"../up", "B"}, 0);  // a name may not leave the UI folder
    data.GetSubPath_UI(sub);
    // The buffer still held "/Only" from the call before, so an empty text shows that a refused
    // name overwrites it.
    EXPECT_EQ(Narrow(sub), "");
    data.GetSubPath_Size(sub);
    EXPECT_EQ(Narrow(sub), "");
}

TEST_F(CoreDataTest, AUISetNameIsWidenedFromUTF8AndRefusedWhenItDoesNotFitWhole) {
    CWendaxCoreData data(WideText(Root().c_str()));
    const std::string thirty(30, 'a');
    struct Case {
        std::string name;
        std::u16string sub;  // empty: refused
    };
    // The buffer has 32 units: a slash, 30 letters and the terminator fill it, and a 31st letter
    // has no room. In the UTF-8 row, E8 93 9D joins to 84DD and E8 89 B2 to 8272, so six bytes
    // become two units.
    const Case cases[] = {
        {thirty, u"/" + std::u16string(30, u'a')},
        {thirty + "b", u""},            // cut to fit, it would name another folder
        {std::string(48, 'c'), u""},    // fills its record
        {"\xE8\x93\x9D\xE8\x89\xB2", u"/\u84DD\u8272"},  // two characters, six bytes
        {"\xE8\x93", u""},            // a character cut short
    };
    for (const Case& c : cases) {
        SetUISets(data.m_SystemConfig, {c.name.c_str(), "B"}, 0);
        unsigned short sub[32];
        data.GetSubPath_UI(sub);
        EXPECT_EQ(fixtures::Text(sub), c.sub) << c.name;
    }
}

TEST_F(CoreDataTest, UIPackageOpensOnceAndClosesOnReset) {
    CWendaxCoreData data(WideText(Root().c_str()));
    // Asked for before the file exists, to show that a failure is not remembered: once the file is
    // there, the next call opens it.
    EXPECT_EQ(data.GetMMFile_MainUI(PSU_FIND, 1), nullptr);  // missing
    Touch("0x0/Find.psu");
    CGFile* file = data.GetMMFile_MainUI(PSU_FIND, 1);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(data.GetMMFile_MainUI(PSU_FIND, 1), file);
    // The open file is kept in this global table, which is how the second call could return the
    // same pointer.
    EXPECT_EQ(g_cPsuTable[PSU_FIND].file, file);
    // A reset empties the table entry, so callers must ask for the file again and not hold on to
    // an earlier pointer.
    data.ResetMMPsuResource();
    EXPECT_EQ(g_cPsuTable[PSU_FIND].file, nullptr);
    EXPECT_EQ(data.GetMMFile_MainUI(static_cast<emPsuId>(40), 0), nullptr);  // outside the table
}

// The runtime block's voice list.
void AddVoice(CSystemConfigAgenda& config, const char* folder, int kind, int voiceId) {
    // Appends one voice record: the folder name at its start, the kind at byte 16 and the voice id
    // at byte 20. The count is read as the new index and raised last.
    SWendaxCfg_Runtime& runtime = config.GetConfig().runtime;
    int i = runtime.Int(SWendaxCfg_Runtime::kVoiceCount);
    unsigned at = SWendaxCfg_Runtime::kVoices + i * SWendaxCfg_Runtime::kVoiceBytes;
    // No terminator is copied, so the name relies on the bytes after it already being zero. It
    // must stay below 16 bytes, or it runs into the kind.
    std::memcpy(runtime.bytes + at, folder, std::strlen(folder));
    runtime.SetInt(at + 16, kind);
    runtime.SetInt(at + 20, voiceId);
    runtime.SetInt(SWendaxCfg_Runtime::kVoiceCount, i + 1);
}

void SelectVoice(CSystemConfigAgenda& config, int voiceId) {
    // The selection is stored in one byte, so only ids up to 255 survive the cast.
    config.GetConfig().option.SetByte(SWendaxCfg_Option::kSelectedVoice, static_cast<uint8_t>(voiceId));
}

TEST_F(CoreDataTest, ActivePlayerFollowsTheSelectedVoice) {
    CWendaxCoreData data(WideText(Root().c_str()));
    AddVoice(data.m_SystemConfig, "Lin", 1, 4);
    AddVoice(data.m_SystemConfig, "Kate", 2, 5);
    AddVoice(data.m_SystemConfig, "", 7, 6);
    AddVoice(data.m_SystemConfig, "mute", 3, 8);
    AddVoice(data.m_SystemConfig, "../../etc", 1, 9);
    struct Case {
        int selected;
        bool player;
        std::string made;  // the player made, with its voice id and folder
    };
    const std::string sounds = Root() + "Sounds/";
    // The kind given to AddVoice decides the player: 1 makes the Mandarin one, 2 the English one
    // and 7 the TTS one, whose empty folder name is replaced by "VoiceCH". Each row needs a
    // different player from the row before, or none, so a row that expects a player also expects
    // it to be newly made.
    const Case cases[] = {
        {4, true, "Mandarin 4 " + sounds + "Lin"},
        {5, true, "English 5 " + sounds + "Kate"},
        {6, true, "TTS 6 " + sounds + "VoiceCH"},
        {8, false, ""},                              // a silent voice
        {9, false, ""},                              // a folder outside the sounds folder
        {77, true, "Mandarin 4 " + sounds + "Lin"},  // unknown: the first voice
    };
    for (const Case& c : cases) {
        // The call log is shared and keeps growing, so it is emptied to leave just this row's
        // calls for the count below.
        CoreDataCalls().clear();
        SelectVoice(data.m_SystemConfig, c.selected);
        CPlaySoundNaviBond* player = data.GetActivePlaySound();
        EXPECT_EQ(player != nullptr, c.player) << c.selected;
        if (c.player) {
            // One call makes the player and one links it. The check stops the test on a wrong
            // count because both entries are read next.
            ASSERT_EQ(CoreDataCalls().size(), 2u) << c.selected;
            EXPECT_EQ(CoreDataCalls()[0], c.made);
            EXPECT_EQ(CoreDataCalls()[1], "LinkPlayer all");
            EXPECT_EQ(data.GetActivePlaySound(), player) << "the same voice keeps its player";
        }
    }
}

TEST_F(CoreDataTest, CommandTextIsCutToSixtyThreeUnits) {
    CWendaxCoreData data(WideText(Root().c_str()));
    // Overlong text is shortened and not refused: the command still becomes pending and its
    // position arrives whole.
    data.SaveCommandData(0, WideText(std::string(100, 'h').c_str()), tagPOINT{121470000, 31230000});
    EXPECT_TRUE(data.IsCommandPending());
    EXPECT_EQ(Narrow(data.GetCommandData().text), std::string(63, 'h'));
    EXPECT_EQ(data.GetCommandData().x, 121470000);
}

TEST_F(CoreDataTest, DrawingResourcesAndPacksComeFromTheMapDisplay) {
    // The four files are made first because the packs are opened only from paths that exist.
    Touch("Organic/q6polytexture.pak");
    Touch("Maps/CN/J8_Q2_SSC_VR.pak");
    Touch("Maps/CN/MapAniPOI.psu");
    Touch("0x0/NaviCommonObject.psu");
    {
        // The inner block destroys the core data before the log is compared, so the two delete
        // calls are part of the expected list.
        CWendaxCoreData data(WideText(Root().c_str()));
        data.Init(nullptr);
        data.InitWendaxSet();
        EXPECT_EQ(data.LoadMapIconFile(), 1);
        EXPECT_EQ(data.LoadMapLangFile(), 1);
    }
    std::vector<std::string> expected = {
        "NewShareGDIRes 1",
        "NewShareGDIRes 2",
        "OpenPolyTexture " + Root() + "Organic/q6polytexture.pak",
        "OpenRamp " + Root() + "Maps/CN/J8_Q2_SSC_VR.pak",
        "OpenAniPOI " + Root() + "Maps/CN/MapAniPOI.psu",
        "OpenNaviObject " + Root() + "0x0/NaviCommonObject.psu",
        "DeleteShareGDIRes 2",
        "DeleteShareGDIRes 1",
    };
    // The whole log is compared, which fixes the order as well as the calls: the shared resources
    // come before the packs and are deleted in reverse order of their making.
    EXPECT_EQ(CoreDataCalls(), expected);
}

}  // namespace

// Loads one small parameter file and follows its values to the three places they end up: the route
// presets and avoid groups in m_RouteCtrl, and the map parameters in the runtime block.
TEST(CoreDataMapIniTest, MapParameterFileFillsRoutePresetsAvoidGroupsAndMapParameters) {
    fixtures::ScratchDir dir;
    fixtures::CoreDataFakes fakes;
    CWendaxCoreData data(WideText(dir.File("").c_str()));
    // The preset is chosen by the value of "profer_id", here 2, and not by the 1 in the section
    // name. Matrix keys count from one, so "routeid_matrix_5" sets weights[4].
    const std::string path = dir.Write("J8_Q2_prp.kuf", fixtures::BuildKuFile({
                                                            {"Route_Prefer", "Count", "1"},
                                                            {"Route_Prefer", "tollway_layer", "3,,5"},
                                                            {"Route_Prefer_1", "profer_id", "2"},
                                                            {"Route_Prefer_1", "routeid_matrix_5", "0.75"},
                                                            {"Find_LayerDefine_Type", "layer_door", "7"},
                                                            {"Lang_Support_Type", "Count", "1"},
                                                            {"Lang_Support_Type", "Type1", "CN,1,Chinese"},
                                                        }));
    // Preset 3 is given a value before loading, so that the test can tell a kept preset from a
    // reset one.
    data.m_RouteCtrl.Preset(3).weights[0] = 1.5f;

    // With 0 as the second argument the same file gives 0 and the UI set list stays empty; the
    // call with 1 below is the one that loads it.
    EXPECT_EQ(data.LoadMapIniFile(WideText(path.c_str()), 0), 0);
    EXPECT_EQ(data.m_SystemConfig.GetUISetCount(), 0);

    ASSERT_EQ(data.LoadMapIniFile(WideText(path.c_str()), 1), 1);
    EXPECT_FLOAT_EQ(data.m_RouteCtrl.Preset(2).weights[4], 0.75f);
    EXPECT_FLOAT_EQ(data.m_RouteCtrl.Preset(3).weights[0], 1.5f);  // not named: kept
    const SSpecialLayerGroup& toll = data.m_RouteCtrl.SpecialLayerGroup(SRoutePreferAvoidParam::kTollway);
    EXPECT_EQ(toll.layers[0], 3);
    // The empty field in "3,,5" keeps its place as kNoLayer, so 5 lands at index 2 and does not
    // move up to index 1.
    EXPECT_EQ(toll.layers[1], SSpecialLayerGroup::kNoLayer);
    EXPECT_EQ(toll.layers[2], 5);
    const SWendaxCfg_Runtime& runtime = data.m_SystemConfig.GetConfig().runtime;
    EXPECT_EQ(runtime.Byte(SWendaxCfg_Runtime::kPoiLayerA), 7);
    EXPECT_EQ(runtime.Byte(SWendaxCfg_Runtime::kPoiLayerB), 83);  // default kept
    ASSERT_EQ(data.m_SystemConfig.GetUISetCount(), 1);
    char name[16];
    data.m_SystemConfig.GetUISetName(0, name, sizeof(name));
    // Just the part of "CN,1,Chinese" before the first comma becomes the set's name.
    EXPECT_STREQ(name, "CN");
}

TEST_F(CoreDataTest, ShutDownSavesTheConfigurationOnlyOnceItWasLoaded) {
    const std::string user = Root() + "Save/sys.cfg";
    {
        // The file is written when this block ends and the object is destroyed; nothing in the
        // block saves it explicitly.
        CWendaxCoreData data(WideText(Root().c_str()));
        ASSERT_EQ(data.InitWendaxSet(), 1);
        data.m_SystemConfig.SetScale(9);
    }
    // A separate configuration object reads the file back, so the scale can only have come from
    // disk.
    CSystemConfigAgenda saved;
    ASSERT_EQ(saved.LoadFromFile(WideText(user.c_str())), 1);
    EXPECT_EQ(saved.GetScale(), 9);

    const std::string before = fixtures::ScratchDir::Read(user);
    {
        CWendaxCoreData data(WideText(Root().c_str()));  // never loaded: defaults only
        EXPECT_EQ(data.SaveConfigToFile(), 0);
    }
    // Compared after the block, so it covers the destructor as well as the refused save: neither
    // may replace the user's file with defaults.
    EXPECT_EQ(fixtures::ScratchDir::Read(user), before);
}
