#include "drawing/dash_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "drawing/overlay_lines.h"
#include "drawing/shape_style.h"
#include "drawing/shape_tables.h"

namespace {

// Exact diagonals need no slope table, so the screen diagonal does not bound them; this does.
constexpr int64_t kMaxDiagonalWalk = int64_t{1} << 20;

struct DashState {
    uint32_t bit = 1;       // the pattern bit of the current cell
    int32_t cell = 99999;   // pixels counted into the current cell; above the cell length starts one
    int32_t fraction = 0;   // thousandths of a pixel carried by minor-axis steps
    bool open = false;      // a dash is running from start
    Vertex start{0, 0};     // where the open dash began
    Vertex mark{0, 0};      // the first pixel of its last set cell
    int startWidth = 0;
    int markWidth = 0;

    void AdvanceBit() {
        bit <<= 1;
        if (bit == 0) {
            bit = 1;
        }
    }
};

DashState g_constant_dash;
DashState g_tapered_dash;

// Calls onPixel(point, i) for the pixels i = 0 .. of the thin line from a to b (the minor position
// stepping once per run of the slope table, every pixel its own run on an exact diagonal) and
// onRunEnd() after the last pixel of each run. False, without any call, when the walk is too long.
template <typename OnPixel, typename OnRunEnd>
bool WalkPixels(Vertex a, Vertex b, OnPixel&& onPixel, OnRunEnd&& onRunEnd) {
    const int64_t adx = std::llabs(b.x - a.x);
    const int64_t ady = std::llabs(b.y - a.y);
    const int sx = b.x >= a.x ? 1 : -1;
    const int sy = b.y >= a.y ? 1 : -1;
    if (adx == ady) {
        if (adx + 1 > kMaxDiagonalWalk) {
            return false;
        }
        for (int64_t i = 0; i <= adx; ++i) {
            onPixel(Vertex{a.x + i * sx, a.y + i * sy}, i);
            onRunEnd();
        }
        return true;
    }
    const bool yMajor = adx < ady;
    const int64_t major = yMajor ? ady : adx;
    const int64_t minor = yMajor ? adx : ady;
    if (major + 1 > g_diagonal) {
        return false;
    }
    const int16_t* run = AALine_test[minor * 1024 / major].runs;
    const Vertex majorStep{yMajor ? 0 : sx, yMajor ? sy : 0};
    const Vertex minorStep{yMajor ? sx : 0, yMajor ? 0 : sy};
    Vertex point = a;
    int64_t i = 0;
    for (; i <= major && *run != 32767; ++run) {
        const int64_t end = std::min<int64_t>(major + 1, i + *run);
        for (; i < end; ++i) {
            onPixel(point, i);
            point = point + majorStep;
        }
        onRunEnd();
        point = point + minorStep;
    }
    return true;
}

// The dash cells along one call; Pen says how wide the line is at a pixel and draws the dashes.
template <typename Pen>
void DashAlong(DashState& state, Vertex a, Vertex b, unsigned int pattern, Pen& pen) {
    const auto onPixel = [&](Vertex point, int64_t i) {
        if (state.cell > pen.cellLength) {
            if ((pattern & state.bit) != 0) {
                state.mark = point;
                state.markWidth = pen.WidthAt(i);
                if (!state.open) {
                    state.start = point;
                    state.startWidth = state.markWidth;
                    state.open = true;
                }
            } else if (state.open) {
                pen.Dash(state.start, state.startWidth, state.mark, state.markWidth);
                state.open = false;
            }
            state.AdvanceBit();
            state.cell = 0;
        }
        state.cell += 1;
    };
    const auto onRunEnd = [&] {
        state.fraction += 414;
        if (state.fraction > 999) {
            state.fraction -= 1000;
            state.cell += 1;
        }
    };
    if (WalkPixels(a, b, onPixel, onRunEnd) && state.open) {
        pen.Dash(state.start, state.startWidth, b, pen.endWidth);
        state.start = b;
        state.startWidth = pen.endWidth;
    }
}

int ToInt(int64_t value) {
    return static_cast<int>(value);  // walk points lie between the two int end points
}

struct ConstantPen {
    int w;
    unsigned int colour;
    int cellLength;
    int endWidth;

    int WidthAt(int64_t) const { return w; }
    void Dash(Vertex from, int, Vertex to, int) {
        MLineOverlay(ToInt(from.x), ToInt(from.y), ToInt(to.x), ToInt(to.y), colour, w, kCapBoth);
    }
};

// The width after i major-axis steps is (aw × 1024 + i × slope) >> 10; each dash sets the cell
// length from the width at its last set cell.
struct TaperedPen {
    int startWidth;
    int64_t slope;
    unsigned int colour;
    int cellLength;
    int endWidth;

    int WidthAt(int64_t i) const { return static_cast<int>((int64_t{startWidth} * 1024 + i * slope) >> 10); }
    void Dash(Vertex from, int fromWidth, Vertex to, int toWidth) {
        MLineOverlay(ToInt(from.x), ToInt(from.y), fromWidth, ToInt(to.x), ToInt(to.y), toWidth, colour, kCapBoth);
        cellLength = 2 * toWidth + 1;
    }
};

bool IsWidth(int w) {
    return w >= 0 && w <= kCircleMaxRadius;
}

}  // namespace

void MDashLineOverlay(int ax, int ay, int bx, int by, int w, unsigned int colour, unsigned int pattern, bool restart) {
    if (!IsWidth(w)) {
        return;
    }
    DashState& state = g_constant_dash;
    if (restart) {
        state = DashState{};
    }
    if (ax == bx && ay == by) {
        if ((pattern & state.bit) != 0) {
            MLineOverlay(ax, ay, bx, by, colour, w, kCapBoth);
        }
        state.AdvanceBit();
        return;
    }
    ConstantPen pen{w, colour, 2 * w + 1, w};
    DashAlong(state, Vertex{ax, ay}, Vertex{bx, by}, pattern, pen);
}

void MDashLineOverlay(int ax, int ay, int aw, int bx, int by, int bw, unsigned int colour, unsigned int pattern,
                      bool restart) {
    if (!IsWidth(aw) || !IsWidth(bw)) {
        return;
    }
    DashState& state = g_tapered_dash;
    if (restart) {
        state = DashState{};
    }
    if (ax == bx && ay == by) {
        if ((pattern & state.bit) != 0) {
            MLineOverlay(ax, ay, aw, bx, by, bw, colour, kCapBoth);
        }
        state.AdvanceBit();
        return;
    }
    const int64_t major = std::max(std::llabs(int64_t{bx} - ax), std::llabs(int64_t{by} - ay));
    TaperedPen pen{aw, (int64_t{bw - aw} * 1024) / (major + 1), colour, 2 * aw + 1, bw};
    DashAlong(state, Vertex{ax, ay}, Vertex{bx, by}, pattern, pen);
}
