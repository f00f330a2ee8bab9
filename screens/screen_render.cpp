/*
 * Names CUIView::Render explicitly, so that a screen's own Render can call this function without
 * recursion.
 */
#include "screens/screen_render.h"

#include "drawing/batch_draw.h"
#include "ui/views/ui_view.h"

int RenderScreenView(CUIView& screen) {
    screen.CUIView::Render();
    if (M_DIB* back = screen.GetBackBuffer(); back && MBeginBatchDraw(back)) {
        MEndBatchDraw();
    }
    return 0;
}
