#pragma once
// Writing a stored file so that a failure never leaves it half-written.
#include <string>
#include <vector>

// Writes bytes to a temporary file beside path, flushes it to the disk and renames it over path,
// so path is either the old file or the whole new one. False (the temporary removed) on any failure.
bool ReplaceWholeFile(const std::string& path, const std::vector<unsigned char>& bytes);
