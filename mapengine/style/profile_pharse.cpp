/*
 * Turns the text of an INI file into the numbers of one profile record. ProfilePharse drives it:
 * it opens m_ini, fills m_profile with defaults, checks the header and then runs the section
 * readers, which overwrite just those fields the file supplies. A section reader looks up key
 * texts through m_ini and hands them to the static value readers, which walk a list with a
 * CCommaFields cursor and store by member name. Absent sections, absent keys and short lists are
 * no error, so the defaults must be in place before the first section is read.
 */
#include "mapengine/style/profile_pharse.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kFormatVersion = 6;
constexpr unsigned int kDefaultBackground = 0xFFFFFF;
constexpr unsigned char kDefaultFontSize = 8;

// The number at the start of text in the given base (leading blanks, sign, 0x prefix for base
// 16), kept to its low 32 bits; false when no digit follows.
bool ParseNumber(const char* text, int base, unsigned int* out) {
    char* end = nullptr;
    // The 64-bit parse lets the full unsigned range through: "0xFFFFFFFF" in base 16 gives
    // 4294967295, and "-1" in base 10 ends up as the same bits. Parsing stops at the first
    // character that is no digit, so a field needs no terminator of its own before the comma.
    const long long value = std::strtoll(text, &end, base);
    // Here *out is still untouched; Hex and ReadByteKey rely on that to keep the old value.
    if (end == text) {
        return false;
    }
    *out = static_cast<unsigned int>(value);
    return true;
}

// The non-empty comma-separated fields of a value text, one after the other. Every reader
// returns false, leaving its field unchanged, once the fields have run out.
class CCommaFields {
public:
    // Keeps only a pointer into the text, so the text must be non-null and outlive the cursor.
    // Callers test for null first.
    explicit CCommaFields(const char* text) : m_next(text) {}

    // atoi reading: no digits gives 0.
    bool Decimal(unsigned int* out) {
        const char* field = NextField();
        if (!field) {
            return false;
        }
        if (!ParseNumber(field, 10, out)) {
            *out = 0;
        }
        return true;
    }
    // sscanf "%x" reading: no digits leaves the value as it was.
    bool Hex(unsigned int* out) {
        const char* field = NextField();
        if (field) {
            ParseNumber(field, 16, out);
        }
        return field != nullptr;
    }
    // The parameter type of Narrowed picks the unsigned int overload here, so the byte version
    // does not call itself.
    bool Decimal(unsigned char* out) { return Narrowed(&CCommaFields::Decimal, out); }
    bool Hex(unsigned char* out) { return Narrowed(&CCommaFields::Hex, out); }

private:
    bool Narrowed(bool (CCommaFields::*read)(unsigned int*), unsigned char* out) {
        // Starts from the current byte so that a Hex field without digits writes the same byte
        // back. A larger number is cut to its low 8 bits: 300 is stored as 44.
        unsigned int value = *out;
        if (!(this->*read)(&value)) {
            return false;
        }
        *out = static_cast<unsigned char>(value);
        return true;
    }

    // The start of the next non-empty field (it ends at the next comma or the text's end); null
    // when none is left.
    const char* NextField() {
        // An empty place cannot be used to skip a value: "10,,3" yields 10 and then 3, so 3 lands
        // in the second field.
        while (*m_next == ',') {
            ++m_next;
        }
        if (!*m_next) {
            return nullptr;
        }
        const char* field = m_next;
        // Stops on the comma or the terminator and never steps past the latter, so further calls
        // after the last field keep returning null.
        while (*m_next && *m_next != ',') {
            ++m_next;
        }
        return field;
    }

    const char* m_next;
};

// Each reader takes its values in the order the text form writes them.
void ReadSegment(CCommaFields& fields, MM6_PROFILE_SEGMENT* out) {
    // The cursor comes in by reference and stays after this pair, which lets the line and arrow
    // readers continue the same list.
    fields.Decimal(&out->Low);
    fields.Decimal(&out->High);
}

void ReadPixel(CCommaFields& fields, MM6_PROFILE_PIXEL* out) {
    fields.Decimal(&out->AtLow);
    fields.Decimal(&out->AtHigh);
}

