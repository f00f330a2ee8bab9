#pragma once
// The map style profile: for every map scale, which layers are drawn and how (widths, icon sizes,
// fonts, colours, arrows, 3-D view pitch and shift, auto-zoom scales). One complete profile is one
// MM6_PROFILE_SCALEOBJECT; CMMapProfile holds three of them, loaded from a binary profile file
// (".mb6"). The conversion functions turn a record into the values that hold at one scale.
//
// The records below are pointer-free and laid out exactly as the binary file stores them, unused
// bytes included; the file is nevertheless read and written field by field, little-endian.
#include <cstddef>

// A closed range of scale values (or of speeds or distances in the auto-zoom tables).
struct MM6_PROFILE_SEGMENT {
    unsigned int High;  // upper bound
    unsigned int Low;   // lower bound
};

// A pair of values for the two ends of a range.
struct MM6_PROFILE_PIXEL {
    unsigned char AtHigh;
    unsigned char AtLow;
};

struct MM6_PROFILE_FONT_1 {
    unsigned char TextMode;  // bit 0: 3-D text; bit 1: bold; any of bits 4-7: names are shown
    unsigned char Size;      // 0: no names
};

// Route, track, focus and target lines. Mode 1 interpolates Width over Range; any other Mode is
// itself the width at every scale (0: not drawn).
struct MM6_PROFILE_LINE {
    unsigned char Mode;
    MM6_PROFILE_PIXEL Width;
    unsigned char Unused;
    MM6_PROFILE_SEGMENT Range;
};

struct MM6_PROFILE_ARROW {
    MM6_PROFILE_PIXEL Size0;
    MM6_PROFILE_PIXEL Size1;
    MM6_PROFILE_PIXEL Size2;
    unsigned char Unused[2];
    MM6_PROFILE_SEGMENT Range;
};

// One line layer.
struct MM6_PROFILE_LINE_SET {
    unsigned char Layer;
    unsigned char Focus;
    unsigned char DrawType;
    unsigned char Unused;
    MM6_PROFILE_SEGMENT Range;  // scales at which the layer is drawn
    MM6_PROFILE_PIXEL Line;     // line width
    MM6_PROFILE_FONT_1 Font;
};

// One polygon layer; the three pairs are percentages (0-99).
struct MM6_PROFILE_POLYGON_SET {
    unsigned char Focus;
    unsigned char LayerType;
    unsigned char Unused0[2];
    MM6_PROFILE_SEGMENT Range;
    MM6_PROFILE_PIXEL RoofCoverage;
    MM6_PROFILE_PIXEL TransparentCoverage;
    MM6_PROFILE_PIXEL RootPercentage;
    unsigned char Unused1[2];
    MM6_PROFILE_SEGMENT FontRange;     // scales at which names are written
    MM6_PROFILE_SEGMENT TextureRange;  // scales at which the polygon is filled with its texture
};

// One point-of-interest layer.
struct MMF_PROFILE_POI_SET {
    unsigned char Layer;
    unsigned char Unused0[3];
    MM6_PROFILE_SEGMENT Range;
    MM6_PROFILE_PIXEL Width;  // icon size
    unsigned char Unused1[2];
    MM6_PROFILE_SEGMENT FontRange;
};

// One 3-D view range.
struct MM6_PROFILE_VIEWPORT {
    MM6_PROFILE_PIXEL Pitch;
    unsigned char Unused[2];
    float DistanceInv;
    MM6_PROFILE_SEGMENT Range;
};

// Seven bytes, no alignment: every member is a byte.
struct MM6_PROFILE_PITCHZSHIFT {
    MM6_PROFILE_PIXEL PitchRange;
    MM6_PROFILE_PIXEL GroundCoverage;
    MM6_PROFILE_PIXEL BdCoverage3D;
    unsigned char YCenterPercentage;
};

// One auto-zoom range: the scales at the two ends of a range of speeds or distances.
struct MM6_PROFILE_AUTOZOOM {
    MM6_PROFILE_SEGMENT Range;
    unsigned int ScaleAtHigh;
    unsigned int ScaleAtLow;
};

