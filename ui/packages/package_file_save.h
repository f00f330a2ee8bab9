#pragma once
// Saving a package or array file in place of the one at a path without ever leaving a half-written
// file there: the writer writes a temporary file beside it, which replaces the file only when every
// write passed.
#include <functional>

class CGFile;

// Runs write on a new temporary file beside path and, when it answers 1 and the file closes
// cleanly, puts that file's bytes in path's place (a file there before is replaced whole). The
// temporary is removed in every case. 1 on success; on failure the file at path is as it was.
int SaveFileThroughTemporary(const unsigned short* path, const std::function<int(CGFile*)>& write);