// The result tells only whether there was a text; an empty list also returns 1.
int ReadArray(const char* text, unsigned int* out, unsigned int n, bool decimal) {
    if (!text) {
        return 0;
    }
    CCommaFields fields(text);
    unsigned int i = 0;
    // The bound is tested before the read, so out[n] is never touched. A hexadecimal field without
    // digits still uses up its slot: "FF,zz,10" sets out[0] and out[2] and leaves out[1] alone.
    while (i < n && (decimal ? fields.Decimal(&out[i]) : fields.Hex(&out[i]))) {
        ++i;
    }
    return 1;
}

// Reads sections format % 0 .. format % (N - 1) into records[0 .. N - 1], each when it exists.
template <class Record, size_t N, class Reader>
void ReadNumbered(const char* format, Record (&records)[N], Reader read) {
    char name[40];
    for (size_t i = 0; i < N; ++i) {
        std::snprintf(name, sizeof(name), format, static_cast<int>(i));
        // The reader's result is dropped on purpose of the loop: a gap in the numbering does not
        // end it, and the record of a missing section keeps its defaults.
        read(name, &records[i]);
    }
}

}  // namespace

// Value-initialises the record; the non-zero defaults come only from InitiateProfile.
CProfilePharse::CProfilePharse() : m_profile() {}

CProfilePharse::~CProfilePharse() = default;

void CProfilePharse::InitiateProfile() {
    // Must come first, as it would wipe the defaults set below, and it requires the record to stay
    // plain data. The third palette gets no default background and remains 0.
    std::memset(&m_profile, 0, sizeof(m_profile));
    m_profile.ColorPalette[0].BackgroundRGB[0] = kDefaultBackground;
    m_profile.ColorPalette[1].BackgroundRGB[0] = kDefaultBackground;
    for (MM6_PROFILE_LINE_SET& line : m_profile.LineSet) {
        line.Font.Size = kDefaultFontSize;
    }
    m_profile.PolygonFont.Size = kDefaultFontSize;
    m_profile.POIFont.Size = kDefaultFontSize;
}

int CProfilePharse::ProfilePharse(const unsigned short* path) {
    if (!m_ini.Open(path)) {
        return 0;
    }
    // Placed after Open so that a failed open keeps the earlier profile, and before any read so
    // that keys missing from this file do not inherit values from the previous one.
    InitiateProfile();
    if (!HasSection("ProfileHeader")) {
        return 0;
    }
    // A header without a format version is accepted.
    int version = 0;
    if (m_ini.GetValue("ProfileHeader", "FormatVersion", version) && version != kFormatVersion) {
        return 0;
    }
    ReadHeader();
    GetColorBySection("ColorPalette_1", &m_profile.ColorPalette[0]);
    GetColorBySection("ColorPalette_2", &m_profile.ColorPalette[1]);
    GetColorBySection("ColorPalette_3", &m_profile.ColorPalette[2]);
    ReadScaleDefine();
    ReadNumberedSections();
    // Comes last because the readers above fetch their texts through m_ini; the record itself
    // holds converted values.
    m_ini.Close();
    return 1;
}

void CProfilePharse::ReadHeader() {
    // An index into ScaleArray, not a scale: CZoomCtrl::SetProfile passes it to SetScaleIndex.
    ReadByteKey("ProfileHeader", "StartScale", &m_profile.StartScale);
    ReadByteKey("ProfileHeader", "ScaleLayerNum", &m_profile.ScaleLayerNum);
    // Being a byte, 256 would be stored as 0, and CZoomCtrl's size calculations return early on 0
    // because they divide by it.
    ReadByteKey("ProfileHeader", "ScaleBasePixel", &m_profile.ScaleBasePixel);
    // The number of entries found here does not set ScaleLayerNum. CZoomCtrl takes its table
    // length from that key, so the two must agree in the file; entries not listed stay 0.
    GetValueArrayByString(m_ini.GetValue("ProfileHeader", "ScaleArray"), m_profile.ScaleArray, 32);
}

