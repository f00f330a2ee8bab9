#include "mapview/painters/road_name_layout.h"

#include <cmath>

#include "drawing/text/text_cluster.h"

namespace {

// Neighbouring clusters may turn against each other by at most this (the cosine of 40 degrees):
// beyond it their cells run into each other on the inside of the bend.
constexpr float kSharpestBend = 0.766f;
// How far past the vertical a cluster may lean before it counts as upside down (the sine of 10
// degrees), so that a copy on a road that runs straight down the screen is not refused for the
// wobble of the road's pixels.
constexpr float kLeanPastVertical = 0.174f;
// A chord shorter than this gives no direction of its own; the segment's is taken.
constexpr float kShortestChord = 0.5f;

// CJK characters: the radicals, the kana, the unified ideographs and their extension A, Hangul,
// the compatibility ideographs and the full-width forms.
bool IsUprightInDownwardText(unsigned short unit) {
    return (unit >= 0x2E80 && unit <= 0x9FFF) || (unit >= 0xAC00 && unit <= 0xD7A3) ||
           (unit >= 0xF900 && unit <= 0xFAFF) || (unit >= 0xFE30 && unit <= 0xFE4F) ||
           (unit >= 0xFF00 && unit <= 0xFFEF);
}

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

SScreenPoint Unit(float x, float y) {
    const float length = Length(x, y);
    return SScreenPoint{x / length, y / length};
}

// How a copy runs: downwards (vertical text) or from left to right, and whether the path runs the
// other way under it so that it is laid from its far end.
struct CopyCourse {
    bool downwards;
    bool backwards;
};

CopyCourse CourseOf(const CScreenPath& path, float start, int width, const std::vector<SNameGlyph>& glyphs) {
    const SScreenPoint a = path.PointAt(start);
    const SScreenPoint b = path.PointAt(start + width);
    bool hasUpright = false;
    for (const SNameGlyph& glyph : glyphs) {
        hasUpright = hasUpright || glyph.upright;
    }
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const bool downwards = hasUpright && std::fabs(dy) > std::fabs(dx);
    return CopyCourse{downwards, downwards ? dy < 0 : dx < 0};
}

// The direction the text reads in from a at arc length s0 to b at s1 (s1 below s0 when the copy
// is laid backwards): their chord, or the path's own direction where the chord is too short.
SScreenPoint ReadingDirection(const CScreenPath& path, float s0, const SScreenPoint& a, float s1,
                              const SScreenPoint& b) {
    if (Length(b.x - a.x, b.y - a.y) >= kShortestChord) {
        return Unit(b.x - a.x, b.y - a.y);
    }
    const SScreenPoint along = path.DirectionAt((s0 + s1) / 2);
    return s1 >= s0 ? along : SScreenPoint{-along.x, -along.y};
}

// The bounding rectangle of a width x height cell centred at (x, y) with its baseline along dir.
tagRECT TurnedCellBox(float x, float y, const SScreenPoint& dir, int width, int height) {
    const float halfWidth = width / 2.0f;
    const float halfHeight = height / 2.0f;
    const float extentX = std::fabs(dir.x) * halfWidth + std::fabs(dir.y) * halfHeight;
    const float extentY = std::fabs(dir.y) * halfWidth + std::fabs(dir.x) * halfHeight;
    return tagRECT{static_cast<int32_t>(std::floor(x - extentX)), static_cast<int32_t>(std::floor(y - extentY)),
                   static_cast<int32_t>(std::ceil(x + extentX)), static_cast<int32_t>(std::ceil(y + extentY))};
}

}  // namespace

void MeasureNameGlyphs(const unsigned short* name, std::vector<SNameGlyph>* glyphs) {
    glyphs->clear();
    if (name == nullptr) {
        return;
    }
    ClusterCursor cursor(name);
    while (name[cursor.Position()] != 0) {
        const tagSIZE cell = MMeasureClusterAt(cursor);
        const unsigned short* text = name + cursor.Position();
        TextCluster cluster;
        cursor.Split(&cluster, -1);
        glyphs->push_back(SNameGlyph{text, cell.cx, cell.cy, IsUprightInDownwardText(cluster.units[0])});
    }
}

int NameWidth(const std::vector<SNameGlyph>& glyphs) {
    int width = 0;
    for (const SNameGlyph& glyph : glyphs) {
        width += glyph.advance;
    }
    return width;
}

void NameStarts(int roadLength, int nameWidth, ENameSpacing spacing, std::vector<float>* starts) {
    starts->clear();
    if (nameWidth <= 0 || roadLength > kLongestNamedRoad || roadLength <= nameWidth + kNameRoadMargin) {
        return;
    }
    // Below this many name widths the name is centred; otherwise its first copy starts one name
    // width less than that from the road's start.
    const int centredBelow = spacing == ENameSpacing::kOneLine ? 3 : 4;
    const int64_t width = nameWidth;
    int64_t start = roadLength < centredBelow * width ? (roadLength - width) >> 1 : (centredBelow - 1) * width;
    for (; start + width <= roadLength; start += 4 * width) {
        starts->push_back(static_cast<float>(start));
    }
}

bool LayNameAlong(const CScreenPath& path, float start, const std::vector<SNameGlyph>& glyphs,
                  std::vector<SPlacedGlyph>* placed) {
    placed->clear();
    const int width = NameWidth(glyphs);
    if (path.PointCount() < 2 || width <= 0 || start < 0 || start + width > path.Length()) {
        return false;
    }
    const CopyCourse course = CourseOf(path, start, width, glyphs);
    float before = 0;  // the advances of the clusters before this one
    SScreenPoint previous{0, 0};
    // The clusters are laid in one walk along the path: each begins where the one before ended.
    size_t segment = 0;
    float s0 = course.backwards ? start + width : start;
    SScreenPoint a = path.PointAt(s0, &segment);
    for (const SNameGlyph& glyph : glyphs) {
        before += glyph.advance;
        const float s1 = course.backwards ? start + width - before : start + before;
        const SScreenPoint centre = path.PointAt((s0 + s1) / 2, &segment);
        const SScreenPoint b = path.PointAt(s1, &segment);
        const SScreenPoint reading = ReadingDirection(path, s0, a, s1, b);
        const float across = course.downwards ? reading.y : reading.x;
        const bool bentTooSharply =
            !placed->empty() && reading.x * previous.x + reading.y * previous.y < kSharpestBend;
        if (across < -kLeanPastVertical || bentTooSharply) {
            placed->clear();
            return false;
        }
        previous = reading;
        // An upright character in downward text has its baseline a quarter turn back from the
        // direction the text runs.
        const SScreenPoint baseline =
            course.downwards && glyph.upright ? SScreenPoint{reading.y, -reading.x} : reading;
        s0 = s1;
        a = b;
        placed->push_back(SPlacedGlyph{glyph.text, centre.x, centre.y, baseline.x, baseline.y,
                                       TurnedCellBox(centre.x, centre.y, baseline, glyph.advance, glyph.height)});
    }
    return true;
}
