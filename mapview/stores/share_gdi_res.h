#pragma once
// CShareGDIRes: the fonts that drawing code asks for by pixel size and weight, each combination
// made once and kept until Cleanup. The core data keeps two of them (labels and a second set) and
// every paint link carries both. The face is not part of the key: the first font made for a
// (size, weight) pair answers every later request for that pair, whatever face it names.

class CShareGDIRes {
public:
    explicit CShareGDIRes(void* owner);
    virtual ~CShareGDIRes();

    CShareGDIRes(const CShareGDIRes&) = delete;
    CShareGDIRes& operator=(const CShareGDIRes&) = delete;

    // The font of the pair, made on first use from `face` (a font file path, null for the system
    // font); null when the cache is full (63 fonts) or no font can be had.
    void* GetFont(unsigned short size, unsigned short weight, const unsigned short* face);
    // Deletes every font and empties the cache.
    void Cleanup();

    // A font of the size and weight from the face, or the default font when that cannot be made.
    static void* CreateFontBySize(int size, int weight, const unsigned short* face);

    static constexpr int kEntries = 64;
    // The cache stops one entry short of its table.
    static constexpr int kMaxFonts = kEntries - 1;

private:
    struct SFontEntry {
        unsigned short size;
        unsigned short weight;
        void* font;
    };

    SFontEntry m_entries[kEntries];
    int m_count;
};
