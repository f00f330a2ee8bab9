/*
 * Holds the three style profile records with their built-in defaults, and turns stored records
 * into the values that hold at one map scale s. The conversions keep no state: the caller passes
 * the scale, a stored record and an output to fill. A range test decides whether a layer is shown,
 * and LinearAt does the interpolation behind widths, sizes and percentages. Line layers convert
 * their own font, while point-of-interest and polygon layers take a font set that must have been
 * filled beforehand. The palette table here also drives the palette part of the binary file.
 */
#include "mapengine/style/map_profile.h"

#include <cstring>

namespace {

constexpr unsigned int kDefaultBackground = 0xFFFFFF;
constexpr unsigned char kDefaultLineFontSize = 8;
// Icons smaller than this are not drawn.
constexpr unsigned char kSmallestPoiIcon = 12;

// Runs of colour arrays, of single colours and of decimal numbers, as palette word pointers.
#define PALETTE_RUN(name, count)                                                                       \
    {                                                                                                  \
#name, [](MM6_PROFILE_COLOR_PALETTE & p) -> unsigned int* { return &p.name[0]; }, count, false \
    }
// The key is the member's own name turned into text, so renaming a palette member also changes its
// key.
#define PALETTE_WORD(name)                                                                      \
    {                                                                                           \
#name, [](MM6_PROFILE_COLOR_PALETTE & p) -> unsigned int* { return &p.name; }, 1, false \
    }
#define PALETTE_NUMBERS(name, count)                                                                  \
    {                                                                                                 \
#name, [](MM6_PROFILE_COLOR_PALETTE & p) -> unsigned int* { return &p.name[0]; }, count, true \
    }

// The rounded share of the rise from atLow to atHigh that s has covered in [low, high], with
// halves rounded away from zero; low < s < high.
template <typename Real>
long long RoundedRise(unsigned int s, unsigned int low, unsigned int high, long long rise) {
    // The caller guarantees low < s < high, so the unsigned differences cannot wrap and the
    // divisor is not zero.
    const Real f = static_cast<Real>(s - low) * static_cast<Real>(rise) / static_cast<Real>(high - low);
    // The cast cuts towards zero, so half is added in the direction of the sign first: 2.5 becomes
    // 3 and -2.5 becomes -3.
    return f > 0 ? static_cast<long long>(f + Real(0.5)) : static_cast<long long>(f - Real(0.5));
}

// The value at s on the straight line from atLow at low to atHigh at high, computed in Real; 0
// for s outside [low, high] or an empty range.
template <typename Real, typename Value>
Value LinearAt(unsigned int s, unsigned int low, unsigned int high, Value atLow, Value atHigh) {
    // A range with equal ends counts as empty, so it gives 0 even when s is exactly that value.
    // The test also keeps zero out of the division.
    if (low >= high || s < low || s > high) {
        return 0;
    }
    // Both ends return their stored value directly, so no rounding can alter it.
    if (s == low) {
        return atLow;
    }
    if (s == high) {
        return atHigh;
    }
    // Widened and signed, because a falling pair such as 20 at low and 10 at high would wrap in
    // 32-bit unsigned arithmetic.
    const long long rise = static_cast<long long>(atHigh) - atLow;
    // For 4 at 1000 and 10 at 4000, s = 2000 gives a rise of 1000 * 6 / 3000 = 2, hence 6.
    return static_cast<Value>(atLow + RoundedRise<Real>(s, low, high, rise));
}

// Both ends are inside. Unlike ProfileConvert_Segment, the segment 0, 0 contains s = 0 here.
bool Within(unsigned int s, const MM6_PROFILE_SEGMENT& segment) {
    return segment.Low <= s && s <= segment.High;
}

// A percentage pair interpolated at s replaces the default fraction when it is below 100.
void ApplyCoverage(unsigned int s, const MM6_PROFILE_SEGMENT& range, const MM6_PROFILE_PIXEL& pair,
                   float* fraction) {
    // A pair of 80 and 60 gives 70 halfway, hence 0.7. A result of 0 is a real value and replaces
    // the default; 100 or more leaves it alone.
    const unsigned char percent = Calculate_LinearPixel(s, &range, &pair);
    if (percent < 100) {
        *fraction = percent / 100.0f;
    }
}

}  // namespace

// The order and counts must match the palette struct, because the binary file stores the words by
// walking this table. Dropping or moving an entry would shift the words after it in files already
// written.
const SProfilePaletteRun kProfilePaletteRuns[kProfilePaletteRunCount] = {
    PALETTE_RUN(PolyRGBBrush, 32),
    PALETTE_RUN(PolyRGBFrame, 32),
    PALETTE_WORD(PolyRGBFont),
    PALETTE_WORD(PolyRGBFontFrame),
    PALETTE_NUMBERS(PolyTextureIndex, 32),
    PALETTE_RUN(LineRGB, 64),
    PALETTE_RUN(LineRGBInner, 64),
    PALETTE_RUN(LineRGBFont, 64),
    PALETTE_RUN(LineRGBFontFrame, 64),
    PALETTE_WORD(POIRGBFont),
    PALETTE_WORD(POIRGBFontFrame),
    PALETTE_RUN(BackgroundRGB, 3),
    PALETTE_WORD(LineRouteRGB),
    PALETTE_RUN(LineTrackRGB, 2),
    PALETTE_WORD(LineFocusRGB),
    PALETTE_WORD(LineGridRGB),
    PALETTE_WORD(OneWayArrowRGB),
    PALETTE_WORD(OneWayLineRGB),
    PALETTE_WORD(TurnArrowRGB),
    PALETTE_WORD(TurnLineRGB),
    PALETTE_WORD(RouteArrowRGB),
    PALETTE_WORD(RouteLineRGB),
    PALETTE_WORD(TargetLineRGB),
};