void CProfilePharse::ReadScaleDefine() {
    const char* section = "ScaleDefine";
    if (!HasSection(section)) {
        return;
    }
    ReadByteKey(section, "MaxTextRoadLen", &m_profile.MaxTextRoadLen);
    ReadByteKey(section, "MaxTextRoadObj", &m_profile.MaxTextRoadObj);
    ReadByteKey(section, "MaxTextPolygonObj", &m_profile.MaxTextPolygonObj);
    ReadByteKey(section, "MaxTextPOIObj", &m_profile.MaxTextPOIObj);
    ReadByteKey(section, "MaxDrawPOIObj", &m_profile.MaxDrawPOIObj);
    // A text with only the mode keeps the default size: "1" gives TextMode 1 and Size 8.
    GetFontValuebyString(m_ini.GetValue(section, "poifont"), &m_profile.POIFont);
    GetFontValuebyString(m_ini.GetValue(section, "polygon"), &m_profile.PolygonFont);
    GetArrowValuebyString(m_ini.GetValue(section, "OneWayArrow"), &m_profile.OneWayArrow);
    GetArrowValuebyString(m_ini.GetValue(section, "RouteArrow"), &m_profile.RouteArrow);
    GetArrowValuebyString(m_ini.GetValue(section, "TurnArrow"), &m_profile.TurnArrow);
    GetLineValuebyString(m_ini.GetValue(section, "RouteLine"), &m_profile.RouteLine);
    GetLineValuebyString(m_ini.GetValue(section, "TrackLine"), &m_profile.TrackLine);
    GetLineValuebyString(m_ini.GetValue(section, "FocusObj"), &m_profile.FocusObj);
    GetLineValuebyString(m_ini.GetValue(section, "TargetLine"), &m_profile.TargetLine);
    // BuildScaleSet looks up this table by POI layer number, and the road sign table by line layer
    // number, and keeps the low 8 bits of an entry.
    GetValueArrayByString(m_ini.GetValue(section, "poidrawindex"), m_profile.POIDrawIndex, 256);
    GetValueArrayByString(m_ini.GetValue(section, "roadsignindex"), m_profile.RoadSignIndex, 64);
}

void CProfilePharse::ReadNumberedSections() {
    auto lineSet = [this](const char* s, MM6_PROFILE_LINE_SET* r) { GetPolylineBySection(s, r); };
    auto polygon = [this](const char* s, MM6_PROFILE_POLYGON_SET* r) { GetPolygonBySection(s, r); };
    auto poi = [this](const char* s, MMF_PROFILE_POI_SET* r) { GetPOIBySection(s, r); };
    auto viewport = [this](const char* s, MM6_PROFILE_VIEWPORT* r) { GetViewportBySection(s, r); };
    auto zShift = [this](const char* s, MM6_PROFILE_PITCHZSHIFT* r) { GetZShiftPitchBySection(s, r); };
    auto autoZoom = [this](const char* s, MM6_PROFILE_AUTOZOOM* r) { GetAutoZoomBySection(s, r); };
    // The section number is the array position, while the layer comes from the "layer" key. When
    // two line sets name one layer and both ranges hold the scale, BuildScaleSet lets the later
    // one win, so renumbering sections can change the result.
    ReadNumbered("LineSet_%d", m_profile.LineSet, lineSet);
    // Polygon sets have no layer key: BuildScaleSet uses the position itself as the slot.
    ReadNumbered("PolyLayer_%d", m_profile.PolyLayer, polygon);
    ReadNumbered("POILayer_%d", m_profile.POILayer, poi);
    GetPOIBySection("MyPOILayer", &m_profile.MyPOILayer);
    // For viewports and pitch shifts CZoomCtrl::DeriveViewFactors takes the first entry that
    // matches, so lower section numbers have priority.
    ReadNumbered("ViewportRange_%d", m_profile.ViewportRange, viewport);
    ReadNumbered("ZShiftPitch_%d", m_profile.ZShiftPitch, zShift);
    ReadNumbered("AutoZoom_Speed%d", m_profile.AutoZoomSpeed, autoZoom);
    ReadNumbered("AutoZoom_Turn%d", m_profile.AutoZoomTurn, autoZoom);
    ReadNumbered("AutoZoom_TurnHW%d", m_profile.AutoZoomTurnHW, autoZoom);
}

