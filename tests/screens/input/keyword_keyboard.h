#pragma once
// What the keyword find group's tests do at the pinyin keyboard through the Java host: open a
// keyword search with a chosen search area, type letters by tapping their keys, read the inline
// candidates and the candidate row, read back the result and state files the group writes, and
// put the keyboards' own pinyin tables (qpin_fixture_words.h) in the place of the map's for a
// test, and the province and city table.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/core/wendax_core_data.h"
#include "app/functions/function_apps.h"
#include "app/search/find_function_app.h"
#include "app/settings/system_config_blocks.h"
#include "screens/find/keyword_find_group.h"
#include "screens/input/qpin_han_kb.h"
#include "screens/input/qpin_han_sel.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"
#include "ui/controls/ui_button.h"

namespace keyboardtest {

constexpr uint32_t kPoiKeywordJob = 0x40010000;
constexpr uint32_t kRoadKeywordJob = 0x40020000;
constexpr uint32_t kDistrictKeywordJob = 0x40030000;
constexpr uint32_t kHelpJob = 0x07020000;
constexpr int kGroupScene = 3169;
constexpr int kKeyboardScene = 3133;
constexpr int kRowScene = 3136;

inline CUIGroupFindQ9KW* Group() {
    return dynamic_cast<CUIGroupFindQ9KW*>(screentest::OpenScreen(kGroupScene));
}
inline CUIImeQPinHanKB* Keyboard() {
    return dynamic_cast<CUIImeQPinHanKB*>(screentest::OpenScreen(kKeyboardScene));
}
inline CUIImeQPinHanSel* Row() {
    return dynamic_cast<CUIImeQPinHanSel*>(screentest::OpenScreen(kRowScene));
}

inline SWendaxCfg_General& General() {
    return g_pCoreData->m_SystemConfig.GetConfig().general;
}

// The search area of the configuration: a province row, or (row -1) a city and a town.
inline void SetSearchArea(int provinceRow, int city, int town) {
    General().SetInt(SWendaxCfg_General::kSearchProvinceRow, provinceRow);
    General().SetInt(SWendaxCfg_General::kSearchCity, city);
    General().SetInt(SWendaxCfg_General::kSearchTown, town);
}

// Every test starts on the wide screen in the Chinese day set at the help job (no keyboard open),
// with the keyboard's and the group's process-wide state as the library starts and no search area.
inline void StartAfresh(screentest::CScreenSession& session) {
    session.UseScreen(800, 480);
    session.UseUISet("000");
    ASSERT_TRUE(session.OpenJob(kHelpJob));
    ResetQPinKeyboardGlobals();
    ResetKeywordFindGlobals();
    SetSearchArea(-1, -1, -1);
}

// Taps the key of each letter in turn, a frame after each.
inline void TypeLetters(screentest::CScreenSession& session, const std::string& letters) {
    const std::string keys = CUIImeQPinHanKB::sm_HanMappingCode;
    for (char letter : letters) {
        const size_t key = keys.find(letter);
        ASSERT_NE(key, std::string::npos) << letter;
        ASSERT_TRUE(
            screentest::TapObject(session.Host(), kKeyboardScene,
                                  static_cast<unsigned short>(CUIImeQPinHanKB::kFirstLetterKeyID + key)));
        session.Frame();
    }
}

inline bool Visible(int scene, unsigned short id) {
    CUIBase* object = screentest::ScreenObject(scene, id);
    return object && object->GetVisible();
}

// The texts of the visible buttons of a run of ids, in order.
inline std::vector<std::string> VisibleTexts(int scene, unsigned short first, int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        const auto id = static_cast<unsigned short>(first + i);
        if (Visible(scene, id)) {
            texts.push_back(screentest::ObjectText(scene, id));
        }
    }
    return texts;
}
inline std::vector<std::string> InlineTexts() {
    return VisibleTexts(kKeyboardScene, CUIImeQPinHanKB::kFirstInlineID, CUIImeQPinHanKB::kInlineButtons);
}
inline std::vector<std::string> RowTexts() {
    return VisibleTexts(kRowScene, CUIImeQPinHanSel::kFirstButtonID, CUIImeQPinHanSel::kMaxButtons);
}

