/*
 * Drives the configuration agenda through its files: a binary file of version, checksum and
 * blocks, and beside it a key file with the suffix .kua whose values overlay the blocks. Helpers
 * write such a pair from a changed agenda and a list of keys; the tests load it into a new agenda
 * and compare fields, bytes or return values. Others cover the observers told of a change and the
 * static access to the key store. The last tests cut a save short, by a kill or a full disk, and
 * check that the two files still belong together.
 */
#include "app/settings/system_config_agenda.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/settings/config_service_note.h"
#include "app/settings/system_config_file.h"
#include "tests/fixtures/file_faults.h"
#include "tests/fixtures/kill_during_save.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::ScratchDir;
using fixtures::WideText;

// Offsets in the saved file: 4 bytes version, 4 bytes checksum, then the blocks in the order
// general, option, route option, GPS. A block that changes its size moves those behind it, so the
// offsets are summed from the sizes.
constexpr unsigned kGeneralAt = 8;
constexpr unsigned kOptionAt = kGeneralAt + SWendaxCfg_General::kSize;
constexpr unsigned kGpsAt = kOptionAt + SWendaxCfg_Option::kSize + SWendaxCfg_RouteOption::kSize;

struct KeyText {
    const char* section;
    const char* key;
    const char* value;
};

// Replaces the key file at path by one holding the keys.
void WriteKeyFile(const ScratchDir& dir, const std::string& path, const std::vector<KeyText>& keys) {
    CKuWrapperFile store;
    store.OpenNew(WideText(dir.File("key-store").c_str()));
    for (const KeyText& k : keys) {
        store.Append(k.section, k.key, k.value);
    }
    // Removed first because Save is not called for an empty list: a key file left by an earlier
    // agenda save would otherwise stay and overlay the blocks.
    std::filesystem::remove(path);
    if (!keys.empty()) {
        ASSERT_EQ(store.Save(WideText(path.c_str())), 1);
    }
}

// Saves a configuration file at path from an agenda changed by `change`, then replaces its key
// file by one holding the keys.
void WriteConfig(const ScratchDir& dir, const std::string& path,
                 const std::function<void(SWendax_Config&)>& change, const std::vector<KeyText>& keys) {
    CSystemConfigAgenda agenda;
    change(agenda.GetConfig());
    // Saving an agenda writes a key file as well, with the map view values. It is replaced below,
    // so that only the given keys overlay the blocks.
    ASSERT_EQ(agenda.SaveToFile(WideText(path.c_str())), 1);
    WriteKeyFile(dir, path + ".kua", keys);
}

// Adds up all bytes from 8 on in 32 bits and stores the sum at bytes 4 to 7, lowest byte first, so
// 0x1234 becomes 34 12 00 00. The version in front is not part of the sum.
void StoreChecksum(std::string& file) {
    uint32_t sum = 0;
    for (size_t i = 8; i < file.size(); ++i) {
        sum += static_cast<unsigned char>(file[i]);
    }
    for (int i = 0; i < 4; ++i) {
        file[4 + i] = static_cast<char>(sum >> (8 * i));
    }
}

class SystemConfigAgendaTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return m_dir.File(name); }

    ScratchDir m_dir;
};

