/*
 * Precomputes the line, blend and disc tables and owns their memory. The build first drops the old
 * tables, then fills vectors and hands out raw pointers into them, so a vector must not grow once
 * its pointers are taken. Teardown clears those pointers before the memory goes. The blend table
 * and the match pairs live in static arrays and are overwritten by the next build.
 */
#include "drawing/shape_tables.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

AALineSlope AALine_test[kAALineSlopes];
int32_t g_diagonal = 0;
unsigned char g_alpha_table[256 * 256];
CircleRecord g_circle_table[kCircleMaxRadius];

namespace {

constexpr int16_t kRunEnd = 32767;
// Run lengths are signed 16-bit with 32767 as the terminator, so a line never spans more.
constexpr int64_t kMaxDiagonal = kRunEnd - 1;
// Larger than any real error, which stays within 256 × 51 = 13056, so the first candidate is
// accepted.
constexpr int kNoMatch = 99999;

// Storage behind the table pointers; cleared by MGraphShapeExit.
std::vector<int16_t> g_run_storage;
std::vector<unsigned char> g_coverage_storage;
std::vector<CircleRow> g_circle_row_storage;

int32_t ScreenDiagonal(int width, int height) {
    // Squared in double, so large sizes cannot overflow an int; 640 by 480 gives 800.
    const double squares = static_cast<double>(width) * width + static_cast<double>(height) * height + 0.5;
    const auto diagonal = static_cast<int64_t>(std::sqrt(squares));
    return static_cast<int32_t>(diagonal > kMaxDiagonal ? kMaxDiagonal : diagonal);
}

// The runs and coverages of slope k over a major axis of `diagonal` pixels.
void BuildSlope(int k, int32_t diagonal, std::vector<int16_t>& runs, unsigned char* coverage) {
    coverage[0] = 0;
    if (diagonal <= 0) {
        runs.push_back(kRunEnd);
        return;
    }
    // Pixel 0 is already counted in run, and the run lengths add up to diagonal. With k = 512 and
    // diagonal 6 the runs are 2, 2, 2 and the end mark, and the coverages 0, 128, 0, 128, 0, 128,
    // 0.
    int acc = k;
    int run = 1;
    for (int32_t i = 1; i < diagonal; ++i) {
        // Both acc and k are at most 1023 before the addition, so one subtraction brings acc back
        // into range and acc >> 2 fits a byte.
        if (acc > 1023) {
            runs.push_back(static_cast<int16_t>(run));
            acc -= 1024;
            run = 0;
        }
        coverage[i] = static_cast<unsigned char>(acc >> 2);
        ++run;
        acc += k;
    }
    runs.push_back(static_cast<int16_t>(run));
    runs.push_back(kRunEnd);
    coverage[diagonal] = 0;
}

// Every slope's runs are laid end to end in one block, each trimmed to its used length.
void BuildLineTables(int32_t diagonal) {
    const size_t coverageLength = static_cast<size_t>(diagonal) + 1;
    g_coverage_storage.assign(coverageLength * kAALineSlopes, 0);
    g_run_storage.clear();
    std::vector<size_t> runStart(kAALineSlopes);
    for (int k = 0; k < kAALineSlopes; ++k) {
        runStart[k] = g_run_storage.size();
        BuildSlope(k, diagonal, g_run_storage, &g_coverage_storage[coverageLength * k]);
    }
    g_run_storage.shrink_to_fit();
    // Pointers are set only now, because the pushes and the shrink above may move the run block;
    // until then runStart keeps plain indices.
    for (int k = 0; k < kAALineSlopes; ++k) {
        AALine_test[k].runs = &g_run_storage[runStart[k]];
        AALine_test[k].coverage = &g_coverage_storage[coverageLength * k];
    }
    g_diagonal = diagonal;
}

void BuildAlphaTable() {
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            // Rounds down: 128 and 128 give 64, while 255 leaves the other factor unchanged.
            g_alpha_table[256 * a + b] = static_cast<unsigned char>(a * b / 255);
        }
    }
}

unsigned char EdgeAlpha(int d, int radius) {
    // Maps the walk's decision value to coverage: for radius 10, d = -9 gives 242, d = 0 gives 128
    // and d = 15 is clamped to 0.
    const int alpha = 128 + (127 * d) / (-radius);
    return static_cast<unsigned char>(alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha));
}