// 371 colour words, in runs; PolyTextureIndex holds texture numbers, not colours. A colour word
// is kept as written; the map painters give it its byte order.
struct MM6_PROFILE_COLOR_PALETTE {
    unsigned int PolyRGBBrush[32];  // fill per polygon layer
    unsigned int PolyRGBFrame[32];  // outline per polygon layer
    unsigned int PolyRGBFont;
    unsigned int PolyRGBFontFrame;
    unsigned int PolyTextureIndex[32];
    unsigned int LineRGB[64];
    unsigned int LineRGBInner[64];
    unsigned int LineRGBFont[64];
    unsigned int LineRGBFontFrame[64];
    unsigned int POIRGBFont;
    unsigned int POIRGBFontFrame;
    unsigned int BackgroundRGB[3];
    unsigned int LineRouteRGB;
    unsigned int LineTrackRGB[2];
    unsigned int LineFocusRGB;
    unsigned int LineGridRGB;
    unsigned int OneWayArrowRGB;
    unsigned int OneWayLineRGB;
    unsigned int TurnArrowRGB;
    unsigned int TurnLineRGB;
    unsigned int RouteArrowRGB;
    unsigned int RouteLineRGB;
    unsigned int TargetLineRGB;
};

// One run of palette words: its key in the text form, where it lies, how many words it has and
// whether the text form writes them in decimal (texture numbers) rather than in hexadecimal. The
// runs are listed in palette order and cover all 371 words.
struct SProfilePaletteRun {
    const char* key;
    unsigned int* (*words)(MM6_PROFILE_COLOR_PALETTE& palette);
    unsigned int count;
    bool decimal;
};
constexpr unsigned int kProfilePaletteRunCount = 23;
constexpr unsigned int kProfilePaletteWords = 371;
extern const SProfilePaletteRun kProfilePaletteRuns[kProfilePaletteRunCount];

// One complete profile.
struct MM6_PROFILE_SCALEOBJECT {
    unsigned char StartScale;      // index into ScaleArray of the scale shown first
    unsigned char ScaleLayerNum;   // number of valid entries of ScaleArray
    unsigned char ScaleBasePixel;  // pixels over which a scale value's length is shown
    unsigned char Unused0;
    unsigned int ScaleArray[32];  // ascending
    MM6_PROFILE_COLOR_PALETTE ColorPalette[3];
    MM6_PROFILE_LINE_SET LineSet[256];
    MM6_PROFILE_POLYGON_SET PolyLayer[32];
    MMF_PROFILE_POI_SET POILayer[512];
    MMF_PROFILE_POI_SET MyPOILayer;  // the user's own places
    MM6_PROFILE_LINE TargetLine;
    MM6_PROFILE_LINE RouteLine;
    MM6_PROFILE_LINE TrackLine;
    MM6_PROFILE_LINE FocusObj;
    MM6_PROFILE_ARROW OneWayArrow;
    MM6_PROFILE_ARROW RouteArrow;
    MM6_PROFILE_ARROW TurnArrow;
    unsigned char MaxTextRoadLen;
    unsigned char MaxTextRoadObj;
    unsigned char MaxTextPolygonObj;
    unsigned char MaxTextPOIObj;
    unsigned char MaxDrawPOIObj;
    MM6_PROFILE_FONT_1 PolygonFont;
    MM6_PROFILE_FONT_1 POIFont;
    unsigned char Unused1[3];
    unsigned int POIDrawIndex[256];  // one number per point-of-interest layer
    unsigned int RoadSignIndex[64];
    MM6_PROFILE_VIEWPORT ViewportRange[8];
    MM6_PROFILE_PITCHZSHIFT ZShiftPitch[8];
    MM6_PROFILE_AUTOZOOM AutoZoomSpeed[16];   // by speed
    MM6_PROFILE_AUTOZOOM AutoZoomTurnHW[16];  // by distance to a turn on a highway
    MM6_PROFILE_AUTOZOOM AutoZoomTurn[16];    // by distance to a turn elsewhere
};

