/*
 * Keeps the on/off flags of the visible map layers as a compact table between the option bytes and
 * the settings rows. Fill reads the bytes, the setters change only the table, and nothing goes
 * back to the option until Store or StoreEntry runs. The brand word and its short form belong to
 * no single table: LayerName uses whatever SetBrandWord set last.
 */
#include "screens/settings/setting_poi_layers.h"

#include "app/settings/system_config_blocks.h"
#include "foundation/mstring.h"
#include "mapengine/map_engine_api.h"

namespace {

// The map's layers of points of interest are category 0.
constexpr unsigned kPOICategory = 0;
constexpr int kBrandUnits = 4;

unsigned short g_brandWord[kBrandUnits] = {};
unsigned short g_brandShortForm[kBrandUnits] = {};

void CopyBrandText(unsigned short* to, const unsigned short* from) {
    static const unsigned short kNone[1] = {0};
    // At most three units are copied, which leaves room for the terminator.
    MStrNCpy(to, from ? from : kNone, kBrandUnits - 1);
}

}  // namespace

void CSettingPOILayerTable::Fill(CMapEngineAPI* engine, const SWendaxCfg_Option& option) {
    // A second call keeps the flags changed since the first one; the option is not read again.
    if (m_nCount > 0 || !engine) {
        return;
    }
    for (int layer = 0; layer < kCapacity; ++layer) {
        if (engine->IsLayerVisibleSPoint(static_cast<uint32_t>(layer))) {
            // Entries are packed: with layers 2 and 5 visible, entry 0 is layer 2 and entry 1 is
            // layer 5.
            m_Entries[m_nCount++] =
                SEntry{static_cast<uint8_t>(layer), option.Byte(SWendaxCfg_Option::kViewPOILayers + layer)};
        }
    }
}

const CSettingPOILayerTable::SEntry* CSettingPOILayerTable::GetEntry(int k) const {
    return k >= 0 && k < m_nCount ? &m_Entries[k] : nullptr;
}

void CSettingPOILayerTable::SetShown(int k, bool shown) {
    if (k >= 0 && k < m_nCount) {
        m_Entries[k].shown = shown ? 1 : 0;
    }
}

void CSettingPOILayerTable::SetAllShown(bool shown) {
    for (int k = 0; k < m_nCount; ++k) {
        m_Entries[k].shown = shown ? 1 : 0;
    }
}

void CSettingPOILayerTable::Store(SWendaxCfg_Option& option) const {
    for (int k = 0; k < m_nCount; ++k) {
        StoreEntry(k, option);
    }
}

void CSettingPOILayerTable::StoreEntry(int k, SWendaxCfg_Option& option) const {
    if (const SEntry* entry = GetEntry(k)) {
        option.SetByte(SWendaxCfg_Option::kViewPOILayers + entry->layer, static_cast<uint8_t>(entry->shown));
    }
}

void CSettingPOILayerTable::LayerName(CMapEngineAPI* engine, int layer, unsigned short* out) {
    out[0] = 0;
    const unsigned short* name =
        engine && layer >= 0 ? engine->GetLayerName(kPOICategory, static_cast<unsigned>(layer)) : nullptr;
    if (!name) {
        return;
    }
    MStrNCpy(out, name, kNameUnits - 1);
    if (!g_brandWord[0]) {
        return;
    }
    if (unsigned short* at = MStrStr(out, g_brandWord)) {
        // Units are replaced one for one, so the name keeps its length: a two-unit short form
        // leaves the third unit of a three-unit word standing.
        for (int i = 0; i < kBrandUnits - 1 && g_brandShortForm[i] && at[i]; ++i) {
            at[i] = g_brandShortForm[i];
        }
    }
}

void CSettingPOILayerTable::SetBrandWord(const unsigned short* word, const unsigned short* shortForm) {
    CopyBrandText(g_brandWord, word);
    CopyBrandText(g_brandShortForm, shortForm);
}