TEST_F(SystemConfigAgendaTest, StartsWithTheBuiltInDefaults) {
    CSystemConfigAgenda agenda;
    const SWendax_Config& config = agenda.GetConfig();
    struct Expected {
        const char* what;
        int actual;
        int value;
    };
    // The numbers in the names are byte offsets into a block. The two runtime tables begin at 6
    // and 70, so table A 9 is runtime byte 15 and table B 12 is byte 82.
    const Expected cases[] = {
        {"general 680", config.general.Int(680), 2},
        {"general 692", config.general.Int(692), -1},
        {"general 704", config.general.Int(704), 72},
        {"general 708", config.general.Int(708), -1},
        {"screen oriented", config.option.Byte(1), 2},
        {"plot list end", config.option.Byte(12), 7},
        {"scenario plot list 2 end", config.option.Byte(33), 1},
        {"last plot list end", config.option.Byte(39), 7},
        {"browse show POI", config.option.Byte(300), 1},
        {"voice on fix", config.option.Byte(565), 1},
        {"start-up notice", config.option.Byte(SWendaxCfg_Option::kStartupNotice), 0},
        {"option 572", config.option.Byte(572), 10},
        {"UI set", config.option.Byte(575), 2},
        {"option 579", config.option.Byte(579), 1},
        {"option 589", config.option.Byte(589), 3},
        {"option 598", config.option.Byte(598), 45},
        {"option 599", config.option.Byte(599), 0},
        {"option 604", config.option.Byte(604), 1},
        {"option 605", config.option.Byte(605), 0},
        {"option 740", config.option.Byte(740), 2},
        {"baud", config.option.Int(744), 38400},
        {"last option word", config.option.Word(766), 963},
        {"option 768", config.option.Byte(768), 1},
        {"GPS word", config.gps.Int(0), 1},
        {"scan mode", config.gps.Byte(9), 2},
        {"replay off", config.gps.Byte(10), 1},
        {"runtime 4", config.runtime.Byte(4), 102},
        {"table A 8", config.runtime.Byte(6 + 8), 10},
        {"table A 9", config.runtime.Byte(6 + 9), 11},
        {"table B 11", config.runtime.Byte(70 + 11), 50},
        {"table B 12", config.runtime.Byte(70 + 12), 60},
        {"version", static_cast<int>(config.version), 0x10005},
    };
    for (const Expected& c : cases) {
        EXPECT_EQ(c.actual, c.value) << c.what;
    }
}

TEST_F(SystemConfigAgendaTest, SavesTheFourBlocksWithVersionAndChecksumAndTheMapViewKeys) {
    CSystemConfigAgenda agenda;
    agenda.SetGisPoint(tagPOINT{121500000, -31200000});
    agenda.SetScale(9);
    // The runtime block is changed although it is not saved: the size checked below leaves no room
    // for a fifth block.
    agenda.GetConfig().runtime.SetInt(0, 77);
    ASSERT_EQ(agenda.SaveConfig(WideText(Path("sys.cfg").c_str())), 1);

    const std::string file = ScratchDir::Read(Path("sys.cfg"));
    // 8 bytes of version and checksum, 712 general, 777 option and route option together, 1052
    // GPS: 2549 in all.
    ASSERT_EQ(file.size(), 2549u);
    std::string expected = file;
    // The checksum is worked out anew on a copy, and only its four bytes are taken from there; the
    // version is compared with a literal 0x10005, lowest byte first.
    StoreChecksum(expected);
    EXPECT_EQ(file.substr(0, 8), std::string("\x05\x00\x01\x00", 4) + expected.substr(4, 4));
    EXPECT_EQ(file.substr(kGeneralAt, 712),
              std::string(reinterpret_cast<const char*>(agenda.GetConfig().general.bytes), 712));
    EXPECT_EQ(file.substr(kGpsAt, 1052),
              std::string(reinterpret_cast<const char*>(agenda.GetConfig().gps.bytes), 1052));

    CKuWrapperFile keys;
    keys.Read(WideText(Path("sys.cfg.kua").c_str()));
    CKuStringData value;
    const std::pair<const char*, const char*> written[] = {{"pntGISView_x", "121500000"},
                                                           {"pntGISView_y", "-31200000"},
                                                           {"ScaleView", "9"},
                                                           {"ScaleNavi", "0"},
                                                           {"pntGISNavi_x", "0"}};
    for (const auto& [key, text] : written) {
        ASSERT_EQ(keys.ReadKeyData("con_init", key, &value), 1) << key;
        EXPECT_STREQ(value.text, text) << key;
    }
    EXPECT_EQ(keys.FindObject_Head("con_option"), nullptr);

    // The same bytes onto an open stream, and read back from one.
    FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    ASSERT_EQ(agenda.WriteFile(stream), 1);
    std::rewind(stream);
    CSystemConfigAgenda reader;
    EXPECT_EQ(reader.ReadFile(stream), 1);
    std::fclose(stream);
    EXPECT_EQ(reader.GetGisPoint().x, 121500000);
    EXPECT_EQ(reader.GetScale(), 9);
}