static_assert(sizeof(MM6_PROFILE_LINE_SET) == 16 && sizeof(MM6_PROFILE_POLYGON_SET) == 36 &&
                  sizeof(MMF_PROFILE_POI_SET) == 24 && sizeof(MM6_PROFILE_LINE) == 12 &&
                  sizeof(MM6_PROFILE_ARROW) == 16 && sizeof(MM6_PROFILE_VIEWPORT) == 16 &&
                  sizeof(MM6_PROFILE_PITCHZSHIFT) == 7 && sizeof(MM6_PROFILE_AUTOZOOM) == 16 &&
                  sizeof(MM6_PROFILE_COLOR_PALETTE) == 4 * kProfilePaletteWords,
              "profile element records keep their stored sizes");
static_assert(offsetof(MM6_PROFILE_SCALEOBJECT, ColorPalette) == 132 &&
                  offsetof(MM6_PROFILE_SCALEOBJECT, LineSet) == 4584 &&
                  offsetof(MM6_PROFILE_SCALEOBJECT, PolyLayer) == 8680 &&
                  offsetof(MM6_PROFILE_SCALEOBJECT, POILayer) == 9832 &&
                  offsetof(MM6_PROFILE_SCALEOBJECT, TargetLine) == 22144 &&
                  offsetof(MM6_PROFILE_SCALEOBJECT, MaxTextRoadLen) == 22240 &&
                  offsetof(MM6_PROFILE_SCALEOBJECT, POIDrawIndex) == 22252 &&
                  offsetof(MM6_PROFILE_SCALEOBJECT, ViewportRange) == 23532 &&
                  offsetof(MM6_PROFILE_SCALEOBJECT, ZShiftPitch) == 23660 &&
                  offsetof(MM6_PROFILE_SCALEOBJECT, AutoZoomSpeed) == 23716 &&
                  offsetof(MM6_PROFILE_SCALEOBJECT, AutoZoomTurn) == 24228 &&
                  sizeof(MM6_PROFILE_SCALEOBJECT) == 24484,
              "a profile record keeps its stored layout");

// The values that hold at one scale, filled by the conversions below.
struct MM4_PROFILE_LINE_SET {
    unsigned int Show;
    unsigned int ShowText;
    unsigned char DrawType;
    unsigned char Width;
    unsigned char Focus;
    unsigned char RoadSign;  // not set by the conversion; the zoom controller stores it
};

struct MM4_PROFILE_FONT_SET {
    unsigned int Show;
    unsigned int Bold;
    unsigned int Text3D;
    unsigned char Size;
};

struct MM4_PROFILE_POLYGON_SET {
    unsigned int Show;
    unsigned int ShowText;
    unsigned int Texture;
    unsigned char LayerType;
    unsigned char Focus;
    float RoofCoverage;  // fractions, 0.0-0.99
    float RootPercentage;
    float TransparentCoverage;
};

struct MMF_PROFILE_POI_SETV4 {
    unsigned int Show;
    unsigned int ShowText;
    unsigned char Icon;  // not set by the conversion; the zoom controller stores it
    unsigned char Size;
};

struct MMF_PROFILE_ARROWDRAW_SETV4 {
    unsigned char Size0;
    unsigned char Size1;
    unsigned char Size2;
};

// The three profiles of the application and their title.
class CMMapProfile {
public:
    static constexpr unsigned int kProfileCount = 3;
    static constexpr unsigned int kTitleUnits = 32;

    // Starts with the built-in defaults.
    CMMapProfile();
    virtual ~CMMapProfile();

    // Zeroes the three records and the title; then, in records 0 and 1 only, the first
    // BackgroundRGB word of each palette becomes 0xFFFFFF and the font size of every line set 8.
    void InitiateProfile();
    // Record n (0-2); null for any other n. The record stays where it is for the object's life.
    MM6_PROFILE_SCALEOBJECT* GetProfile(unsigned char n);
    // Copies src over record n (0-2); any other n does nothing.
    void SetProfile(unsigned char n, const MM6_PROFILE_SCALEOBJECT* src);

    // Loads a whole binary profile file: 1 when it opened, began with the version text and held
    // all three records; otherwise 0 and the held profile is unchanged.
    int LoadMPB(const unsigned short* path);
    // Writes the title (the given one, at most 31 units, or the held one when title is null) and
    // the three records. The file is replaced only by a complete new one: 1 when it was written
    // whole, else 0 with the old file and the held title unchanged.
    int SaveMPB(const unsigned short* path, const unsigned short* title);

private:
    MM6_PROFILE_SCALEOBJECT m_profiles[kProfileCount];
    unsigned short m_title[kTitleUnits];
};

