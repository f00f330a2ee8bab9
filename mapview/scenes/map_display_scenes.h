#pragma once
// The scene classes of the map display, registered with the scene factory as the library loads:
// the map scene, the map preview scenes, the vehicle and other navigation scenes and the navigation panel.

// Registers every scene class of the map display; 1 when every id took its maker.
int InstallMapDisplayScenes();
