#include "drawing/text/text_draw.h"

#include <algorithm>

#include "drawing/batch_draw.h"
#include "drawing/text/font_lib.h"
#include "drawing/text/text_cluster.h"
#include "drawing/text/text_state.h"
#include "foundation/mstring.h"

namespace {

// Where the text may be drawn: the target, and for the rectangle form the rectangle too.
struct TextClip {
    int64_t left, top, right, bottom;
};

TextClip WholeTarget() {
    return TextClip{INT32_MIN, INT32_MIN, g_width, g_height};
}

// One cluster ready to draw: its cell and its glyph image with the current colours.
M_DIB* ClusterImage(const TextCluster& cluster, const tagSIZE& cell) {
    M_DIB* image = MTextImageLookup(MClusterImageKey(cluster, MGetTextStyle()), cluster, cell);
    if (image != nullptr) {
        MTextPaintPalette(image);
    }
    return image;
}

// Draws the clusters of the first `count` units (at most the text's) from x on, each cut to the clip's right edge and
// to `height` rows (kCellHeight: its own cell's); clusters wholly left of the clip are skipped,
// drawing stops at its right edge. Cutting at the target's edges is the renderer's.
constexpr int kCellHeight = -1;

void DrawClusters(int64_t x, int y, const unsigned short* text, int count, int height, const TextClip& clip) {
    const GlyphPointRenderer render = MTextPointRenderer();
    if (render == nullptr) {
        return;
    }
    const int64_t left = std::max<int64_t>(clip.left, 0);
    const int64_t right = clip.right;
    ClusterCursor cursor(text);
    while (cursor.Position() < count && x < right && !cursor.AtEnd()) {
        tagSIZE cell;
        M_DIB* image = nullptr;
        const unsigned short base = x >= left ? cursor.TakeLoneBase() : 0;
        if (base != 0) {
            // Drawn whatever its width, so measured and looked up in one go.
            image = MTextLookupBaseToDraw(base, &cell);
        } else {
            TextCluster cluster;
            cell = MSplitClusterToDraw(&cursor, count, &cluster);
            if (x + cell.cx >= left) {
                image = MTextImageLookup(MClusterImageKey(cluster, MGetTextStyle()), cluster, cell);
            }
        }
        const int64_t end = x + cell.cx;
        if (image != nullptr) {
            MTextPaintPalette(image);
            const int64_t width = end >= right ? right - x : cell.cx;
            render(static_cast<int>(x), y, image, 0, 0, static_cast<int>(width),
                   height == kCellHeight ? cell.cy : height);
        }
        x = end;
    }
}

// The clipped point form behind the rectangle form.
int DrawTextClipped(int x, int y, const unsigned short* text, int length, const TextClip& clip) {
    if (g_begin_batch_draw == 0) {
        return 0;
    }
    if (x >= clip.right || y >= clip.bottom) {
        return 1;
    }
    ClusterCursor first(text);
    int64_t height = MMeasureClusterAt(first).cy;
    if (y + height < 0 || y + height < clip.top) {
        return 1;
    }
    if (y + height >= clip.bottom) {
        height = clip.bottom - y;
    }
    const int count = std::min(MStrLen(text), length);
    if (count >= 1) {
        DrawClusters(x, y, text, count, static_cast<int>(height), clip);
    }
    return 1;
}

int64_t CentredStart(int64_t low, int64_t high, int64_t extent) {
    return high - low > extent ? (low + high - extent) >> 1 : low;
}

// The point form over the first `count` units of the text, at most its length (the clusters
// stop at its terminator, so that the text need not be counted first).
int DrawTextAt(int x, int y, const unsigned short* text, int count) {
    if (g_begin_batch_draw == 0) {
        return 0;
    }
    if (x >= g_width || y >= g_height) {
        return 1;
    }
    if (count >= 1) {
        DrawClusters(x, y, text, count, kCellHeight, WholeTarget());
    }
    return 1;
}

}  // namespace

void MGetTextSize(const unsigned short* text, tagSIZE* size) {
    MMeasureText(text, text != nullptr ? MStrLen(text) : 0, size);
}

void MGetTextSizeEx(const unsigned short* text, int length, tagSIZE* size) {
    MMeasureText(text, length, size);
}

int MDrawText(int x, int y, const unsigned short* text, int length) {
    if (text == nullptr) {
        return g_begin_batch_draw != 0 ? 1 : 0;
    }
    return DrawTextAt(x, y, text, length);
}

int MDrawText(int x, int y, const unsigned short* text) {
    if (text == nullptr || text[0] == 0) {
        return 1;
    }
    return DrawTextAt(x, y, text, INT32_MAX);
}

int MDrawText(const tagRECT& rect, const unsigned short* text, unsigned flags) {
    if (text == nullptr || text[0] == 0) {
        return 1;
    }
    if (g_begin_batch_draw == 0) {
        return 0;
    }
    tagSIZE size = {0, 0};
    if ((flags & (kTextAlignCentre | kTextAlignRight | kTextAlignMiddle | kTextAlignBottom)) != 0) {
        MGetTextSize(text, &size);
    }
    int64_t x = rect.left;
    if ((flags & kTextAlignCentre) != 0) {
        x = CentredStart(rect.left, rect.right, size.cx);
    } else if ((flags & kTextAlignRight) != 0) {
        x = int64_t{rect.right} - size.cx;
    }
    const bool middle = (flags & kTextAlignMiddle) != 0 ||
                        ((flags & kTextAlignCentre) != 0 && (flags & kTextAlignMiddleWithCentre) != 0);
    int64_t y = rect.top;
    if (middle) {
        y = CentredStart(rect.top, rect.bottom, size.cy);
    } else if ((flags & kTextAlignBottom) != 0) {
        y = int64_t{rect.bottom} - size.cy;
    }
    const TextClip clip{rect.left, rect.top, std::min<int64_t>(rect.right, g_width),
                        std::min<int64_t>(rect.bottom, g_height)};
    return DrawTextClipped(static_cast<int>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)),
                           static_cast<int>(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX)), text, MStrLen(text), clip);
}

int MDrawText(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, const unsigned short* text) {
    if (g_begin_batch_draw == 0) {
        return 0;
    }
    const GlyphQuadRenderer render = MTextQuadRenderer();
    if (text == nullptr || text[0] == 0 || render == nullptr) {
        return 1;
    }
    ClusterCursor cursor(text);
    TextCluster cluster;
    const tagSIZE cell = MSplitClusterToDraw(&cursor, MStrLen(text), &cluster);
    M_DIB* image = ClusterImage(cluster, cell);
    if (image != nullptr) {
        render(x0, y0, x1, y1, x2, y2, x3, y3, image);
    }
    return 1;
}
