#pragma once
// The keyboards draw a pressed key larger than its neighbours, so a pressed key moves to the end
// of its group's drawing list, where it is drawn last and lies on top. Scroll bars and pictures
// (object types 7, 8 and 9) keep their place.
#include "foundation/geometry_types.h"

class CUIBase;
class CUIView;

// Moves the object of the view to the end of the group that holds it; nothing for a null object,
// an object of type 7, 8 or 9 or one the view does not hold.
void RaiseToTop(CUIView& view, CUIBase* object);
// The object of the view under a point of the scene (not a plain picture), or null.
CUIBase* ObjectUnderPoint(CUIView& view, tagPOINT point);