void SetRowPair(CircleRow* rows, int radius, int offset, unsigned char alpha, int halfWidth) {
    rows[radius + offset] = CircleRow{alpha, -halfWidth, halfWidth};
    rows[radius - offset] = CircleRow{alpha, -halfWidth, halfWidth};
}

// A midpoint circle walk over one octant fills the 2r + 1 rows of the disc.
void BuildCircleRows(int radius, CircleRow* rows) {
    rows[radius] = CircleRow{255, -radius, radius};
    int x = radius;
    int y = 1;
    int d = 1 - radius;
    bool more = true;
    // Each pass starts with x >= y >= 1, so no row gets a half width of 0.
    while (more) {
        const unsigned char alpha = EdgeAlpha(d, radius);
        if (d < 0) {
            SetRowPair(rows, radius, y, alpha, x);
            d += 2 * y + 1;
            more = x > y;
        } else {
            // Row x is written only when x is about to shrink, because y has then reached the
            // widest value for that row. The update of d below uses the reduced x.
            SetRowPair(rows, radius, x, alpha, y);
            SetRowPair(rows, radius, y, alpha, x);
            --x;
            d += 2 * y - 2 * x + 1;
            more = x > y;
        }
        ++y;
    }
}

// For each slope s / 256 the outline point (p, q) whose ratio q / p is nearest; the first
// candidate of least error wins.
void BuildSlopeMatches(int radius, const CircleRow* rows, int32_t (*match)[2]) {
    for (int s = 0; s < 256; ++s) {
        int best = kNoMatch;
        for (int i = 0; i < radius; ++i) {
            // Faint rows lie mostly outside the outline. The row next to the centre row starts
            // from d = 1 - radius and so has at least 128, which means every slope finds a pair.
            if (rows[i].alpha < 128) {
                continue;
            }
            const int v = radius - i;
            const int hw = rows[i].right;
            int error = std::abs(s - (256 * hw) / v);
            if (error < best) {
                best = error;
                match[s][0] = v;
                match[s][1] = hw;
            }
            // The same point mirrored across the diagonal, as the disc is symmetric there.
            error = std::abs(s - (256 * v) / hw);
            if (error < best) {
                best = error;
                match[s][0] = hw;
                match[s][1] = v;
            }
        }
    }
}

void BuildCircleTables() {
    size_t totalRows = 0;
    for (int radius = 1; radius <= kCircleMaxRadius; ++radius) {
        totalRows += 2 * radius + 1;
    }
    // Sized once for all 2703 rows, so the row pointers handed out below stay valid.
    g_circle_row_storage.assign(totalRows, CircleRow{0, 0, 0});
    size_t next = 0;
    for (int radius = 1; radius <= kCircleMaxRadius; ++radius) {
        CircleRecord& record = g_circle_table[radius - 1];
        record.rows = &g_circle_row_storage[next];
        next += 2 * radius + 1;
        BuildCircleRows(radius, record.rows);
        BuildSlopeMatches(radius, record.rows, record.match);
    }
}

template <typename T>
void FreeStorage(std::vector<T>& storage) {
    // Swapping with an empty temporary releases the memory; clear() would keep the capacity.
    std::vector<T>().swap(storage);
}

}  // namespace

void MGraphBuildShapeTables(int width, int height) {
    MGraphShapeExit();
    try {
        BuildLineTables(ScreenDiagonal(width, height));
    } catch (const std::bad_alloc&) {
        // Without room for the screen's line tables, lines draw nothing rather than fail later.
        BuildLineTables(0);
    }
    BuildAlphaTable();
    BuildCircleTables();
}

void MGraphShapeInit(int width, int height) {
    MGraphBuildShapeTables(width, height);
}

// May run before the first build or twice in a row, since null pointers and empty vectors are
// simply reset again.
void MGraphShapeExit() {
    for (AALineSlope& slope : AALine_test) {
        slope = AALineSlope{nullptr, nullptr};
    }
    for (CircleRecord& record : g_circle_table) {
        record.rows = nullptr;
    }
    FreeStorage(g_run_storage);
    FreeStorage(g_coverage_storage);
    FreeStorage(g_circle_row_storage);
    g_diagonal = 0;
}

// Entry b of the returned row is a × b / 255. The row lies in a static array, so the caller must
// not free it.
unsigned char* MGetAlphaTable(unsigned char a) {
    return g_alpha_table + 256 * a;
}
