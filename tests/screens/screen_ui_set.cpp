/*
 * Rewrites the configuration's list of UI sets from kUISets, selects the named one and reopens the
 * language strings, working on the application's shared g_pCoreData; a step that fails ends the
 * call with its reason.
 */
#include "tests/screens/screen_ui_set.h"

#include <cstdio>
#include <iterator>

#include "app/core/wendax_core_data.h"
#include "app/settings/system_param_runtime.h"
#include "tests/fixtures/wide_text.h"

namespace screentest {

std::string SelectUISet(const std::string& name) {
    if (!g_pCoreData) {
        return "no application";
    }
    CSystemConfigAgenda& config = g_pCoreData->m_SystemConfig;
    SWendaxCfg_Runtime& runtime = config.GetConfig().runtime;
    SSystemParam_Map map = ReadMapParam(runtime);
    map.languageCount = static_cast<int32_t>(std::size(kUISets));
    int selected = -1;
    for (int i = 0; i < map.languageCount; ++i) {
        SSystemParamLanguage& set = map.languages[i];
        // Clears the whole entry first, so nothing of the set listed there before stays beside the
        // new code and name.
        set = SSystemParamLanguage{};
        std::snprintf(set.code, sizeof(set.code), "%s", kUISets[i]);
        std::snprintf(set.name, sizeof(set.name), "%s", kUISets[i]);
        selected = name == kUISets[i] ? i : selected;
    }
    // An unknown name is caught while only the local map has changed, so the configuration keeps
    // its former list and selection.
    if (selected < 0) {
        return "no UI set " + name;
    }
    WriteMapParam(map, &runtime);
    config.SetSelectedUISet(selected);
    // The strings first: the screens take theirs again as the layout switch remakes them.
    unsigned short path[CWendaxCoreData::kPathUnits];
    g_pCoreData->m_LangStringFile.Close();
    if (g_pCoreData->GetCfgPath_LangResource(path) != 1) {
        return "no language file " + fixtures::Narrow(path);
    }
    g_pCoreData->m_LangStringFile.Open(path);
    return {};
}

}  // namespace screentest
