#pragma once
// The drawer services of the screens: their drawers' menus are dragging menus, and their slides
// run as the application core's scene-move effects.
class CDrawerServices;

CDrawerServices& ScreenDrawerServices();
