/*
 * Keeps a polyline as two parallel arrays, the points and the arc length at each, so a position
 * along the path is found by searching lengths instead of summing distances again. Append and
 * Reverse must change both arrays together. The lookups first hold s within the path, then pick a
 * segment and interpolate on it.
 */
#include "mapview/painters/screen_path.h"

#include <algorithm>
#include <cmath>

namespace {

float Distance(const SScreenPoint& a, const SScreenPoint& b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void CScreenPath::Clear() {
    m_points.clear();
    m_lengths.clear();
}

void CScreenPath::Append(float x, float y) {
    if (!m_points.empty() && m_points.back().x == x && m_points.back().y == y) {
        return;
    }
    const float length =
        m_points.empty() ? 0.0f : m_lengths.back() + Distance(m_points.back(), SScreenPoint{x, y});
    m_points.push_back(SScreenPoint{x, y});
    m_lengths.push_back(length);
}

void CScreenPath::Reverse() {
    std::reverse(m_points.begin(), m_points.end());
    // Taken before the lengths are reversed, because Length() reads the last element, which is 0
    // afterwards. Lengths 0, 3, 7 become 7, 3, 0 and then 0, 4, 7.
    const float total = Length();
    std::reverse(m_lengths.begin(), m_lengths.end());
    for (float& length : m_lengths) {
        length = total - length;
    }
}

size_t CScreenPath::SegmentAt(float s) const {
    // The first point beyond s ends the segment; s at the very end lies on the last segment.
    const auto beyond = std::upper_bound(m_lengths.begin(), m_lengths.end(), s);
    const size_t end = static_cast<size_t>(beyond - m_lengths.begin());
    // Needs at least two points. With lengths 0, 3, 7, s = 3 gives end 2 and segment 1, while s =
    // 7 gives end 3, clamped to 2, and also segment 1.
    return std::clamp<size_t>(end, 1, m_points.size() - 1) - 1;
}

SScreenPoint CScreenPath::OnSegment(size_t i, float s) const {
    const float span = m_lengths[i + 1] - m_lengths[i];
    const float t = span > 0 ? (s - m_lengths[i]) / span : 0.0f;
    const SScreenPoint& a = m_points[i];
    const SScreenPoint& b = m_points[i + 1];
    return SScreenPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

SScreenPoint CScreenPath::PointAt(float s) const {
    if (m_points.size() < 2) {
        return m_points.front();
    }
    s = std::clamp(s, 0.0f, Length());
    return OnSegment(SegmentAt(s), s);
}

SScreenPoint CScreenPath::PointAt(float s, size_t* segment) const {
    if (m_points.size() < 2) {
        return m_points.front();
    }
    s = std::clamp(s, 0.0f, Length());
    // The kept index may come from a longer path, so it is first cut to the last segment.
    size_t i = std::min(*segment, m_points.size() - 2);
    while (i > 0 && s < m_lengths[i]) {
        --i;
    }
    while (i + 2 < m_points.size() && s > m_lengths[i + 1]) {
        ++i;
    }
    *segment = i;
    return OnSegment(i, s);
}

SScreenPoint CScreenPath::DirectionAt(float s) const {
    if (m_points.size() < 2) {
        return SScreenPoint{1.0f, 0.0f};
    }
    const size_t i = SegmentAt(std::clamp(s, 0.0f, Length()));
    const SScreenPoint& a = m_points[i];
    const SScreenPoint& b = m_points[i + 1];
    const float span = m_lengths[i + 1] - m_lengths[i];
    return SScreenPoint{(b.x - a.x) / span, (b.y - a.y) / span};
}
