#pragma once
// The point-of-interest layers the settings offer: up to 256 entries of (layer number, shown
// flag) for the layers the map marks visible, filled once from the browse layout's user-defined
// flags (option bytes 302 + layer) and written back to them. The settings screen and every layer
// sub-box keep one each.
#include <cstdint>

class CMapEngineAPI;
struct SWendaxCfg_Option;

class CSettingPOILayerTable {
public:
    static constexpr int kCapacity = 256;
    // Units of a layer's name as shown, terminator included (31 characters).
    static constexpr int kNameUnits = 32;

    struct SEntry {
        uint8_t layer;
        uint32_t shown;
    };

    // When the table is empty: one entry per layer 0 .. 255 that the map marks visible, in layer
    // order, with the option's flag. Nothing when it holds entries already or without a map.
    void Fill(CMapEngineAPI* engine, const SWendaxCfg_Option& option);
    int GetCount() const { return m_nCount; }
    // Entry k; null out of range.
    const SEntry* GetEntry(int k) const;
    void SetShown(int k, bool shown);
    void SetAllShown(bool shown);
    // Each entry's flag into option byte 302 + its layer; the other layers' bytes stay.
    void Store(SWendaxCfg_Option& option) const;
    // Entry k's flag into its option byte.
    void StoreEntry(int k, SWendaxCfg_Option& option) const;

    // The map's name of point-of-interest layer (at most 31 characters), in which the first
    // occurrence of the brand word, when one is set, is overwritten in place by its short form
    // (as many units as both have). Empty when the map has no such layer.
    static void LayerName(CMapEngineAPI* engine, int layer, unsigned short* out);
    // The brand word of the layer names and its short form (each at most 3 units; null or empty
    // for none).
    static void SetBrandWord(const unsigned short* word, const unsigned short* shortForm);

private:
    SEntry m_Entries[kCapacity] = {};
    int m_nCount = 0;
};
