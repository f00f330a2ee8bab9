#include "threed/polygon_union.h"

#include <clipper.hpp>

#include <map>
#include <new>
#include <utility>

namespace {

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

Path ToPath(const std::vector<tagPOINT>& points) {
    Path path;
    path.reserve(points.size());
    for (const tagPOINT& p : points) {
        path.push_back(IntPoint(p.x, p.y));
    }
    return path;
}

// A ring that passes a corner twice (where the union touches itself: a hole meeting the outer
// boundary, two parts meeting at a point) cut there into loops that each pass every corner once.
Paths SplitAtRepeatedCorners(const Path& ring) {
    Paths loops;
    Path open;
    std::map<std::pair<ClipperLib::cInt, ClipperLib::cInt>, size_t> seen;  // corner -> index in open
    for (const IntPoint& p : ring) {
        const auto key = std::make_pair(p.X, p.Y);
        const auto again = seen.find(key);
        if (again == seen.end()) {
            seen.emplace(key, open.size());
            open.push_back(p);
            continue;
        }
        // The corners after the first visit close a loop back to it.
        const size_t from = again->second;
        loops.emplace_back(open.begin() + static_cast<std::ptrdiff_t>(from), open.end());
        for (size_t i = from + 1; i < open.size(); ++i) {
            seen.erase(std::make_pair(open[i].X, open[i].Y));
        }
        open.resize(from + 1);
    }
    loops.push_back(open);
    return loops;
}

}  // namespace

std::vector<tagPOINT> SimpleOutline(const std::vector<tagPOINT>& path, double detail) {
    if (path.size() < 3) {
        return {};
    }
    try {
        ClipperLib::Clipper clipper;
        clipper.AddPath(ToPath(path), ClipperLib::ptSubject, true);
        Paths rings;
        clipper.Execute(ClipperLib::ctUnion, rings, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        Path outer;
        double largest = 0;
        for (const Path& ring : rings) {
            Path cleaned;
            ClipperLib::CleanPolygon(ring, cleaned, detail);
            for (const Path& loop : SplitAtRepeatedCorners(cleaned)) {
                const double area = ClipperLib::Area(loop);  // positive for outer loops
                if (loop.size() >= 3 && area > largest) {
                    largest = area;
                    outer = loop;
                }
            }
        }
        std::vector<tagPOINT> outline;
        outline.reserve(outer.size());
        for (const IntPoint& p : outer) {
            outline.push_back(tagPOINT{static_cast<int32_t>(p.X), static_cast<int32_t>(p.Y)});
        }
        return outline;
    } catch (const ClipperLib::clipperException&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}