#undef PALETTE_RUN
#undef PALETTE_WORD
#undef PALETTE_NUMBERS

// The records have no initial values of their own, so they must be filled before anyone reads
// them.
CMMapProfile::CMMapProfile() {
    InitiateProfile();
}

CMMapProfile::~CMMapProfile() = default;

void CMMapProfile::InitiateProfile() {
    // Zeroing raw bytes is valid because the records hold no pointers. It also leaves each range
    // at 0, 0, which ProfileConvert_Segment treats as containing nothing.
    std::memset(m_profiles, 0, sizeof(m_profiles));
    std::memset(m_title, 0, sizeof(m_title));
    for (int n = 0; n < 2; ++n) {
        for (MM6_PROFILE_COLOR_PALETTE& palette : m_profiles[n].ColorPalette) {
            palette.BackgroundRGB[0] = kDefaultBackground;
        }
        for (MM6_PROFILE_LINE_SET& line : m_profiles[n].LineSet) {
            line.Font.Size = kDefaultLineFontSize;
        }
    }
}

// The pointer leads to the live record: changes made through it are what SaveMPB writes, and
// LoadMPB overwrites the same memory.
MM6_PROFILE_SCALEOBJECT* CMMapProfile::GetProfile(unsigned char n) {
    return n < kProfileCount ? &m_profiles[n] : nullptr;
}

void CMMapProfile::SetProfile(unsigned char n, const MM6_PROFILE_SCALEOBJECT* src) {
    if (n < kProfileCount && src) {
        m_profiles[n] = *src;
    }
}

// Mode 0x12, for example, has bits 4 and 1 set: names shown, bold, not 3-D.
int Profile_GetTextMode_Show(unsigned char mode) {
    return (mode & 0xF0) != 0 ? 1 : 0;
}

int Profile_GetTextMode_BoldText(unsigned char mode) {
    return (mode >> 1) & 1;
}

int Profile_GetTextMode_3DText(unsigned char mode) {
    return mode & 1;
}

int ProfileConvert_Segment(unsigned int s, const MM6_PROFILE_SEGMENT* segment) {
    if (segment->Low != 0) {
        return Within(s, *segment) ? 1 : 0;
    }
    // With Low = 0, a High of 0 marks an unused range, so even s = 0 is refused.
    return segment->High != 0 && s <= segment->High ? 1 : 0;
}

unsigned char Calculate_LinearPixel(unsigned int s, unsigned int low, unsigned int high, unsigned char atLow,
                                    unsigned char atHigh) {
    return LinearAt<float>(s, low, high, atLow, atHigh);
}

unsigned char Calculate_LinearPixel(unsigned int s, const MM6_PROFILE_SEGMENT* segment,
                                    const MM6_PROFILE_PIXEL* pair) {
    // The records store the high end first, while the parameters take the low end first; the
    // fields are passed by name to keep each value with its own end.
    return Calculate_LinearPixel(s, segment->Low, segment->High, pair->AtLow, pair->AtHigh);
}

unsigned int Calculate_LinearRange(unsigned int s, unsigned int low, unsigned int high, unsigned int atLow,
                                   unsigned int atHigh) {
    // Double precision: a float cannot hold every 32-bit scale.
    return LinearAt<double>(s, low, high, atLow, atHigh);
}

unsigned char ProfileConvert_Line(unsigned int s, const MM6_PROFILE_SEGMENT* segment,
                                  const MM6_PROFILE_PIXEL* pair) {
    return Within(s, *segment) ? Calculate_LinearPixel(s, segment, pair) : 0;
}

// Mode 5 gives width 5 at any scale and ignores Range. A constant width of 1 needs Mode 1 with
// both Width bytes set to 1, because Mode 1 itself means interpolation.
unsigned char ProfileConvert_Line(unsigned int s, const MM6_PROFILE_LINE* line) {
    return line->Mode != 1 ? line->Mode : ProfileConvert_Line(s, &line->Range, &line->Width);
}

void ProfileConvert_Font(unsigned int s, const MM6_PROFILE_FONT_1* font, const MM6_PROFILE_SEGMENT* segment,
                         MM4_PROFILE_FONT_SET* out) {
    out->Show = Profile_GetTextMode_Show(font->TextMode);
    out->Bold = Profile_GetTextMode_BoldText(font->TextMode);
    out->Text3D = Profile_GetTextMode_3DText(font->TextMode);
    // Show comes from the text mode alone, so outside the segment it may still be 1 while Size is
    // 0. Code that draws names has to look at both.
    out->Size = !segment || Within(s, *segment) ? font->Size : 0;
}

