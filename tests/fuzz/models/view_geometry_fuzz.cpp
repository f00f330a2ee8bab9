// Map geometry as a damaged map file can hand it to the painters: arbitrary polylines and
// polygons (any 32-bit coordinates, repeats, any length) through the trimmers, polygon clippers
// and outline builders of the tilted view, under a camera the input also chooses. Every result
// must stay within the buffers it was given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/math_tables.h"
#include "tests/fuzz/fuzz_seeds.h"
#include "threed/band_outline.h"
#include "threed/clip_polygon.h"
#include "threed/line_intersection.h"

namespace {

constexpr tagPOINT kCentre{116400000, 39900000};

// Input: pitch, rotation and distance bytes, then (x, y) pairs relative to the map centre
// (little-endian int32; the first bit of each byte pair after the header says whether a
// coordinate is taken absolute instead).
struct SInput {
    float pitch;
    float rotation;
    float distance;
    std::vector<tagPOINT> points;
};

SInput Decode(const uint8_t* data, size_t size) {
    SInput in{0, 0, 1000, {}};
    if (size < 3) {
        return in;
    }
    in.pitch = static_cast<float>(data[0]) / 255.0f * 1.4f;
    in.rotation = static_cast<float>(data[1]) / 255.0f * 6.3f;
    in.distance = 100.0f + static_cast<float>(data[2]) * 200.0f;
    for (size_t at = 3; at + 8 <= size; at += 8) {
        int32_t x;
        int32_t y;
        std::memcpy(&x, data + at, 4);
        std::memcpy(&y, data + at + 4, 4);
        // Small values land around the view, large ones anywhere in the int range.
        const bool absolute = (x & 1) != 0;
        in.points.push_back(absolute ? tagPOINT{x, y}
                                     : tagPOINT{kCentre.x + (x % 20000), kCentre.y + (y % 20000)});
    }
    return in;
}

std::string Seed(uint8_t pitch, std::initializer_list<tagPOINT> relative) {
    std::string bytes{static_cast<char>(pitch), 10, 20};
    for (const tagPOINT& p : relative) {
        const int32_t x = p.x * 2;  // even: relative
        const int32_t y = p.y;
        bytes.append(reinterpret_cast<const char*>(&x), 4);
        bytes.append(reinterpret_cast<const char*>(&y), 4);
    }
    return bytes;
}

fuzz::SeedList ViewSeeds() {
    return {
        Seed(80, {{-3000, 0}, {0, 0}, {0, 3000}, {1500, 3000}, {1500, -3000}}),
        Seed(0, {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}, {-100, -100}}),
        Seed(200, {{0, 0}, {0, 0}, {5, 0}, {5, 0}}),
        std::string("\x40\x00\x10\x01\x00\x00\x80\xff\xff\xff\x7f\x03\x00\x00\x00\x00\x00\x00\x80", 19),
    };
}

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

void TrimLines(CLineIntersection& view, std::vector<tagPOINT>& points) {
    const unsigned n = static_cast<unsigned>(points.size());
    for (unsigned done = 0; done < n;) {
        const int c = view.MakeTrimLineGis(points.data() + done, n - done, 0, 1, 1);
        Check(c >= 0 && view.m_nScreenCount <= view.m_nPointCapacity &&
              view.m_nGisCount <= CLineIntersection::kPointBuffer);
        done += c >= 2 ? static_cast<unsigned>(c - 1) : static_cast<unsigned>(c > 0 ? c : 1);
    }
    std::vector<_POINTXYZ> heighted;
    for (const tagPOINT& p : points) {
        heighted.push_back({p.x, p.y, p.x ^ p.y});
    }
    view.MakeTrimLineGis(heighted.data(), n, 100, 1, 1);
    Check(view.m_nScreenCount < CLineIntersection::kPointBuffer);
    view.MakeTrimLine(points.data(), n);
    Check(view.m_nGisCount <= static_cast<int>(CLineIntersection::kTrimPoints));
}

void TrimPolygons(CLineIntersection& view, std::vector<tagPOINT>& points) {
    if (points.empty()) {
        return;
    }
    tagPOINT low = points[0];
    tagPOINT high = points[0];
    for (const tagPOINT& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    std::vector<tagPOINT> copy = points;
    SBoundingLine polygon{copy.data(), static_cast<int32_t>(copy.size()), &low, &high};
    Check(view.ClipPolygon(&polygon) <= view.m_nPointCapacity);
    Check(view.MakeTrimPolygonGis_PolyArea(&polygon, 0) <= view.m_nPointCapacity);
    tagRECT box;
    Check(view.MakeSingleClipPolygon(&polygon, 0, &box) <= view.m_nPointCapacity);
    Check(view.MakeTrimPolygonGis(copy.data(), static_cast<unsigned>(copy.size()), 0) <=
          view.m_nPointCapacity);
}

void BuildOutlines(CLineIntersection& view, std::vector<tagPOINT>& points, int w) {
    const unsigned n = static_cast<unsigned>(points.size());
    view.MakeArrowPolygonGis(points.data(), n, w);
    Check(view.m_nScreenCount < view.m_nPointCapacity);
    view.MakeLinePolygonGis(points.data(), n, w, 0);
    view.MakeArrowPolygon(points.data(), n, w);
    view.MakeLinePolygon(points.data(), n, w);
    std::vector<tagPOINT> out(4 * n + 3);
    const int count =
        make_fatline_polygon(out.data(), static_cast<int>(out.size()), points.data(), static_cast<int>(n), w);
    Check(count >= 0 && count <= static_cast<int>(out.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(ViewSeeds);
    MMathInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SInput in = Decode(data, size);
    if (in.points.size() > 600) {
        in.points.resize(600);
    }
    CLineIntersection view;
    view.SetViewPort(0, 0, 320, 240, 0.0f, 1.0f);
    view.SetRotateView(0, in.pitch, in.rotation);
    view.SetOrigin(kCentre.x, kCentre.y, 0);
    view.SetPerspectiveFov(0.7853982f, 1.3f, 1.0f, 10000.0f);
    view.SetDistanceView(in.distance);
    view.UpdateCompleteMatrix(nullptr);
    view.InitVisibleFrustum(nullptr, 0.8f, 0.7f);
    TrimLines(view, in.points);
    TrimPolygons(view, in.points);
    BuildOutlines(view, in.points, 1 + static_cast<int>(size % 40));
    return 0;
}
