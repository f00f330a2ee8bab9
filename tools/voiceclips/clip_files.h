#pragma once
// Writing clip files so that a reader never sees half of one: each is written beside its place
// under a staging name and then renamed into it. Failures throw std::runtime_error with a one-line
// reason.
#include <string>

namespace voiceclips_tool {

// Makes the folder when it is missing.
void MakeFolder(const std::string& folder);
// Writes bytes as the file path.
void WriteClipBytes(const std::string& path, const std::string& bytes);
// Speaks text with the espeak-ng voice into the file path.
void WriteSpokenClip(const char* voice, const std::string& text, const std::string& path);

}  // namespace voiceclips_tool
