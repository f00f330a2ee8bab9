/*
 * Draws the view through the qualified, non-virtual Render, then the balloon inside a batch that
 * is ended only when it was begun.
 */
#include "screens/browse/browse_balloon.h"

#include "drawing/batch_draw.h"
#include "ui/screenkit/map_target_info.h"
#include "ui/views/ui_view.h"

int RenderWithBalloon(CUIView& screen, CMapTargetInfo& balloon, CShareGDIRes* fonts) {
    screen.CUIView::Render();
    if (M_DIB* back = screen.GetBackBuffer(); back && MBeginBatchDraw(back)) {
        balloon.GetTargetInfo();
        balloon.DrawTargetInfo(fonts);
        MEndBatchDraw();
    }
    return 0;
}
