#pragma once
// CShareFont: the process-wide cache of back-end fonts by pixel height and weight. Opening a face
// is slow, so every CUIFont that draws with a shared font asks this cache, and each (height,
// weight) is opened once. The cache is created once with the screen's vertical density, which
// also converts point sizes into pixels; until then it hands out no fonts.

class CShareFont {
public:
    static constexpr int kSlots = 32;
    // Fonts held at most; a new (height, weight) beyond them gets the back end's default font.
    static constexpr int kUsableSlots = kSlots - 1;

    CShareFont() = default;
    virtual ~CShareFont();
    CShareFont(const CShareFont&) = delete;
    CShareFont& operator=(const CShareFont&) = delete;

    // Records the host's density and empties the table when not yet created; 1, or 0 (and
    // nothing changes) when already created. The host context is not used.
    int Create(void* context);
    // The same with a given density. A density of 0 or below leaves the cache uncreated.
    int CreateWithDensity(int dpi);
    bool IsCreated() const { return m_nDpi > 0; }

    // The font of this height and weight, opened on first use. Null when the cache is not
    // created or no font can be had; the default font when every usable slot is taken.
    void* GetFont(unsigned short height, unsigned short weight, const unsigned short* faceName);
    // Opens a font of `faceName` (a font file; empty or null for the system font list), or
    // returns the default font when that fails.
    void* CreateFontBySize(int height, int weight, const unsigned short* faceName);
    // Pixels of a point size at the recorded density (integer division).
    int GetFontSize(int points) const;
    // Deletes every font held and empties the table; the density stays.
    void Cleanup();

    int GetCount() const { return m_nCount; }

    static void SetDefaultQuality(int quality) { m_nDefaultFontQuality = quality; }
    static int GetDefaultQuality() { return m_nDefaultFontQuality; }

private:
    struct Entry {
        unsigned short height;
        unsigned short weight;
        void* font;
    };

    Entry m_entries[kSlots] = {};
    int m_nCount = 0;
    int m_nDpi = 0;

    static int m_nDefaultFontQuality;
};