// UTF-8 of a UTF-16 text, as the screens' texts are compared.
inline std::string Utf8(const std::u16string& text) {
    return screentest::Utf8Text(fixtures::Wide(text).data());
}

// The path of a result file of the data root.
inline std::string ResultFilePath(EFQ9ResultType type) {
    unsigned short path[260] = {};
    g_obFindFunctionApp.GetPath_FindResult(type, path, 260);
    return fixtures::Narrow(path);
}

// The header of a result or state file as the group left it (reset when there is none).
inline SFindResultStrHead ResultHeader(EFQ9ResultType type) {
    CIQ9FindResultStrJug file;
    file.Open(fixtures::WideText(ResultFilePath(type).c_str()));
    SFindResultStrHead head = file.m_Head;
    file.CloseFile();
    return head;
}
inline std::string HeaderKeyword(const SFindResultStrHead& head) {
    return Utf8(fixtures::Text(head.keyword));
}
inline void RemoveResultFile(EFQ9ResultType type) {
    std::filesystem::remove(ResultFilePath(type));
}

// Copies from into the place of to by a rename, so that a file still open keeps reading what it
// opened.
inline void Place(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::filesystem::path aside = to.string() + ".new";
    std::filesystem::copy_file(from, aside, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::rename(aside, to);
}

// The keyboards' own tables in the data root's pinyin folder for as long as the object lives:
// city 0's road and point-of-interest tables take the place of the map's (which come back
// afterwards), and city 1's joins them.
class CFixtureTables {
public:
    explicit CFixtureTables(const std::string& dataRoot)
        : m_folder(std::filesystem::path(dataRoot) / "QPin") {
        for (const char* name : kTables) {
            Place(std::filesystem::path(SCREENS_KEYBOARD_FIXTURE_DIR) / name, m_folder / name);
        }
    }
    ~CFixtureTables() {
        for (const char* name : kTables) {
            const std::filesystem::path map = std::filesystem::path(SCREENS_QPIN_DIR) / name;
            std::error_code ignored;
            if (std::filesystem::exists(map)) {
                Place(map, m_folder / name);
            } else {
                std::filesystem::remove(m_folder / name, ignored);
            }
        }
    }
    CFixtureTables(const CFixtureTables&) = delete;
    CFixtureTables& operator=(const CFixtureTables&) = delete;

private:
    static constexpr const char* kTables[] = {"Road_Table0.qpt", "POI_Table0.qpt", "Road_Table1.qpt"};

    std::filesystem::path m_folder;
};

// The province and city table of mainland China in the data root's Organic folder for as long as
// the object lives; whatever was there before comes back afterwards.
class CProvinceTable {
public:
    CProvinceTable() {
        m_path = std::filesystem::path(
                     fixtures::Narrow(g_pCoreData->GetFolder(SWendaxCfg_Environment::PATH_ORGANIC))) /
                 "ChProCt3.tlb";
        m_aside = m_path.string() + ".before";
        std::error_code ignored;
        m_hadOne = std::filesystem::exists(m_path);
        if (m_hadOne) {
            std::filesystem::rename(m_path, m_aside, ignored);
        }
        Place(std::filesystem::path(SCREENS_KEYBOARD_FIXTURE_DIR) / "ChProCt3.tlb", m_path);
    }
    ~CProvinceTable() {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
        if (m_hadOne) {
            std::filesystem::rename(m_aside, m_path, ignored);
        }
    }
    CProvinceTable(const CProvinceTable&) = delete;
    CProvinceTable& operator=(const CProvinceTable&) = delete;

private:
    std::filesystem::path m_path;
    std::filesystem::path m_aside;
    bool m_hadOne = false;
};

}  // namespace keyboardtest
