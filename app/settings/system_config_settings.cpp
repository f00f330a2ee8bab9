// The keys of the configuration's key store that overlay fields of the record: read after every
// load, and written back before every save (the map-view keys always, every other key the store
// holds with the record's value), so that a key never brings back a value the user changed since.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/settings/system_config_agenda.h"
#include "foundation/str_token.h"

namespace {

constexpr char kInitSection[] = "con_init";
constexpr char kOptionSection[] = "con_option";
constexpr char kNaviLayoutSection[] = "con_option_layoutnavi";
constexpr char kViewLayoutSection[] = "con_option_layoutview";
constexpr char kPOILayersKey[] = "ShowPOILayerByUserDefined";
// The POI layer list is read as at most this much text, each flag as at most 31 characters.
constexpr unsigned kPOILayerListBytes = 512;
constexpr int kPOILayerTokenBytes = 32;

// A map-view field of the general block: a byte or a 32-bit integer.
struct SInitKey {
    const char* key;
    unsigned offset;
    bool isByte;
};

const SInitKey kInitKeys[] = {
    {"ScaleNavi", SWendaxCfg_General::kNaviScale, true},
    {"ScaleView", SWendaxCfg_General::kBrowseScale, true},
    {"pntGISNavi_x", SWendaxCfg_General::kNaviCentreX, false},
    {"pntGISNavi_y", SWendaxCfg_General::kNaviCentreY, false},
    {"pntGISView_x", SWendaxCfg_General::kBrowseCentreX, false},
    {"pntGISView_y", SWendaxCfg_General::kBrowseCentreY, false},
};

// An option byte.
struct SOptionKey {
    const char* section;
    const char* key;
    unsigned offset;
};

const SOptionKey kOptionKeys[] = {
    {kOptionSection, "SwitchProfileStyleBySun", SWendaxCfg_Option::kProfileStyleBySun},
    {kOptionSection, "ScreenOriented", SWendaxCfg_Option::kScreenOriented},
    {kOptionSection, "ScenarioActiveIndex", SWendaxCfg_Option::kScenarioActiveIndex},
    {kOptionSection, "ScenarioRouteList", SWendaxCfg_Option::kScenarioRouteList},
    {kOptionSection, "PlotIndex", SWendaxCfg_Option::kPlotIndex},
    {kNaviLayoutSection, "ShowRoadName", SWendaxCfg_Option::kNaviShowRoadName},
    {kNaviLayoutSection, "ShowPOI", SWendaxCfg_Option::kNaviShowPOI},
    {kNaviLayoutSection, "ShowPOIByUser", SWendaxCfg_Option::kNaviShowPOIByUser},
    {kViewLayoutSection, "ShowRoadName", SWendaxCfg_Option::kViewShowRoadName},
    {kViewLayoutSection, "ShowPOI", SWendaxCfg_Option::kViewShowPOI},
    {kViewLayoutSection, "ShowPOIByUser", SWendaxCfg_Option::kViewShowPOIByUser},
    {kOptionSection, "DisplayStraight", SWendaxCfg_Option::kDisplayStraight},
    {kOptionSection, "Display3DBuilding", SWendaxCfg_Option::kDisplay3DBuilding},
    {kOptionSection, "DisplayMaterial", SWendaxCfg_Option::kDisplayMaterial},
    {kOptionSection, "AutoScale", SWendaxCfg_Option::kAutoScale},
    {kOptionSection, "Map2North", SWendaxCfg_Option::kMap2North},
    {kOptionSection, "ShowForwardJunctionViewInMotorway", SWendaxCfg_Option::kShowForwardJunctionViewInMotorway},
    {kOptionSection, "ShowForwardJunction", SWendaxCfg_Option::kShowForwardJunction},
};

// The decimal value of the key (a non-numeric text reads as 0), or fallback when it is missing.
int KeyValue(CKuWrapperFile& store, const char* section, const char* key, int fallback) {
    CKuStringData value;
    return store.ReadKeyData(section, key, &value) ? std::atoi(value.text) : fallback;
}

}  // namespace

void CSystemConfigAgenda::ReadSetting() {
    SWendaxCfg_General& general = m_Config.general;
    for (const SInitKey& field : kInitKeys) {
        if (field.isByte) {
            general.SetByte(field.offset,
                            static_cast<uint8_t>(KeyValue(m_SysParamFile, kInitSection, field.key,
                                                          general.Byte(field.offset))));
        } else {
            general.SetInt(field.offset,
                           KeyValue(m_SysParamFile, kInitSection, field.key, general.Int(field.offset)));
        }
    }
    SWendaxCfg_Option& option = m_Config.option;
    for (const SOptionKey& field : kOptionKeys) {
        option.SetByte(field.offset, static_cast<uint8_t>(KeyValue(m_SysParamFile, field.section, field.key,
                                                                   option.Byte(field.offset))));
    }
    ReadPOILayers(kNaviLayoutSection, SWendaxCfg_Option::kNaviPOILayers);
    ReadPOILayers(kViewLayoutSection, SWendaxCfg_Option::kViewPOILayers);
}

// The comma-separated layer flags: token i sets flag i; an empty or missing token leaves it.
void CSystemConfigAgenda::ReadPOILayers(const char* section, unsigned offset) {
    CKuStringData value;
    if (!m_SysParamFile.ReadKeyData(section, kPOILayersKey, &value)) {
        return;
    }
    value.text[kPOILayerListBytes] = 0;
    char token[kPOILayerTokenBytes];
    for (unsigned i = 0; i < SWendaxCfg_Option::kPOILayerCount; ++i) {
        get_str_token(value.text, ',', static_cast<int>(i), token, sizeof(token));
        if (token[0]) {
            m_Config.option.SetByte(offset + i, static_cast<uint8_t>(std::atoi(token)));
        }
    }
}

void CSystemConfigAgenda::WriteSetting() {
    const SWendaxCfg_General& general = m_Config.general;
    for (const SInitKey& field : kInitKeys) {
        char text[16];
        std::snprintf(text, sizeof(text), "%d",
                      field.isByte ? general.Byte(field.offset) : static_cast<int>(general.Int(field.offset)));
        m_SysParamFile.Append(kInitSection, field.key, text);
    }
    for (const SOptionKey& field : kOptionKeys) {
        UpdateHeldKey(field.section, field.key, std::to_string(m_Config.option.Byte(field.offset)));
    }
    WritePOILayers(kNaviLayoutSection, SWendaxCfg_Option::kNaviPOILayers);
    WritePOILayers(kViewLayoutSection, SWendaxCfg_Option::kViewPOILayers);
}

void CSystemConfigAgenda::UpdateHeldKey(const char* section, const char* key, const std::string& value) {
    CKuStringData held;
    if (m_SysParamFile.ReadKeyData(section, key, &held)) {
        m_SysParamFile.Append(section, key, value.c_str());
    }
}

// The layer flags as the comma-separated list ReadPOILayers reads, when the store holds one.
void CSystemConfigAgenda::WritePOILayers(const char* section, unsigned offset) {
    std::string flags;
    for (unsigned i = 0; i < SWendaxCfg_Option::kPOILayerCount; ++i) {
        flags += (i == 0 ? "" : ",") + std::to_string(m_Config.option.Byte(offset + i));
    }
    UpdateHeldKey(section, kPOILayersKey, flags);
}
