#include "mapengine/style/zoom_ctrl.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "raster/rect.h"

namespace {

constexpr int kAutoZoomEntries = 16;

// The integer part of v, held to the range of int.
int TruncateToInt(double v) {
    if (v >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (v <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(v);
}

// Adds with the wrap-around of two's complement: a centre pushed past the end of the int range
// comes back on the other side instead of overflowing.
int32_t WrappingAdd(int32_t a, int dx) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(dx));
}

// Converts the whole profile into the cache for scale s. Fonts come before the polygon and POI
// layers, whose conversion reads them.
void BuildScaleSet(const MM6_PROFILE_SCALEOBJECT& profile, unsigned int s, SZoomScaleSet* set) {
    *set = SZoomScaleSet{};
    set->nPreparedScale = s;
    set->bBuilt = 1;
    set->MaxTextRoadLen = profile.MaxTextRoadLen;
    set->MaxTextRoadObj = profile.MaxTextRoadObj;
    set->MaxTextPolygonObj = profile.MaxTextPolygonObj;
    set->MaxTextPOIObj = profile.MaxTextPOIObj;
    set->MaxDrawPOIObj = profile.MaxDrawPOIObj;
    set->FixedMark[0] = set->FixedMark[1] = 1;
    set->FixedValue[0] = 30;
    set->FixedValue[1] = 40;

    set->TargetLineWidth = ProfileConvert_Line(s, &profile.TargetLine);
    set->RouteLineWidth = ProfileConvert_Line(s, &profile.RouteLine);
    set->TrackLineWidth = ProfileConvert_Line(s, &profile.TrackLine);
    set->FocusObjWidth = ProfileConvert_Line(s, &profile.FocusObj);
    ProfileConvert_Arrow(s, &profile.OneWayArrow, &set->OneWayArrow);
    ProfileConvert_Arrow(s, &profile.RouteArrow, &set->RouteArrow);
    ProfileConvert_Arrow(s, &profile.TurnArrow, &set->TurnArrow);

    // Several sets may name one layer: the last whose range holds s wins. A layer number past
    // the cache names no slot.
    constexpr unsigned int kLineSlots = sizeof(set->LineSet) / sizeof(set->LineSet[0]);
    for (const MM6_PROFILE_LINE_SET& line : profile.LineSet) {
        const unsigned int k = line.Layer;
        if (k >= kLineSlots) {
            continue;
        }
        ProfileConvert_LineSet2(s, &line, &set->LineSet[k], &set->LineFont[k]);
        set->LineSet[k].RoadSign = static_cast<unsigned char>(profile.RoadSignIndex[k]);
    }

    ProfileConvert_Font(s, &profile.PolygonFont, nullptr, &set->PolygonFont);
    ProfileConvert_Font(s, &profile.POIFont, nullptr, &set->POIFont);
    ProfileConvert_POISet2(s, &profile.MyPOILayer, &set->MyPOISet, &set->POIFont);

    constexpr unsigned int kPolygonSlots = sizeof(set->PolySet) / sizeof(set->PolySet[0]);
    for (unsigned int i = 0; i < kPolygonSlots; ++i) {
        ProfileConvert_AreaSet(s, &profile.PolyLayer[i], &set->PolySet[i], &set->PolygonFont);
    }

    // Only the first 256 POI sets are read: their layer byte names one of the 256 slots.
    constexpr unsigned int kPoiSlots = sizeof(set->POISet) / sizeof(set->POISet[0]);
    for (unsigned int i = 0; i < kPoiSlots; ++i) {
        const MMF_PROFILE_POI_SET& poi = profile.POILayer[i];
        const unsigned int k = poi.Layer;
        ProfileConvert_POISet2(s, &poi, &set->POISet[k], &set->POIFont);
        set->POISet[k].Icon = static_cast<unsigned char>(profile.POIDrawIndex[k]);
    }
}

}  // namespace

CZoomCtrl::CZoomCtrl()
    : m_pProfile(nullptr),
      m_nScreenWidth(0),
      m_nScreenHeight(0),
      m_nNorthAngle(0),
      m_nPitch(0),
      m_fDistanceInv(1.0f),
      m_fYCenter(-1.0f),
      m_fGroundCoverage(1.0f),
      m_nScaleNum(0),
      m_nScale(0),
      m_ScaleSet{} {}

CZoomCtrl::~CZoomCtrl() {
    m_pProfile = nullptr;
}

void CZoomCtrl::SetScreenSize(unsigned int width, unsigned int height) {
    m_nScreenWidth = width;
    m_nScreenHeight = height;
    SetRect(&m_rcScreen, 0, 0, static_cast<int>(width), static_cast<int>(height));
}

void CZoomCtrl::SetValidRect(tagRECT* rect) {
    CopyRect(&m_rcValid, rect != nullptr ? rect : &m_rcScreen);
}

