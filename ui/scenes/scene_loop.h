#pragma once
// The per-frame entry of the scene tree: walks the top-level scenes from head to tail, deletes
// the destroyed ones (after releasing their resources) and runs the frame walk of every other
// scene that is visible and whose device is created. The results of the walks are not used.
void SceneLoop();