TEST_F(SystemConfigAgendaTest, LaterSourcesWinFromDefaultsFileToUserKeyFile) {
    const std::string defaults = Path("DefaultSystemConfig.cfg");
    const std::string user = Path("sys.cfg");
    // Each source gives its own number to the navigation scale: 1 defaults file, 2 its key file, 3
    // user file, 4 user key file. The value left at the end tells which source won.
    WriteConfig(m_dir, defaults,
                [](SWendax_Config& c) {
                    c.general.SetByte(SWendaxCfg_General::kNaviScale, 1);
                    c.general.SetByte(SWendaxCfg_General::kBrowseScale, 1);
                    c.option.SetByte(SWendaxCfg_Option::kDisplayStraight, 1);
                    c.option.SetByte(SWendaxCfg_Option::kMap2North, 1);
                },
                {{"con_init", "ScaleNavi", "2"},
                 {"con_init", "ScaleView", "2"},
                 {"con_option", "DisplayStraight", "2"}});
    WriteConfig(m_dir, user,
                [](SWendax_Config& c) {
                    c.general.SetByte(SWendaxCfg_General::kNaviScale, 3);
                    c.general.SetByte(SWendaxCfg_General::kBrowseScale, 3);
                },
                {{"con_init", "ScaleNavi", "4"}});

    CSystemConfigAgenda agenda;
    EXPECT_EQ(agenda.LoadFromFile(WideText(defaults.c_str())), 1);
    const SWendax_Config& config = agenda.GetConfig();
    EXPECT_EQ(config.option.Byte(SWendaxCfg_Option::kMap2North), 1);        // defaults file
    EXPECT_EQ(config.option.Byte(SWendaxCfg_Option::kDisplayStraight), 2);  // its key file
    // A missing file fails the load but does not take the agenda back to its built-in values.
    EXPECT_EQ(agenda.LoadFromFile(WideText(Path("missing.cfg").c_str())), 0);
    EXPECT_EQ(config.option.Byte(SWendaxCfg_Option::kDisplayStraight), 2);

    EXPECT_EQ(agenda.LoadFromFile(WideText(user.c_str())), 1);
    // The key file of the defaults had set 2, but the user's key file has no ScaleView, so the 3
    // from the user's binary file stands.
    EXPECT_EQ(config.general.Byte(SWendaxCfg_General::kBrowseScale), 3);  // user file
    EXPECT_EQ(config.general.Byte(SWendaxCfg_General::kNaviScale), 4);    // user key file
    // A load replaces block values even where the user file was saved without changing them: it
    // carries 0 here, which takes the place of the 1 from the defaults file.
    EXPECT_EQ(config.option.Byte(SWendaxCfg_Option::kMap2North), 0);      // user file's default
}

