#pragma once
// The drawer services of the screens (ui/screenkit/drawer_services.h): every screen with a drawer
// hands ScreenDrawerServices() to its CDraggingUtility. A drawer's moves run as the application
// core's scene-move effects; its menu is a dragging menu view, made by the maker that the file of
// the dragging menu's class installs as the library loads. Until one is installed a drawer has no
// menu (it keeps its positions and shows nothing).
#include "ui/screenkit/drawer_services.h"

using DrawerMenuMaker = CDrawerMenu* (*)(CSceneBase* parent);

// The process's services, made on first use.
CDrawerServices& ScreenDrawerServices();
// Installs the maker of the drawers' menus (null removes it); the one before.
DrawerMenuMaker SetDrawerMenuMaker(DrawerMenuMaker maker);
