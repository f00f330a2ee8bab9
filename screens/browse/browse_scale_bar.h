#pragma once
// The scale bar of the search-result browse screens: a scroll bar object among their UI objects
// stands up, one step a page, over the zoom control's scale levels.
class CUIBase;

// A scroll bar gets a vertical direction, a page of 1, the range 0 .. levels - 1 and the position
// at the level count (kept within the range by the bar); other objects are left alone.
void SetUpScaleBar(CUIBase* object);