TEST_F(SystemConfigAgendaTest, LoadingKeepsTheFieldsALoadLeavesAndSavingWritesThem) {
    const std::string path = Path("sys.cfg");
    WriteConfig(m_dir, path,
                [](SWendax_Config& c) {
                    c.option.SetByte(573, 9);
                    c.option.SetByte(SWendaxCfg_Option::kStartupNotice, 1);
                    c.gps.SetByte(SWendaxCfg_GPS::kTrackReplayOff, 0);
                    c.gps.SetByte(SWendaxCfg_GPS::kSettingArea + 100, 0xAB);
                    c.general.SetInt(24, 77);
                },
                {});
    CSystemConfigAgenda agenda;
    ASSERT_EQ(agenda.LoadFromFile(WideText(path.c_str())), 1);
    const SWendax_Config& config = agenda.GetConfig();
    EXPECT_EQ(config.option.Byte(SWendaxCfg_Option::kStartupNotice), 1);
    // This field and the ones below are in the file with other values. A load passes over them, so
    // the built-in values stay: 573 is 0 instead of 9, the replay switch 1 instead of 0.
    EXPECT_EQ(config.option.Byte(573), 0);
    EXPECT_EQ(config.gps.Byte(SWendaxCfg_GPS::kTrackReplayOff), 1);
    EXPECT_EQ(config.gps.Byte(SWendaxCfg_GPS::kSettingArea + 100), 0);
    EXPECT_EQ(config.general.Int(24), 0);

    // The load has not touched the file, which still holds 9. The save writes the agenda's own
    // value, so the 9 is gone afterwards.
    EXPECT_EQ(static_cast<unsigned char>(ScratchDir::Read(path)[kOptionAt + 573]), 9);
    ASSERT_EQ(agenda.SaveToFile(WideText(path.c_str())), 1);
    const std::string saved = ScratchDir::Read(path);
    EXPECT_EQ(saved[kOptionAt + 573], 0);
    EXPECT_EQ(saved[kGpsAt + SWendaxCfg_GPS::kTrackReplayOff], 1);
}

TEST_F(SystemConfigAgendaTest, AWrongVersionOrChecksumLeavesTheBlocksWhileTheKeyFileApplies) {
    const std::string path = Path("sys.cfg");
    WriteConfig(m_dir, path,
                [](SWendax_Config& c) { c.option.SetByte(SWendaxCfg_Option::kStartupNotice, 1); },
                {{"con_init", "ScaleNavi", "7"}});
    const std::string good = ScratchDir::Read(path);
    std::string oldVersion = good;
    // Makes the version 0x10004. The checksum does not cover the first 8 bytes and still fits, so
    // the version alone causes the refusal.
    oldVersion[0] = 0x04;
    std::string badChecksum = good;
    badChecksum[4] ^= 1;
    const std::pair<const char*, std::string> cases[] = {{"version 0x10004", oldVersion},
                                                         {"checksum", badChecksum},
                                                         {"cut in the option block", good.substr(0, 1000)}};
    for (const auto& [what, bytes] : cases) {
        m_dir.Write("sys.cfg", bytes);
        std::filesystem::remove(path + ".bak");
        CSystemConfigAgenda agenda;
        // The result 0 speaks for the binary file only: the start-up notice keeps its built-in 0,
        // while ScaleNavi 7 from the key file is in force.
        EXPECT_EQ(agenda.LoadFromFile(WideText(path.c_str())), 0) << what;
        EXPECT_EQ(agenda.GetOptionByte(SWendaxCfg_Option::kStartupNotice), 0) << what;
        EXPECT_EQ(agenda.GetConfig().general.Byte(SWendaxCfg_General::kNaviScale), 7) << what;
        // What the file held is kept aside, so the next save does not replace the only copy.
        EXPECT_EQ(ScratchDir::Read(path + ".bak"), bytes) << what;
        // This save writes the key file again with the 7 the agenda holds, so the next case still
        // finds it. The check after it shows that the save left the copy alone.
        ASSERT_EQ(agenda.SaveToFile(WideText(path.c_str())), 1) << what;
        EXPECT_EQ(ScratchDir::Read(path + ".bak"), bytes) << what;
    }

    // An empty file holds nothing to keep.
    std::filesystem::remove(path + ".bak");
    m_dir.Write("sys.cfg", "");
    CSystemConfigAgenda empty;
    EXPECT_EQ(empty.LoadFromFile(WideText(path.c_str())), 0);
    EXPECT_FALSE(std::filesystem::exists(path + ".bak"));

    std::filesystem::remove(path);
    CSystemConfigAgenda agenda;
    EXPECT_EQ(agenda.LoadFromFile(WideText(path.c_str())), 0);
    // The key file with ScaleNavi 7 is still there; with no binary file beside it, it is not
    // applied.
    EXPECT_EQ(agenda.GetConfig().general.Byte(SWendaxCfg_General::kNaviScale), 0);
}

