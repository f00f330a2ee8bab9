#pragma once
// The map panning keys of the remote-key tools: Enter re-focuses the current focus record and
// asks the view to act on the map (flag 1); the arrow and panning keys move the map by one step
// in their direction, the last four by a fixed short step.
class CUIView;

// Calls the view's DoBrowserMapCallback for a panning key; other keys do nothing.
void PanMapByKey(CUIView* view, unsigned int key, int step);