// Reads only the title of a binary profile file into out, which holds maxUnits units with the
// terminator. 1 when the file opened and began with the version text, else 0 (out untouched).
int GetProfileTitle(const unsigned short* path, unsigned short* out, unsigned int maxUnits);

// Text-mode tests: names shown (any of bits 4-7), bold (bit 1), 3-D text (bit 0); 1 or 0.
int Profile_GetTextMode_Show(unsigned char mode);
int Profile_GetTextMode_BoldText(unsigned char mode);
int Profile_GetTextMode_3DText(unsigned char mode);

// 1 when s lies in the segment: Low <= s <= High for Low != 0; s <= High for Low = 0 and
// High != 0. The segment 0, 0 contains nothing.
int ProfileConvert_Segment(unsigned int s, const MM6_PROFILE_SEGMENT* segment);

// The value at s between atLow (at low) and atHigh (at high), rounded half away from zero, modulo
// 256; 0 when low >= high or s lies outside [low, high].
unsigned char Calculate_LinearPixel(unsigned int s, unsigned int low, unsigned int high, unsigned char atLow,
                                    unsigned char atHigh);
unsigned char Calculate_LinearPixel(unsigned int s, const MM6_PROFILE_SEGMENT* segment,
                                    const MM6_PROFILE_PIXEL* pair);
// The same rule on 32-bit values (auto-zoom scales over a range of speeds or distances); the
// result keeps its full 32-bit value.
unsigned int Calculate_LinearRange(unsigned int s, unsigned int low, unsigned int high, unsigned int atLow,
                                   unsigned int atHigh);

// Line width at s: the interpolated pair when Low <= s <= High, else 0.
unsigned char ProfileConvert_Line(unsigned int s, const MM6_PROFILE_SEGMENT* segment,
                                  const MM6_PROFILE_PIXEL* pair);
// Mode itself when Mode != 1; for Mode 1 the interpolated width inside the range, else 0.
unsigned char ProfileConvert_Line(unsigned int s, const MM6_PROFILE_LINE* line);
// Show, Bold and Text3D from the text mode; Size is the font size, or, with a segment, the font
// size when Low <= s <= High and 0 outside.
void ProfileConvert_Font(unsigned int s, const MM6_PROFILE_FONT_1* font, const MM6_PROFILE_SEGMENT* segment,
                         MM4_PROFILE_FONT_SET* out);
// One line layer at s (out's road-sign byte is left alone). The "2" forms convert only when s
// lies in the layer's Range and otherwise leave both outputs as they were.
void ProfileConvert_LineSet(unsigned int s, const MM6_PROFILE_LINE_SET* in, MM4_PROFILE_LINE_SET* out,
                            MM4_PROFILE_FONT_SET* font);
void ProfileConvert_LineSet2(unsigned int s, const MM6_PROFILE_LINE_SET* in, MM4_PROFILE_LINE_SET* out,
                             MM4_PROFILE_FONT_SET* font);
// One point-of-interest layer at s; icons smaller than 12 pixels are not shown. font may be
// null (then no names). out's icon byte is left alone.
void ProfileConvert_POISet(unsigned int s, const MMF_PROFILE_POI_SET* in, MMF_PROFILE_POI_SETV4* out,
                           const MM4_PROFILE_FONT_SET* font);
void ProfileConvert_POISet2(unsigned int s, const MMF_PROFILE_POI_SET* in, MMF_PROFILE_POI_SETV4* out,
                            const MM4_PROFILE_FONT_SET* font);
// One polygon layer at s; the coverages are set only when the layer is shown.
void ProfileConvert_AreaSet(unsigned int s, const MM6_PROFILE_POLYGON_SET* in, MM4_PROFILE_POLYGON_SET* out,
                            const MM4_PROFILE_FONT_SET* font);
// The three arrow sizes at s; all 0 outside the arrow's range.
void ProfileConvert_Arrow(unsigned int s, const MM6_PROFILE_ARROW* in, MMF_PROFILE_ARROWDRAW_SETV4* out);
