/*
 * Darkens a scene's back buffer by blending a small tile of one colour over all of it, and offers
 * a frame start that does this right after the dialog's own.
 */
#include "screens/dialog_veil.h"

#include "drawing/batch_draw.h"
#include "raster/dib_fill.h"
#include "raster/icon_select.h"
#include "raster/icon_state.h"
#include "ui/scenes/scene_base.h"
#include "ui/views/layout_mode_view.h"

namespace {

// The deep blue of the screens' shadows, laid over at this opacity in tiles of this side.
constexpr unsigned kVeilColour = MRGB(10, 26, 51);
// Out of 255, 150 leaves about 105/255, or 41 percent, of what was there.
constexpr unsigned char kVeilOpacity = 150;
constexpr int kTileSide = 64;

}  // namespace

void VeilBackBuffer(CSceneBase& scene) {
    M_DIB* back = scene.GetBackBuffer();
    if (!MDibIsExist(back)) {
        return;
    }
    M_DIB tile;
    MDibInit(&tile);
    if (!MDibCreate(&tile, kTileSide, kTileSide, 16, 0)) {
        return;
    }
    MDibFillRect(&tile, 0, 0, kTileSide, kTileSide, kVeilColour);
    if (MBeginBatchDraw(back)) {
        if (MDibBeginIconOpacity(&tile, kVeilOpacity)) {
            // Tiles start at each multiple of 64 inside the buffer: a width of 100 takes x = 0 and
            // 64.
            for (int y = 0; y < MDibHeight(back); y += kTileSide) {
                for (int x = 0; x < MDibWidth(back); x += kTileSide) {
                    MDibBitBlt(x, y, 0, 0, kTileSide, kTileSide);
                }
            }
            MDibEndIcon();
        }
        MEndBatchDraw();
    }
    MDibRelease(&tile);
}

int BeginVeiledDialogRender(CUILayoutModeDialog& dialog) {
    // The qualified name bypasses virtual dispatch, so an override of BeginRender may call this
    // function without recursing.
    const int result = dialog.CUILayoutModeDialog::BeginRender();
    VeilBackBuffer(dialog);
    return result;
}
