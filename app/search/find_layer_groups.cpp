// The layer set of a POI category group.
#include "app/search/find_layer_groups.h"

#include <cstdio>
#include <cstdlib>

#include "app/settings/system_param_shell.h"
#include "app/core/wendax_core_data.h"
#include "foundation/str_token.h"

namespace {

// Turns a category group into one flag per layer, read from a comma-separated list in the map's
// parameters. Each failed lookup falls back to searching all layers, so flags are set to 1 first
// and cleared only once a list was found.
constexpr const char* kLayerSection = "Find_LayerDefine_Type";
constexpr int kMaxTokens = 256;
constexpr int kTokenBytes = 32;  // 31 characters and the terminator

void SetAll(uint32_t* flags, unsigned int n, uint32_t value) {
    for (unsigned int i = 0; i < n; ++i) {
        flags[i] = value;
    }
}

}  // namespace

void SetFindPOI_Layer(int group, uint32_t* flags, unsigned int n, CSystemParamShell& params) {
    if (!flags) {
        return;
    }
    SetAll(flags, n, 1);
    // A missing "Count" reads as 0, which puts every group out of range and keeps all layers on.
    if (group < 0 || group >= static_cast<int>(params.GetValue(kLayerSection, "Count", 0))) {
        return;
    }
    char key[24];
    // At most 5 letters, 10 digits and the terminator, 16 of the 24 bytes.
    std::snprintf(key, sizeof(key), "Layer%d", group);
    char text[CKuWReaderFile::kValueBytes];
    if (!params.GetString(kLayerSection, key, text, sizeof(text))) {
        return;
    }
    SetAll(flags, n, 0);
    for (int i = 0; i < kMaxTokens; ++i) {
        char token[kTokenBytes];
        get_str_token(text, ',', i, token, sizeof(token));
        char* end = nullptr;
        const long layer = std::strtol(token, &end, 10);
        // The text "3,,7,x" sets flags 3 and 7: end equals token when no digit was read, and the
        // loop goes on past such tokens.
        if (end != token && layer >= 0 && static_cast<unsigned long>(layer) < n) {
            flags[layer] = 1;
        }
    }
}

void SetFindPOI_Layer(int group, uint32_t* flags, unsigned int n) {
    if (g_pCoreData) {
        SetFindPOI_Layer(group, flags, n, g_pCoreData->m_ParamShell);
    } else if (flags) {
        SetAll(flags, n, 1);
    }
}

// The -1 equals no layer index, so DoorplateFilter then clears every layer flag.
int GetFindDoorplateLayer() {
    return g_pCoreData ? g_pCoreData->m_SystemConfig.GetConfig().runtime.Byte(SWendaxCfg_Runtime::kPoiLayerA)
                       : -1;
}
