/*
 * Converts points between a view's map coordinates and its screen pixels, in both directions.
 * SetTransParam derives the view box, the units per pixel and the sine and cosine that the
 * conversions share, and it must run first: until then the units are 0 and Rescale would divide by
 * zero. Going to the screen, a point is scaled and then rotated; coming back, the two inverses run
 * in the opposite order.
 */
#include "mapengine/view/cord_trans.h"

#include <cmath>
#include <cstdint>

#include "foundation/geodesic.h"
#include "foundation/math_tables.h"

namespace {

constexpr double kFullTurn = 360000000.0;
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr int kEarthRatioHalfSpan = 5000;

}  // namespace

CCordTrans::CCordTrans()
    : m_screen(),
      m_gisCentre(),
      m_box(),
      m_wrapMode(kWrapNone),
      m_unitsX(0),
      m_unitsY(0),
      m_rotationCentre(),
      m_sin(0),
      m_cos(0),
      m_angle(0) {}

void CCordTrans::SetTransParam(const SScreenCfg& screen, const tagPOINT& centre, int gisWidth, int gisHeight,
                               int angle) {
    m_screen = screen;
    m_gisCentre = centre;

    const double width = screen.width;
    const double height = screen.height;
    // With an 800 x 600 screen centred at (400, 300), a view of 8000 x 6000 and the centre at
    // (100000, 50000), left is 96000, bottom 47000 and both units 10. The screen width and height
    // must not be 0.
    m_box.left = TruncToInt(centre.x - TruncToInt(gisWidth * (screen.centreX / width)));
    m_box.bottom = TruncToInt(centre.y - TruncToInt(gisHeight * (1.0 - screen.centreY / height)));
    m_box.right = TruncToInt(static_cast<double>(m_box.left) + gisWidth);
    m_box.top = TruncToInt(static_cast<double>(m_box.bottom) + gisHeight);
    m_unitsX = static_cast<float>(gisWidth / width);
    m_unitsY = static_cast<float>(gisHeight / height);

    m_rotationCentre = {TruncToInt(screen.centreX), TruncToInt(screen.centreY)};
    m_angle = angle % 360;
    m_sin = MSin(static_cast<float>(m_angle) * kRadiansPerDegree);
    m_cos = MCos(static_cast<float>(m_angle) * kRadiansPerDegree);
}

// Subtraction runs in double, so a wrapped x cannot overflow. In the example above, the GIS centre
// gives sx 400 and dy 300, hence y = 600 - 300.
tagPOINT CCordTrans::Rescale(const tagPOINT& p) const {
    double x = p.x;
    if (m_wrapMode == kWrapShiftDown) {
        x -= kFullTurn;
    } else if (m_wrapMode == kWrapShiftUp) {
        x += kFullTurn;
    }
    const int32_t sx = TruncToInt((x - m_box.left) / m_unitsX);
    const int32_t dy = TruncToInt((static_cast<double>(p.y) - m_box.bottom) / m_unitsY);
    return {sx, TruncToInt(static_cast<double>(m_screen.height) - dy)};
}

tagPOINT CCordTrans::Rescale_Inv(const tagPOINT& p) const {
    double x = TruncToInt(m_box.left + static_cast<double>(p.x) * m_unitsX);
    const int32_t y = TruncToInt(m_box.bottom + (static_cast<double>(m_screen.height) - p.y) * m_unitsY);
    // The shift is the reverse of the one in Rescale, applied after the scaling.
    if (m_wrapMode == kWrapShiftDown) {
        x += kFullTurn;
    } else if (m_wrapMode == kWrapShiftUp) {
        x -= kFullTurn;
    }
    return {TruncToInt(x), y};
}

// The rotated offset is truncated before the centre is added. The caller supplies the sine,
// because negating it alone reverses the turn while the cosine stays the same.
tagPOINT CCordTrans::Rotate(const tagPOINT& p, const tagPOINT& centre, float sine) const {
    const double dx = static_cast<double>(p.x) - centre.x;
    const double dy = static_cast<double>(p.y) - centre.y;
    const double rx = m_cos * dx - sine * dy;
    const double ry = sine * dx + m_cos * dy;
    return {TruncToInt(centre.x + static_cast<double>(TruncToInt(rx))),
            TruncToInt(centre.y + static_cast<double>(TruncToInt(ry)))};
}

tagPOINT CCordTrans::RotateNorth(const tagPOINT& p) const {
    return m_angle ? Rotate(p, m_rotationCentre, m_sin) : p;
}

tagPOINT CCordTrans::RotateNorth_GIS(const tagPOINT& p) const {
    return Rotate(p, m_gisCentre, m_sin);
}

tagPOINT CCordTrans::RotateNorth_Inv(const tagPOINT& p) const {
    return m_angle ? Rotate(p, m_rotationCentre, -m_sin) : p;
}

tagPOINT CCordTrans::GisToScr(const tagPOINT& p) const {
    return RotateNorth(Rescale(p));
}

tagPOINT CCordTrans::ScrToGis(const tagPOINT& p) const {
    return Rescale_Inv(RotateNorth_Inv(p));
}

int CCordTrans::IsPntInScreen(const tagPOINT& p) const {
    return p.x >= 0 && p.y >= 0 && static_cast<uint32_t>(p.x) <= m_screen.width &&
                   static_cast<uint32_t>(p.y) <= m_screen.height
               ? 1
               : 0;
}

// The ratio is about 1 at the equator and about 2 at 60 degrees of latitude, where meridians lie
// half as far apart.
float CCordTrans::GetEarthRatio(const tagPOINT& p) const {
    const tagPOINT south = {p.x, TruncToInt(static_cast<double>(p.y) - kEarthRatioHalfSpan)};
    const tagPOINT north = {p.x, TruncToInt(static_cast<double>(p.y) + kEarthRatioHalfSpan)};
    const tagPOINT west = {TruncToInt(static_cast<double>(p.x) - kEarthRatioHalfSpan), p.y};
    const tagPOINT east = {TruncToInt(static_cast<double>(p.x) + kEarthRatioHalfSpan), p.y};
    return DistLoLa_WGS84_Haversine(south, north) / DistLoLa_WGS84_Haversine(west, east);
}