// The cache records only the scale it was built for, so it is emptied here: a new profile at an
// unchanged scale must not be drawn with the old profile's values.
void CZoomCtrl::SetProfile(MM6_PROFILE_SCALEOBJECT* profile) {
    m_pProfile = profile;
    if (profile == nullptr) {
        return;
    }
    m_nScale = 0;
    m_nScaleNum = static_cast<uint8_t>(std::min<unsigned int>(profile->ScaleLayerNum, kMaxScaleNum));
    m_ScaleSet = SZoomScaleSet{};
    SetScaleIndex(profile->StartScale);
}

void CZoomCtrl::SetNorthAngle(int angle) {
    m_nNorthAngle = static_cast<int>((static_cast<int64_t>(angle) + 360) % 360);
}

void CZoomCtrl::ShiftHeart(int dx, int dy) {
    m_ptHeart.x = WrappingAdd(m_ptHeart.x, dx);
    m_ptHeart.y = WrappingAdd(m_ptHeart.y, dy);
}

MM6_PROFILE_COLOR_PALETTE* CZoomCtrl::GetColorPalette() {
    if (m_pProfile == nullptr) {
        return nullptr;
    }
    return &m_pProfile->ColorPalette[std::min<unsigned int>(m_nColorPalette, 2)];
}

void CZoomCtrl::SetScaleMeter(unsigned int scale) {
    if (!HasScaleTable() || scale > LastScale() || scale < FirstScale() || scale == m_nScale) {
        return;
    }
    m_nScale = scale;
    DeriveViewFactors();
}

// The viewport ranges give the pitch and the distance factor; the pitch then picks the vertical
// centre and the ground coverage. In both lists the first entry that holds the value counts.
void CZoomCtrl::DeriveViewFactors() {
    m_nPitch = 0;
    m_fDistanceInv = 1.0f;
    for (const MM6_PROFILE_VIEWPORT& viewport : m_pProfile->ViewportRange) {
        if (ProfileConvert_Segment(m_nScale, &viewport.Range)) {
            m_nPitch =
                Calculate_LinearPixel(m_nScale, &viewport.Range, &viewport.Pitch);  // a byte, so below 360
            if (viewport.DistanceInv != 0.0f) {
                m_fDistanceInv = viewport.DistanceInv;
            }
            break;
        }
    }

    m_fYCenter = 0.5f;
    m_fGroundCoverage = 1.0f;
    const unsigned int pitch = static_cast<unsigned int>(m_nPitch);
    for (const MM6_PROFILE_PITCHZSHIFT& shift : m_pProfile->ZShiftPitch) {
        const MM6_PROFILE_SEGMENT pitchRange{shift.PitchRange.AtHigh, shift.PitchRange.AtLow};
        if (!ProfileConvert_Segment(pitch, &pitchRange)) {
            continue;
        }
        if (shift.YCenterPercentage < 100) {
            m_fYCenter = shift.YCenterPercentage / 100.0f;
        }
        const unsigned char coverage = Calculate_LinearPixel(pitch, &pitchRange, &shift.GroundCoverage);
        if (coverage < 100) {
            m_fGroundCoverage = coverage / 100.0f;
        }
        break;
    }
}

void CZoomCtrl::SetScaleIndex(int index) {
    if (!HasScaleTable() || index < 0 || index >= m_nScaleNum) {
        return;
    }
    SetScaleMeter(m_pProfile->ScaleArray[index]);
}

int CZoomCtrl::Zoom(int step) {
    if (step == 0 || !HasScaleTable()) {
        return 0;
    }
    const int index = GetScaleIndex();
    const int target = step > 0 ? index + 1 : index - 1;
    if (target < 0 || target >= m_nScaleNum) {
        return 0;
    }
    SetScaleIndex(target);
    return 1;
}

unsigned int CZoomCtrl::NeededScale(unsigned int width, unsigned int height) const {
    if (m_nScreenWidth == 0) {
        return 0;
    }
    const unsigned int heightAsWidth = m_nScreenHeight != 0 ? m_nScreenWidth * height / m_nScreenHeight : 0;
    return m_pProfile->ScaleBasePixel * std::max(width, heightAsWidth) / m_nScreenWidth;
}

// Rounds up to the first table entry not below the need, unlike GetScaleIndex.
void CZoomCtrl::SetScaleByRect(unsigned int width, unsigned int height) {
    if (!HasScaleTable() || m_pProfile->ScaleBasePixel == 0) {
        return;
    }
    const unsigned int needed = NeededScale(width, height);
    int index = 0;
    while (index < m_nScaleNum - 1 && needed > m_pProfile->ScaleArray[index]) {
        ++index;
    }
    SetScaleIndex(index);
}