int CProfilePharse::GetValueArrayByString(const char* text, unsigned int* out, unsigned int n) {
    return ReadArray(text, out, n, true);
}

int CProfilePharse::GetColorArrayByString(const char* text, unsigned int* out, unsigned int n) {
    return ReadArray(text, out, n, false);
}

// The two numbers differ in base: "12,10" gives TextMode 18 and Size 10.
int CProfilePharse::GetFontValuebyString(const char* text, MM6_PROFILE_FONT_1* out) {
    if (!text) {
        return 0;
    }
    CCommaFields fields(text);
    fields.Hex(&out->TextMode);
    fields.Decimal(&out->Size);
    return 1;
}

int CProfilePharse::GetSegmentValuebyString(const char* text, MM6_PROFILE_SEGMENT* out) {
    if (!text) {
        return 0;
    }
    CCommaFields fields(text);
    ReadSegment(fields, out);
    return 1;
}

int CProfilePharse::GetLinePixelValuebyString(const char* text, MM6_PROFILE_PIXEL* out) {
    if (!text) {
        return 0;
    }
    CCommaFields fields(text);
    ReadPixel(fields, out);
    return 1;
}

// One cursor runs through all five values: "100,5000,1F,2,8" gives the range 100 to 5000, Mode 31,
// and width 2 at 100 and 8 at 5000.
int CProfilePharse::GetLineValuebyString(const char* text, MM6_PROFILE_LINE* out) {
    if (!text) {
        return 0;
    }
    CCommaFields fields(text);
    ReadSegment(fields, &out->Range);
    fields.Hex(&out->Mode);
    ReadPixel(fields, &out->Width);
    return 1;
}

// Takes up to eight decimal numbers. A list that ends after the fourth fills Range and Size0 and
// leaves Size1 and Size2 as they were.
int CProfilePharse::GetArrowValuebyString(const char* text, MM6_PROFILE_ARROW* out) {
    if (!text) {
        return 0;
    }
    CCommaFields fields(text);
    ReadSegment(fields, &out->Range);
    ReadPixel(fields, &out->Size0);
    ReadPixel(fields, &out->Size1);
    ReadPixel(fields, &out->Size2);
    return 1;
}

bool CProfilePharse::HasSection(const char* section) const {
    return m_ini.GetSectionIndex(section) >= 0;
}

// Unlike a decimal list field, which becomes 0 without digits, a text without a number leaves the
// byte alone here.
void CProfilePharse::ReadByteKey(const char* section, const char* key, unsigned char* out) const {
    const char* text = m_ini.GetValue(section, key);
    unsigned int value = 0;
    // Read whole, then narrowed: the number never lands in the byte as a wider integer.
    if (text && ParseNumber(text, 10, &value)) {
        *out = static_cast<unsigned char>(value);
    }
}

// The results of the value readers are ignored, so 1 means that the section exists, not that a key
// was found.
int CProfilePharse::GetPolylineBySection(const char* section, MM6_PROFILE_LINE_SET* out) const {
    if (!HasSection(section)) {
        return 0;
    }
    ReadByteKey(section, "layer", &out->Layer);
    ReadByteKey(section, "focus", &out->Focus);
    ReadByteKey(section, "drawtype", &out->DrawType);
    GetSegmentValuebyString(m_ini.GetValue(section, "range"), &out->Range);
    GetLinePixelValuebyString(m_ini.GetValue(section, "line"), &out->Line);
    GetFontValuebyString(m_ini.GetValue(section, "font"), &out->Font);
    return 1;
}

