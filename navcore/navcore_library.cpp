// The shared library itself holds no code of its own: every subsystem is linked in whole
// from its static library. This translation unit gives the target a source to build from.
