#pragma once
// While a pop-up dialog stands over a browse screen the map need not be drawn anew: the map scene
// stops rendering and the scenes over it (the preview, the zoom panel, the car) are hidden, so
// that only the frozen picture and the pop-up remain; when the pop-up ends everything comes back.
class CSceneBase;

// popup 1 when a pop-up opens over the browse screen, 0 when it ends: the map scene (3001), when
// visible, renders only without a pop-up; the preview (3002), the zoom panel (3028) and the car
// (3004), when open, are shown only without one; the browse screen renders only without one.
void ImprovePerformanceAsPopupDlg(CSceneBase* view, int popup);

// The end of a dialog over a browse screen: the map scene (when visible) and the screen render
// again.
void ResumeBrowseRendering(CSceneBase& screen);
