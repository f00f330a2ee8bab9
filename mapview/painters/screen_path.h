#pragma once
// A polyline on the screen measured along its length: the path a road's name is written along.
// Points are target pixels (y downwards); a position on the path is its arc length from the
// first point.
#include <cstddef>
#include <vector>

struct SScreenPoint {
    float x;
    float y;
};

class CScreenPath {
public:
    void Clear();
    // Appends a point; one that repeats the last point is dropped.
    void Append(float x, float y);
    // Reverses the path, so that it runs from its last point to its first.
    void Reverse();

    size_t PointCount() const { return m_points.size(); }
    const SScreenPoint& Front() const { return m_points.front(); }
    const SScreenPoint& Back() const { return m_points.back(); }
    // The length of the path; 0 for fewer than two points.
    float Length() const { return m_lengths.empty() ? 0.0f : m_lengths.back(); }
    // The point at arc length s, s held in [0, Length()]. The path must have a point.
    SScreenPoint PointAt(float s) const;
    // The same, searching from the segment *segment (kept between calls, it makes a walk along
    // the path cost a step or two a point) and leaving the segment of s there.
    SScreenPoint PointAt(float s, size_t* segment) const;
    // The unit direction of the segment the arc length s lies on ((1, 0) for a path of fewer
    // than two points).
    SScreenPoint DirectionAt(float s) const;

private:
    // The index of the segment that holds arc length s (s held in the path).
    size_t SegmentAt(float s) const;
    // The point at arc length s (held in the path) on segment i.
    SScreenPoint OnSegment(size_t i, float s) const;

    std::vector<SScreenPoint> m_points;
    std::vector<float> m_lengths;  // arc length at each point
};