TEST_F(SystemConfigAgendaTest, AKeyTheStoreHoldsIsSavedWithTheRecordsValueSoAChangeSurvivesTheNextLoad) {
    const std::string path = Path("sys.cfg");
    WriteConfig(m_dir, path, [](SWendax_Config&) {},
                {{"con_option", "AutoScale", "1"},
                 {"con_option_layoutview", "ShowPOIByUser", "0"},
                 {"con_option_layoutview", "ShowPOILayerByUserDefined", "1,1,1"}});
    {
        CSystemConfigAgenda agenda;
        ASSERT_EQ(agenda.LoadFromFile(WideText(path.c_str())), 1);
        SWendax_Config& config = agenda.GetConfig();
        // This change and the next two go against key texts the store has loaded. If the save left
        // the old texts in place, they would overlay the new block values at the next load and
        // undo the change.
        config.option.SetByte(SWendaxCfg_Option::kAutoScale, 0);
        config.option.SetByte(SWendaxCfg_Option::kViewShowPOIByUser, 1);
        config.option.SetByte(SWendaxCfg_Option::kViewPOILayers + 1, 0);
        config.option.SetByte(SWendaxCfg_Option::kMap2North, 1);
        ASSERT_EQ(agenda.SaveToFile(WideText(path.c_str())), 1);
    }
    CSystemConfigAgenda reader;
    ASSERT_EQ(reader.LoadFromFile(WideText(path.c_str())), 1);
    EXPECT_EQ(reader.GetOptionByte(SWendaxCfg_Option::kAutoScale), 0);
    EXPECT_EQ(reader.GetOptionByte(SWendaxCfg_Option::kViewShowPOIByUser), 1);
    EXPECT_EQ(reader.GetOptionByte(SWendaxCfg_Option::kViewPOILayers), 1);
    EXPECT_EQ(reader.GetOptionByte(SWendaxCfg_Option::kViewPOILayers + 1), 0);
    EXPECT_EQ(reader.GetOptionByte(SWendaxCfg_Option::kMap2North), 1);  // from the binary file
    // A key the store did not hold is not added.
    CKuStringData value;
    EXPECT_EQ(reader.GetKeyStore().ReadKeyData("con_option", "Map2North", &value), 0);
}

TEST_F(SystemConfigAgendaTest, TheLayerListSetsGivenFlagsAndLeavesEmptyTokens) {
    const std::string path = Path("sys.cfg");
    // The joined string in the key list is a temporary. It lives until this whole call has ended,
    // so the pointer in KeyText stays valid while the helper runs.
    WriteConfig(
        m_dir, path,
        [](SWendax_Config& c) {
            c.option.SetByte(SWendaxCfg_Option::kNaviPOILayers + 1, 1);
            c.option.SetByte(SWendaxCfg_Option::kNaviPOILayers + 2, 1);
            c.option.SetByte(SWendaxCfg_Option::kViewPOILayers + 255, 1);
        },
        {{"con_option_layoutnavi", "ShowPOILayerByUserDefined", "1,,0"},
         {"con_option_layoutview", "ShowPOILayerByUserDefined", (std::string(255, ',') + "0").c_str()},
         {"con_option_layoutnavi", "ShowPOI", "abc"}});
    CSystemConfigAgenda agenda;
    ASSERT_EQ(agenda.LoadFromFile(WideText(path.c_str())), 1);
    const SWendaxCfg_Option& option = agenda.GetConfig().option;
    // The list 1,,0 sets flag 0, passes over flag 1, which stays 1 from the binary file, and
    // clears flag 2.
    EXPECT_EQ(option.Byte(SWendaxCfg_Option::kNaviPOILayers + 0), 1);
    EXPECT_EQ(option.Byte(SWendaxCfg_Option::kNaviPOILayers + 1), 1);
    EXPECT_EQ(option.Byte(SWendaxCfg_Option::kNaviPOILayers + 2), 0);
    // 255 empty tokens come before the 0, so it lands on flag 255 and clears the 1 from the binary
    // file.
    EXPECT_EQ(option.Byte(SWendaxCfg_Option::kViewPOILayers + 255), 0);
    EXPECT_EQ(option.Byte(SWendaxCfg_Option::kNaviShowPOI), 0);  // non-numeric reads as 0
}

