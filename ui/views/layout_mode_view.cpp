#include "ui/views/layout_mode_view.h"

#include "drawing/batch_draw.h"
#include "host/host_bridge.h"
#include "raster/icon_select.h"
#include "raster/icon_state.h"

namespace {

// The icon brightness that darkens what lies behind a dimmed dialog.
constexpr int kDimBrightness = -160;

}  // namespace

void CUILayoutModeView::ServiceNote() {
    ReleaseRes();
    InitRes();
}

int CUILayoutModeView::DoMouseLDownFunctionBeep(CUIBase*, unsigned char beep) {
    if (beep == 1) {
        Ext_ButtonVibrate();
    }
    return 0;
}

int CUILayoutModeDialog::BeginRender() {
    const int result = CUIView::BeginRender();
    if (m_bDimBackground) {
        DimBackBuffer();
    }
    return result;
}

void CUILayoutModeDialog::DimBackBuffer() {
    M_DIB* back = GetBackBuffer();
    if (!back || !back->lpbi || !back->lpBits) {
        return;
    }
    // The back buffer is blitted onto itself through a record linked over its header and pixels
    // (without its mask), at the dimming brightness.
    M_DIB self;
    MDibInit(&self);
    MDibLinkEx(&self, back->lpbi, back->lpBits, nullptr);
    self.alpha = 255;
    const int previous = MDibIconSetBrightness(kDimBrightness);
    if (MBeginBatchDraw(back)) {
        if (MDibBeginIcon(&self)) {
            MDibBitBlt(0, 0, 0, 0, MDibWidth(back), MDibHeight(back));
            MDibEndIcon();
        }
        MEndBatchDraw();
    }
    MDibIconSetBrightness(previous);
    MDibDelink(&self);
}
