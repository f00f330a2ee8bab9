/*
 * Holds the globals that describe the drawing target and switches them together. MBeginBatchDraw
 * copies the surface's addresses and sizes into them and installs the writers of its depth;
 * afterwards opacity and clip rectangle can change on their own. g_batch_target_set tells whether
 * there is a target and g_begin_batch_draw whether drawing is enabled, so opacity 0 can pause
 * drawing without losing the target.
 */
#include "drawing/batch_draw.h"

#include <cstring>
#include <limits>

#include "drawing/batch_draw_slots.h"
#include "drawing/shape_tables.h"

unsigned char g_begin_batch_draw = 0;
M_DIB* g_batch_draw_dib = nullptr;
unsigned char* g_lpBits = nullptr;
int32_t g_width = 0;
int32_t g_height = 0;
int32_t g_height_minus_one = -1;
int32_t g_byte_line = 0;
int32_t g_biBitCount = 0;
int32_t g_left = 0;
int32_t g_top = 0;
int32_t g_right = 0;
int32_t g_bottom = 0;

unsigned char* g_lpMask = nullptr;
int32_t g_mask_line = 0;
tagRECT g_valid_rect = {0, 0, 0, 0};
unsigned char* g_lpCursor = nullptr;
unsigned char* g_lpMaskCursor = nullptr;
// Rows of 256 bytes, one per opacity: the start values are row 255 and row 0, the pair for opaque
// drawing.
unsigned char* g_lpOpacityRow = g_alpha_table + 255 * 256;
unsigned char* g_lpInverseRow = g_alpha_table;
unsigned char g_batch_target_set = 0;

namespace {

// The drawing code addresses rows with the 32-bit globals, so the pixel block must fit them.
// Divided rather than multiplied: stride × height of a large linked header passes int64_t.
bool IsAddressable(const M_DIB* dib) {
    constexpr int64_t kMaxBytes = std::numeric_limits<int32_t>::max();
    const int64_t rowsMax = kMaxBytes / MDibHeight(dib);  // MDibIsExist: height >= 1
    return MDibRowStride(MDibWidth(dib), MDibBitCount(dib)) <= rowsMax &&
           MDibMaskStride(MDibWidth(dib)) <= rowsMax;
}

void SetOpacityRows(unsigned char opacity) {
    g_lpOpacityRow = MGetAlphaTable(opacity);
    g_lpInverseRow = MGetAlphaTable(static_cast<unsigned char>(255 - opacity));
}

}  // namespace

int MBeginBatchDraw(M_DIB* dib) {
    return MBeginBatchDraw(dib, 255);
}

int MBeginBatchDraw(M_DIB* dib, unsigned char opacity) {
    // The existence test must come first, since IsAddressable divides by the height.
    if (MDibIsExist(dib) == 0 || !IsAddressable(dib)) {
        return 0;
    }
    g_lpBits = dib->lpBits;
    g_lpMask = dib->lpMask;
    g_width = MDibWidth(dib);
    g_height = MDibHeight(dib);
    g_biBitCount = MDibBitCount(dib);
    g_height_minus_one = g_height - 1;
    // The globals above are already overwritten by now, so a previous target cannot be kept and
    // the batch is ended.
    if (g_biBitCount != 16 && g_biBitCount != 24) {
        MEndBatchDraw();
        return 0;
    }
    BatchInstallWriters(g_biBitCount, opacity != 255);
    SetOpacityRows(opacity);
    g_byte_line = static_cast<int32_t>(MDibRowStride(g_width, g_biBitCount));
    g_mask_line = static_cast<int32_t>(MDibMaskStride(g_width));
    g_left = 0;
    g_top = 0;
    g_right = g_width;
    g_bottom = g_height;
    // Every begin resets the clip rectangle to the whole surface, so a caller's own rectangle must
    // be set afterwards.
    g_valid_rect = tagRECT{0, 0, g_width, g_height};
    g_batch_draw_dib = dib;
    g_begin_batch_draw = opacity != 0 ? 1 : 0;
    g_batch_target_set = 1;
    return 1;
}

// Only the surface pointer and the two flags are cleared; addresses and sizes keep their last
// values.
void MEndBatchDraw() {
    g_batch_draw_dib = nullptr;
    g_begin_batch_draw = 0;
    g_batch_target_set = 0;
}

int MSetBatchDrawOpacity(unsigned char opacity) {
    if (g_batch_target_set == 0) {
        return 0;
    }
    // The writers and opacity rows stay as they were; a later non-zero opacity sets both again.
    if (opacity == 0) {
        g_begin_batch_draw = 0;
        return 1;
    }
    g_begin_batch_draw = 1;
    BatchInstallWriters(g_biBitCount, opacity != 255);
    SetOpacityRows(opacity);
    return 1;
}

void MSetBatchDrawValidRect(tagRECT* newRect, tagRECT* oldRect) {
    // With one pointer for both, the steps below would overwrite the new rectangle with the old
    // one before reading it.
    if (newRect != nullptr && newRect == oldRect) {
        const tagRECT previous = g_valid_rect;
        g_valid_rect = *newRect;
        *oldRect = previous;
        return;
    }
    if (oldRect != nullptr) {
        *oldRect = g_valid_rect;
    }
    if (newRect != nullptr) {
        g_valid_rect = *newRect;
    }
}

void MResetMask(M_DIB* dib) {
    if (dib == nullptr || dib->lpMask == nullptr || MDibWidth(dib) < 1 || MDibHeight(dib) < 1) {
        return;
    }
    std::memset(dib->lpMask, 0, static_cast<size_t>(MDibMaskStride(MDibWidth(dib)) * MDibHeight(dib)));
}