int CZoomCtrl::IsOverScaleByRect(unsigned int width, unsigned int height) {
    if (!HasScaleTable() || m_pProfile->ScaleBasePixel == 0) {
        return 0;
    }
    return NeededScale(width, height) > LastScale() ? 1 : 0;
}

// Compared as signed values, so that a scale past the int range counts as below the table.
int CZoomCtrl::GetScaleIndex(int scale) {
    if (!HasScaleTable()) {
        return 0;
    }
    const int last = m_nScaleNum - 1;
    if (scale >= static_cast<int>(LastScale())) {
        return last;
    }
    for (int index = last - 1; index >= 0; --index) {
        if (static_cast<int>(m_pProfile->ScaleArray[index]) <= scale) {
            return index;
        }
    }
    return 0;
}

int CZoomCtrl::GetScaleIndex() {
    return GetScaleIndex(static_cast<int>(m_nScale));
}

int CZoomCtrl::GetScale(int index) {
    if (!HasScaleTable() || index < 0 || index >= m_nScaleNum) {
        return 0;
    }
    return static_cast<int>(m_pProfile->ScaleArray[index]);
}

int CZoomCtrl::GetScaleRuleWidth(int index) {
    if (index == -1) {
        return static_cast<int>(m_nScale);
    }
    return GetScale(index);
}

int CZoomCtrl::GetScaleMin() {
    return GetScaleRuleWidth(0);
}

// Without a scale table there is no last entry (and index -1 would mean the current scale).
int CZoomCtrl::GetScaleMax() {
    return HasScaleTable() ? GetScaleRuleWidth(m_nScaleNum - 1) : 0;
}

int CZoomCtrl::IsScaleMax() {
    return GetScaleIndex() == m_nScaleNum - 1 ? 1 : 0;
}

int CZoomCtrl::IsScaleMin() {
    return GetScaleIndex() == 0 ? 1 : 0;
}

int CZoomCtrl::GetWidthByScale(int scale) {
    if (m_pProfile == nullptr || m_pProfile->ScaleBasePixel == 0) {
        return 0;
    }
    return static_cast<int>(static_cast<unsigned int>(scale) * m_nScreenWidth / m_pProfile->ScaleBasePixel *
                            10);
}

int CZoomCtrl::GetMapWidth() {
    return GetWidthByScale(static_cast<int>(m_nScale));
}

int CZoomCtrl::GetMapHeight() {
    if (m_nScreenWidth == 0) {
        return 0;
    }
    return TruncateToInt(static_cast<double>(m_nScreenHeight) / m_nScreenWidth * GetMapWidth());
}

int CZoomCtrl::GetMapWidthByPixel(int pixels) {
    if (m_pProfile == nullptr || m_pProfile->ScaleBasePixel == 0) {
        return 0;
    }
    return static_cast<int>(static_cast<unsigned int>(pixels) * m_nScale / m_pProfile->ScaleBasePixel);
}

tagPOINT CZoomCtrl::GetShiftPointBySrn(tagPOINT point, int percentX, int percentY) {
    const int64_t dx = static_cast<int64_t>(m_nScreenWidth) * percentX / 100;
    const int64_t dy = static_cast<int64_t>(m_nScreenHeight) * percentY / 100;
    return tagPOINT{static_cast<int32_t>(point.x + dx), static_cast<int32_t>(point.y + dy)};
}

MM6_PROFILE_AUTOZOOM* CZoomCtrl::GetProfileAutoZoom(unsigned char kind) {
    if (m_pProfile == nullptr) {
        return nullptr;
    }
    switch (kind) {
        case 0:
            return m_pProfile->AutoZoomSpeed;
        case 1:
            return m_pProfile->AutoZoomTurn;
        default:
            return m_pProfile->AutoZoomTurnHW;
    }
}

// The first entry that yields a scale wins; a bound of 0 is an ordinary bound here, and empty
// entries never match. The scale keeps its full stored value.
int CZoomCtrl::GetProfileAutoZoomScale(unsigned char kind, int value) {
    const MM6_PROFILE_AUTOZOOM* table = GetProfileAutoZoom(kind);
    if (table == nullptr) {
        return 0;
    }
    const unsigned int v = static_cast<unsigned int>(value);
    for (int i = 0; i < kAutoZoomEntries; ++i) {
        const MM6_PROFILE_AUTOZOOM& entry = table[i];
        const unsigned int scale =
            Calculate_LinearRange(v, entry.Range.Low, entry.Range.High, entry.ScaleAtLow, entry.ScaleAtHigh);
        if (scale != 0) {
            return static_cast<int>(scale);
        }
    }
    return 0;
}

void CZoomCtrl::UpdateScaleV4() {
    if (m_pProfile == nullptr || m_nScale == m_ScaleSet.nPreparedScale) {
        return;
    }
    BuildScaleSet(*m_pProfile, m_nScale, &m_ScaleSet);
}
