#pragma once
// The scene class of the map scene for the scene factory.
class CSceneBase;

// A new map scene (3001) under the parent, linked into its children.
CSceneBase* MakeMapAtlasScene(CSceneBase* parent, int id);
// Registers the maker with the scene factory; 1 when the id took it.
int RegisterMapAtlasScenes();