TEST_F(SystemConfigAgendaTest, HintBeforeRoutingMarksAChangeOnlyForANewValue) {
    CSystemConfigAgenda agenda;
    agenda.SetOptionHintBeforeRouting(0);
    EXPECT_EQ(agenda.IsChanged(), 0u);
    agenda.SetOptionHintBeforeRouting(1);
    EXPECT_EQ(agenda.IsChanged(), 1u);
    EXPECT_EQ(agenda.GetOptionHintBeforeRouting(), 1u);
}

// Counts its calls and keeps the last arguments. No call registers it: constructing a note is
// enough for it to be told, and destroying it ends that.
struct RecordingNote : CConfigServiceNote {
    explicit RecordingNote(int answer) : answer(answer) {}
    int ServiceNote(int what, void* config) override {
        ++calls;
        seenWhat = what;
        seenConfig = config;
        return answer;
    }
    int answer;
    int calls = 0;
    int seenWhat = -1;
    void* seenConfig = nullptr;
};

TEST_F(SystemConfigAgendaTest, ServiceUpdateTellsEveryObserverButTheOneThatChangedIt) {
    CSystemConfigAgenda agenda;
    // With no observer the answer is 1020. Once both notes exist, 22 comes back, the answer of the
    // newer one.
    EXPECT_EQ(CSystemConfigAgenda::ServiceUpdate(nullptr), 1020);
    RecordingNote first(11);
    RecordingNote second(22);
    EXPECT_EQ(CSystemConfigAgenda::ServiceUpdate(nullptr), 22);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(first.seenWhat, 0);
    EXPECT_EQ(first.seenConfig, &agenda.GetConfig());
    // Notify passes over the note it is called on, so second gets no further call and the answer
    // is that of first.
    EXPECT_EQ(second.Notify(), 11);
    EXPECT_EQ(first.calls, 2);
    EXPECT_EQ(second.calls, 1);
    { RecordingNote gone(33); }
    EXPECT_EQ(CSystemConfigAgenda::ServiceUpdate(&first), 22);
    EXPECT_EQ(first.calls, 2);
}

TEST_F(SystemConfigAgendaTest, StaticKeyAccessGoesToTheAgendasKeyStore) {
    // No agenda exists yet, so the fallback comes back. The same happens below with an agenda
    // whose open store lacks the key.
    EXPECT_EQ(CConfigServiceNote::GetValue("s", "k", 5), 5);
    CSystemConfigAgenda agenda;
    agenda.GetKeyStore().OpenNew(WideText(Path("keys").c_str()));
    EXPECT_EQ(CConfigServiceNote::GetValue("s", "k", 5), 5);
    EXPECT_EQ(CConfigServiceNote::SetValue("s", "k", -12), 1);
    EXPECT_EQ(CConfigServiceNote::GetValue("S", "K", 5), -12);
    EXPECT_EQ(CConfigServiceNote::SetString("s", "name", "abcdef"), 1);
    // Filled with marks to show how far GetString writes: size 4 gives abcd and no terminating
    // zero, so a caller has to allow for that. Here the string still ends, at the zero the literal
    // put at index 7.
    char text[8] = "#######";
    EXPECT_EQ(CConfigServiceNote::GetString("s", "name", text, 4), 1);
    EXPECT_EQ(std::string(text), "abcd###");
    EXPECT_EQ(CConfigServiceNote::GetString("s", "none", text, sizeof(text)), 0);
    EXPECT_EQ(text[0], 0);
}

