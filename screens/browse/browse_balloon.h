#pragma once
// The frame of a browse screen with a target balloon: the view's own render (its buttons), then
// the balloon resolved and drawn over them in one batch on the screen's back buffer.
class CMapTargetInfo;
class CShareGDIRes;
class CUIView;

// Answers 0, as a screen's Render does.
int RenderWithBalloon(CUIView& screen, CMapTargetInfo& balloon, CShareGDIRes* fonts);
