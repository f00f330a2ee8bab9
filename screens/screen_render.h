#pragma once
// The end of a screen's frame that every plain screen shares: its view's own render, then an
// empty batch draw on its back buffer, so that the batch-draw target is the screen's own when
// its frame ends.
class CUIView;

// Answers 0, as a screen's Render does.
int RenderScreenView(CUIView& screen);
