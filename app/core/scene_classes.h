#pragma once
// The scene classes the scene factory makes by scene id. The map display, the find and browse
// screens and the menus and settings sit above the application core: each registers the makers
// of its scene classes when it starts. The plain containers 3166, 3167 and 3168 are built in.
class CSceneBase;

// Makes the scene of the class for the id under the parent (the scene joins the parent's
// children); null when it cannot be made.
using SceneMaker = CSceneBase* (*)(CSceneBase* parent, int id);

// Installs the maker of a scene id of the factory's table (null removes it). 1 when the id has a
// slot; 0 for any other id and for the built-in containers.
int RegisterSceneClass(int id, SceneMaker maker);
// A new scene of the class registered for the id, or a plain container for 3166 to 3168; null
// for an id outside the table and for an id nobody registered.
CSceneBase* MakeSceneOfClass(int id, CSceneBase* parent);