TEST_F(SystemConfigAgendaTest, AFailedSaveReportsItAndWritesNoKeyFile) {
    CSystemConfigAgenda agenda;
    const std::string path = Path("no-such-folder/sys.cfg");
    // The parent folder does not exist, so the binary file cannot be written, and a key file must
    // not appear without it.
    EXPECT_EQ(agenda.SaveToFile(WideText(path.c_str())), 0);
    EXPECT_FALSE(std::filesystem::exists(path + ".kua"));
}

TEST_F(SystemConfigAgendaTest, AnEmptyPathNamesNoFileInTheWorkingDirectory) {
    const std::filesystem::path working = std::filesystem::current_path();
    // With an empty path, a bare suffix such as .kua would name a file in the working directory.
    // That is moved to the empty scratch folder, where such a file would be seen. It is a setting
    // of the whole process, hence the return to the old one at the end.
    std::filesystem::current_path(Path(""));
    CSystemConfigAgenda agenda;
    EXPECT_EQ(agenda.SaveToFile(WideText("")), 0);
    EXPECT_EQ(agenda.LoadFromFile(WideText("")), 0);
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
    std::filesystem::current_path(working);
}

TEST_F(SystemConfigAgendaTest, ASaveKilledHalfwayLeavesTheOldFileOrTheNewOneWhole) {
    const std::string path = Path("sys.cfg");
    auto save = [&](int which) {
        CSystemConfigAgenda agenda;
        agenda.GetConfig().gps.SetByte(SWendaxCfg_GPS::kSettingArea, which ? 0x55 : 0xAA);
        agenda.SaveToFile(WideText(path.c_str()));
    };
    const auto result = fixtures::KillDuringAlternatingSaves(save, path);
    ASSERT_TRUE(result.distinct);
    EXPECT_EQ(result.rounds, 20);
    EXPECT_EQ(result.torn, 0) << result.lastSeen.size();
}

TEST_F(SystemConfigAgendaTest, AMapPrefixThatCouldNameFilesOutsideTheMapFolderIsNotTaken) {
    const std::string path = Path("sys.cfg");
    struct Case {
        std::u16string stored;
        std::u16string loaded;
    };
    // A prefix with a slash, a backslash or a newline, or one of two dots alone, is refused. The
    // agenda then keeps the prefix it had before the load, and the load still returns 1.
    const Case cases[] = {
        {u"A7_", u"A7_"},
        {u"\u5730\u56FE_", u"\u5730\u56FE_"},  // any character a file name may hold
        {u"../../etc/", u"J8_Q2_"},
        {u"sub/J8_", u"J8_Q2_"},
        {u"..", u"J8_Q2_"},
        {u"win\\J8_", u"J8_Q2_"},
        {u"J8\nQ2_", u"J8_Q2_"},
    };
    for (const Case& c : cases) {
        {
            CSystemConfigAgenda saved;
            saved.SetMapPrefix(fixtures::Wide(c.stored).data());
            ASSERT_EQ(saved.SaveToFile(WideText(path.c_str())), 1);
        }
        CSystemConfigAgenda agenda;
        agenda.SetMapPrefix(WideText("J8_Q2_"));
        EXPECT_EQ(agenda.LoadFromFile(WideText(path.c_str())), 1);
        unsigned short prefix[SWendaxCfg_General::kMapPrefixUnits];
        agenda.GetMapPrefix(prefix);
        EXPECT_EQ(fixtures::Text(prefix), c.loaded) << fixtures::Narrow(fixtures::Wide(c.stored).data());
    }
}