void ProfileConvert_LineSet(unsigned int s, const MM6_PROFILE_LINE_SET* in, MM4_PROFILE_LINE_SET* out,
                            MM4_PROFILE_FONT_SET* font) {
    out->Show = 0;
    out->ShowText = 0;
    out->Width = ProfileConvert_Line(s, &in->Range, &in->Line);
    out->Focus = in->Focus;
    out->DrawType = in->DrawType;
    // The font is converted even when the width is 0, so the font output is filled on each call.
    ProfileConvert_Font(s, &in->Font, &in->Range, font);
    if (out->Width != 0) {
        out->Show = 1;
        out->ShowText = font->Show && font->Size != 0 ? 1 : 0;
    }
}

// Several records can be tried in turn against the same outputs, and the last one whose range
// holds s wins. If none does, the outputs keep what the caller put there, so they need starting
// values.
void ProfileConvert_LineSet2(unsigned int s, const MM6_PROFILE_LINE_SET* in, MM4_PROFILE_LINE_SET* out,
                             MM4_PROFILE_FONT_SET* font) {
    if (ProfileConvert_Segment(s, &in->Range)) {
        ProfileConvert_LineSet(s, in, out, font);
    }
}

void ProfileConvert_POISet(unsigned int s, const MMF_PROFILE_POI_SET* in, MMF_PROFILE_POI_SETV4* out,
                           const MM4_PROFILE_FONT_SET* font) {
    // Both flags are cleared before the range test. Out of range, Size keeps its former value, so
    // it means something only after a look at Show.
    out->Show = 0;
    out->ShowText = 0;
    if (!ProfileConvert_Segment(s, &in->Range)) {
        return;
    }
    out->Size = Calculate_LinearPixel(s, &in->Range, &in->Width);
    // With 8 at the low end and 16 at the high end, the icon reaches 12 halfway and is shown from
    // there on. Size is stored even when the icon stays hidden.
    out->Show = out->Size >= kSmallestPoiIcon ? 1 : 0;
    if (out->Show && font && ProfileConvert_Segment(s, &in->FontRange) && font->Size != 0) {
        out->ShowText = 1;
    }
}

void ProfileConvert_POISet2(unsigned int s, const MMF_PROFILE_POI_SET* in, MMF_PROFILE_POI_SETV4* out,
                            const MM4_PROFILE_FONT_SET* font) {
    if (ProfileConvert_Segment(s, &in->Range)) {
        ProfileConvert_POISet(s, in, out, font);
    }
}

// Unlike in ProfileConvert_POISet, font must not be null: it is read whenever s lies in FontRange.
void ProfileConvert_AreaSet(unsigned int s, const MM6_PROFILE_POLYGON_SET* in, MM4_PROFILE_POLYGON_SET* out,
                            const MM4_PROFILE_FONT_SET* font) {
    out->Show = 0;
    out->ShowText = 0;
    out->Texture = 0;
    out->Focus = in->Focus;
    out->LayerType = in->LayerType;
    if (!ProfileConvert_Segment(s, &in->Range)) {
        return;
    }
    out->Show = 1;
    const bool namesInRange = ProfileConvert_Segment(s, &in->FontRange) && font->Size != 0;
    // Layer types 1 and 2 get their names wherever the polygon is shown, whatever the font range
    // and size say.
    out->ShowText = namesInRange || in->LayerType == 1 || in->LayerType == 2 ? 1 : 0;
    out->Texture = ProfileConvert_Segment(s, &in->TextureRange);
    // The defaults must come before the ApplyCoverage calls, which write only for percentages
    // below 100. A pair of 100 and 100 therefore keeps 0.6 here.
    out->RoofCoverage = 0.6f;
    out->TransparentCoverage = 0.3f;
    out->RootPercentage = 0.05f;
    ApplyCoverage(s, in->Range, in->RoofCoverage, &out->RoofCoverage);
    ApplyCoverage(s, in->Range, in->TransparentCoverage, &out->TransparentCoverage);
    ApplyCoverage(s, in->Range, in->RootPercentage, &out->RootPercentage);
}

// The three sizes run over the one shared Range but are interpolated separately, so each can grow
// or shrink on its own.
void ProfileConvert_Arrow(unsigned int s, const MM6_PROFILE_ARROW* in, MMF_PROFILE_ARROWDRAW_SETV4* out) {
    const bool inRange = Within(s, in->Range);
    out->Size0 = inRange ? Calculate_LinearPixel(s, &in->Range, &in->Size0) : 0;
    out->Size1 = inRange ? Calculate_LinearPixel(s, &in->Range, &in->Size1) : 0;
    out->Size2 = inRange ? Calculate_LinearPixel(s, &in->Range, &in->Size2) : 0;
}
