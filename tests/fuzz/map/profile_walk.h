#pragma once
// What the map view does with a style profile it read: the zoom control steps through every scale
// of its table, builds the layer settings of each and asks the auto-zoom tables, so that every
// field read from the file is used the way the painters use it.
#include "mapengine/style/map_profile.h"
#include "mapengine/style/zoom_ctrl.h"

namespace fuzz {

inline void WalkEveryScale(MM6_PROFILE_SCALEOBJECT& profile) {
    CZoomCtrl zoom;
    zoom.SetScreenSize(800, 480);
    zoom.SetValidRect(nullptr);
    zoom.SetProfile(&profile);
    for (int index = 0; index < static_cast<int>(CZoomCtrl::kMaxScaleNum); ++index) {
        zoom.SetScaleIndex(index);
        zoom.UpdateScaleV4();
        zoom.GetScaleRuleWidth(-1);
        zoom.GetMapWidthByPixel(100);
        zoom.GetScaleIndex(zoom.GetScale(index));
    }
    for (unsigned char kind = 0; kind < 3; ++kind) {
        for (int value : {0, 30, 120, 2000, 0x7FFFFFFF}) {
            zoom.GetProfileAutoZoomScale(kind, value);
        }
    }
    // Zoom reports every step it takes, even one that an unsorted table leaves on the same scale,
    // so the walk down to the first scale is bounded by the table's length.
    zoom.SetScaleByRect(5000, 3000);
    for (unsigned int step = 0; step < CZoomCtrl::kMaxScaleNum && zoom.Zoom(-1); ++step) {
    }
    zoom.GetColorPalette();
    zoom.SetProfile(nullptr);
}

}  // namespace fuzz
