// The road pass: every road line of the view in its class's width and colours. In the tilted view
// a road that goes below the ground is drawn at once, darkened; a raised road waits in the
// elevated-road batch, which the frame draws after the map so that it covers what lies below.
#include "mapengine/style/zoom_ctrl.h"
#include "mapengine/view/map_view_elements.h"
#include "mapview/painters/map_paint_atlas.h"
#include "mapview/painters/map_view_state.h"

namespace {

// Half of each colour channel. (Shifting the whole colour word would move the low bit of green
// and blue into the top bit of the channel below it.)
uint32_t Darkened(uint32_t colour) {
    return (colour >> 1) & 0x7F7F7Fu;
}

}  // namespace

void CMapPaintAtlas::GisDrawAALine_2D() {
    const SMapViewElements* elements = ViewElements();
    if (elements == nullptr || elements->lines == nullptr || m_pZoomCtrl == nullptr) {
        return;
    }
    const MM6_PROFILE_COLOR_PALETTE* palette = m_pZoomCtrl->GetColorPalette();
    if (palette == nullptr) {
        return;
    }
    const bool tilted = g_mapViewState.m_n3DView != 0;
    for (uint32_t i = elements->lineCount; i-- > 0;) {
        SLine* line = &elements->lines[i];
        if (!IsDrawableRoad(line)) {
            continue;
        }
        const unsigned roadClass = LineClass(*line);
        const int width = m_pZoomCtrl->m_ScaleSet.LineSet[roadClass].Width;
        const uint32_t fill = palette->LineRGBInner[roadClass];
        const uint32_t border = palette->LineRGB[roadClass];
        const int startLevel = LineStartLevel(*line);
        const int endLevel = LineEndLevel(*line);
        if (tilted && (startLevel < 0 || endLevel < 0)) {
            RenderElevator(line, width, Darkened(fill), Darkened(border));
        } else if (tilted && (startLevel != 0 || endLevel != 0)) {
            InsertBatchElevator(line, width, fill, border, 0);
        } else {
            GisDrawFlatLine(line, width, fill, border);
        }
    }
}
