#pragma once
// Whether the navigation view shows the junction picture alone: the panel holds a junction
// picture and the configuration's junction view is set to "picture only" (option byte 563 = 2).
// The map's buttons and status icons then step aside.
class CMapPaintLink;

bool IsJunctionPictureOnly(const CMapPaintLink& link);