// One save of the file pair: its browse scale comes back through the key file (which overlays
// the binary file's), its selected UI set only through the binary file. A load that mixed two
// saves would show the scale of one and the set of the other.
struct PairSave {
    int scale;
    int uiSet;
    bool operator==(const PairSave& other) const { return scale == other.scale && uiSet == other.uiSet; }
};
// The pairs differ in both fields, so a mixed load such as scale 3 with UI set 5 equals neither.
// The built-in UI set is 2, which gives away a load that took nothing.
constexpr PairSave kOldPair{3, 1};
constexpr PairSave kNewPair{7, 5};

int SavePair(const std::string& path, const PairSave& save) {
    CSystemConfigAgenda agenda;
    agenda.SetScale(save.scale);
    agenda.SetSelectedUISet(save.uiSet);
    return agenda.SaveToFile(WideText(path.c_str()));
}

PairSave LoadPair(const std::string& path) {
    CSystemConfigAgenda agenda;
    // The result is not looked at; a failed load shows in the values. Loading is also what settles
    // an interrupted save, so callers look for leftovers after it.
    agenda.LoadFromFile(WideText(path.c_str()));
    return PairSave{agenda.GetScale(), agenda.GetSelectedUISet()};
}

// What a save leaves beside the pair until it is settled.
bool LeftoversOfASave(const std::string& path) {
    for (const char* suffix : {".new", ".kua.new", ".commit"}) {
        if (std::filesystem::exists(path + suffix)) {
            return true;
        }
    }
    return false;
}

TEST_F(SystemConfigAgendaTest, AKillAtAnyStepOfASaveLoadsTheOldPairOrTheNewPair) {
    const std::string path = Path("sys.cfg");
    const auto save = [&] { SavePair(path, kNewPair); };
    ASSERT_EQ(SavePair(path, kOldPair), 1);
    const long long steps = fixtures::FileStepsOf(save);
    ASSERT_GT(steps, 6);  // at least two files written and renamed, and the commit mark
    bool sawNew = false;
    // Runs up to and including steps: in that last round nothing is killed and the save completes,
    // so both ends are covered.
    for (long long step = 0; step <= steps; ++step) {
        // Every round starts from the old pair again, since the round before may have left the new
        // one.
        ASSERT_EQ(SavePair(path, kOldPair), 1);
        EXPECT_EQ(fixtures::KilledAtFileStep(save, step), step < steps) << step;
        const PairSave loaded = LoadPair(path);
        EXPECT_TRUE(loaded == kOldPair || loaded == kNewPair)
            << "step " << step << ": scale " << loaded.scale << ", UI set " << loaded.uiSet;
        EXPECT_FALSE(LeftoversOfASave(path)) << step;
        sawNew = sawNew || loaded == kNewPair;
    }
    EXPECT_TRUE(sawNew);  // a kill after the commit mark finishes the save at the next load
}

TEST_F(SystemConfigAgendaTest, ASaveOnADiskThatFillsUpAnywhereReportsItAndKeepsTheOldPair) {
    const std::string path = Path("sys.cfg");
    int result = 0;
    long long bytes = 0;
    // Raises the limit by 61 bytes a round until a save succeeds; the cap of 100000 ends the loop
    // if none does. The increment runs before the result is tested, so bytes ends 61 above the
    // limit that sufficed.
    for (; bytes < 100000 && result == 0; bytes += 61) {
        ASSERT_EQ(SavePair(path, kOldPair), 1);
        {
            fixtures::DiskFullAfter full(bytes);
            result = SavePair(path, kNewPair);
        }
        // The reported result must match what is on the disk: 1 goes with the new pair in place, 0
        // with the old pair whole.
        EXPECT_EQ(LoadPair(path), result ? kNewPair : kOldPair) << "disk full after " << bytes << " bytes";
        EXPECT_FALSE(LeftoversOfASave(path)) << bytes;
    }
    EXPECT_EQ(result, 1);
    EXPECT_GT(bytes, static_cast<long long>(kConfigFileBytes));  // both files were cut somewhere
}

}  // namespace