int CProfilePharse::GetPolygonBySection(const char* section, MM6_PROFILE_POLYGON_SET* out) const {
    if (!HasSection(section)) {
        return 0;
    }
    ReadByteKey(section, "focus", &out->Focus);
    ReadByteKey(section, "layertype", &out->LayerType);
    GetSegmentValuebyString(m_ini.GetValue(section, "range"), &out->Range);
    GetLinePixelValuebyString(m_ini.GetValue(section, "roofcoverage"), &out->RoofCoverage);
    GetLinePixelValuebyString(m_ini.GetValue(section, "transparentcoverage"), &out->TransparentCoverage);
    GetLinePixelValuebyString(m_ini.GetValue(section, "rootpercentage"), &out->RootPercentage);
    GetSegmentValuebyString(m_ini.GetValue(section, "fontrange"), &out->FontRange);
    GetSegmentValuebyString(m_ini.GetValue(section, "texturerange"), &out->TextureRange);
    return 1;
}

int CProfilePharse::GetPOIBySection(const char* section, MMF_PROFILE_POI_SET* out) const {
    if (!HasSection(section)) {
        return 0;
    }
    ReadByteKey(section, "layer", &out->Layer);
    GetLinePixelValuebyString(m_ini.GetValue(section, "width"), &out->Width);
    GetSegmentValuebyString(m_ini.GetValue(section, "range"), &out->Range);
    GetSegmentValuebyString(m_ini.GetValue(section, "fontrange"), &out->FontRange);
    return 1;
}

int CProfilePharse::GetViewportBySection(const char* section, MM6_PROFILE_VIEWPORT* out) const {
    if (!HasSection(section)) {
        return 0;
    }
    const char* distance = m_ini.GetValue(section, "distanceinv");
    char* end = nullptr;
    const float value = distance ? std::strtof(distance, &end) : 0.0f;
    // end differs from distance only if strtof consumed a number. Otherwise DistanceInv keeps its
    // value, and DeriveViewFactors reads 0 as "use the factor 1.0".
    if (distance && end != distance) {
        out->DistanceInv = value;
    }
    GetLinePixelValuebyString(m_ini.GetValue(section, "pitch"), &out->Pitch);
    GetSegmentValuebyString(m_ini.GetValue(section, "range"), &out->Range);
    return 1;
}

int CProfilePharse::GetZShiftPitchBySection(const char* section, MM6_PROFILE_PITCHZSHIFT* out) const {
    if (!HasSection(section)) {
        return 0;
    }
    ReadByteKey(section, "ycenterpercentage", &out->YCenterPercentage);
    // A range held as a pixel pair; DeriveViewFactors rebuilds it as a segment before matching the
    // pitch against it.
    GetLinePixelValuebyString(m_ini.GetValue(section, "pitchrange"), &out->PitchRange);
    GetLinePixelValuebyString(m_ini.GetValue(section, "groundcoverage"), &out->GroundCoverage);
    GetLinePixelValuebyString(m_ini.GetValue(section, "3dbdcoverage"), &out->BdCoverage3D);
    return 1;
}

int CProfilePharse::GetAutoZoomBySection(const char* section, MM6_PROFILE_AUTOZOOM* out) const {
    if (!HasSection(section)) {
        return 0;
    }
    // The two scales are separate members rather than a segment or pixel pair, so they are read
    // with a cursor of their own.
    const char* scales = m_ini.GetValue(section, "scale");
    if (scales) {
        CCommaFields fields(scales);
        fields.Decimal(&out->ScaleAtLow);
        fields.Decimal(&out->ScaleAtHigh);
    }
    GetSegmentValuebyString(m_ini.GetValue(section, "range"), &out->Range);
    return 1;
}

int CProfilePharse::GetColorBySection(const char* section, MM6_PROFILE_COLOR_PALETTE* out) const {
    if (!HasSection(section)) {
        return 0;
    }
    // Table-driven: a run gives the key, the first word to fill in this palette, the most words to
    // store and the base. A missing key yields null and ReadArray stores nothing, which is how the
    // default background survives. In a hexadecimal run "FF8000" becomes 16744448. A new colour
    // key needs a run in the table, not code here.
    for (const SProfilePaletteRun& run : kProfilePaletteRuns) {
        ReadArray(m_ini.GetValue(section, run.key), run.words(*out), run.count, run.decimal);
    }
    return 1;
}
