#pragma once
// How a screen joins the application: the file of its class registers the class with the scene
// factory for its scene ids as the library loads (before the host opens any scene), so that the
// foreground jobs that open those ids get it. In the screen's .cpp:
//
//   namespace {
//   [[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIStartup>({SCENE_STARTUP});
//   }
//
// Every screen is made with (parent, scene id, 1), as the factory makes its scenes.
#include <initializer_list>

#include "app/core/scene_classes.h"

template <class Screen>
CSceneBase* MakeScreen(CSceneBase* parent, int id) {
    return new Screen(parent, id, 1);
}

// Registers Screen for every id; true when the factory has a slot for each of them.
template <class Screen>
bool RegisterScreenClass(std::initializer_list<int> ids) {
    bool all = true;
    for (int id : ids) {
        all = RegisterSceneClass(id, &MakeScreen<Screen>) == 1 && all;
    }
    return all;
}
