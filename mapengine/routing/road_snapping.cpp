// Heading tests of the road snapping.
#include "mapengine/routing/road_snapping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "foundation/math_tables.h"
#include "mapengine/view/cord_trans.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// Whether d lies within 45 degrees of straight ahead, counting a wrap over north.
bool WithinAhead(int64_t d) {
    return (-45 <= d && d <= 45) || (-359 <= d && d <= -315);
}

}  // namespace

int CNavi::Open(CSSCore* core) {
    m_core = core;
    ResetParam();
    return 1;
}

void CNavi::Close() {
    m_core = nullptr;
    ResetParam();
}

void CNavi::ResetParam() {
    m_lastRoad = kNoTopologyId;
    m_lastPoints[0] = m_lastPoints[1] = {0, 0};
    // With no matches held, KeepsRouteMatch has no box to test a jump against until two new
    // matches have been taken.
    m_matches = 0;
    m_repeat = 0;
    std::fill(std::begin(m_name), std::end(m_name), 0);
}

float CNavi::EarthRatioAt(const tagPOINT& p) {
    static const CCordTrans transform;
    return transform.GetEarthRatio(p);
}

void CNavi::ModifyEarthRatio(tagPOINT ref, tagPOINT* p) {
    const double ratio = EarthRatioAt(ref);
    // Computed in double because the difference of two 32-bit coordinates can overflow int32_t.
    // With ref.y 1000, p->y 1100 and a ratio of 0.9 the result is 1090.
    const double scaled = std::trunc((static_cast<double>(p->y) - ref.y) * ratio) + ref.y;
    if (std::isnan(scaled)) {
        return;  // no ratio at the poles
    }
    // Converting a double outside the int32_t range is undefined, so the value is clamped before
    // the cast.
    p->y = static_cast<int32_t>(std::clamp<double>(scaled, INT32_MIN, INT32_MAX));
}

int CNavi::GetAngle_WithModifyEarthRatio(tagPOINT p, tagPOINT q) {
    // A copy, because p is itself passed for scaling; its distance from ref is 0, so p stays put
    // and only q moves.
    const tagPOINT ref = p;
    ModifyEarthRatio(ref, &p);
    ModifyEarthRatio(ref, &q);
    const int64_t dx = int64_t{p.x} - q.x;
    const int64_t dy = int64_t{p.y} - q.y;
    if (dx == 0) {
        // Two equal points also end here and give heading 0, which keeps the length below from
        // being zero.
        return dy < 0 ? 180 : 0;
    }
    if (dy == 0) {
        return dx < 0 ? 90 : 270;
    }
    const float length =
        MSqrt(static_cast<float>(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    // The table square root may come out a little short of |dy|; the cosine stays at most 1.
    const float cosine = std::min(1.0f, static_cast<float>(std::fabs(static_cast<double>(dy))) / length);
    // The angle from the north-south axis, 0 to 90, without a side; the signs of dx and dy then
    // choose the quadrant. For a of 45 the headings are 45 (northwest), 135 (southwest), 225
    // (southeast) and 315 (northeast).
    const int a = MInt(std::acos(cosine) * kDegreesPerRadian);
    int heading = 0;
    if (dx < 0) {
        heading = dy > 0 ? a : 180 - a;
    } else {
        heading = dy < 0 ? 180 + a : 360 - a;
    }
    // An a of 0 with dx above 0 and dy above 0 gives 360, which is folded to 0.
    return heading >= 360 ? heading - 360 : heading;
}

int CNavi::CheckOneway2(int direction, int heading, int roadHeading) {
    if (direction == 1) {
        return WithinAhead(int64_t{heading} - roadHeading) ? 1 : 0;
    }
    if (direction == 2) {
        return WithinAhead((int64_t{heading} + 180) % 360 - roadHeading) ? 1 : 0;
    }
    return 0;
}

int CNavi::CheckLineAngle(int lineHeading, int heading) {
    const int64_t d = int64_t{heading} - lineHeading;
    const bool backwards = (135 <= d && d <= 225) || (-225 <= d && d <= -135);
    return WithinAhead(d) || backwards ? 1 : 0;
}

void CNavi::SubsetSgo2Hdr_SLine(tagSLineElemHdr* hdr, const SGisObject* road) {
    // The other header fields keep their values, so StickyRoad_V7_No_Routing zeroes the header
    // before calling this.
    hdr->uid = road->uid;
    hdr->layer = road->layer;
    hdr->box = road->box;
}
