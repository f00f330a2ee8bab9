#pragma once
// A UTF-8 path or text as zero-terminated UTF-16 units, as the library's file functions take it.
#include <string>
#include <vector>

namespace mapstyle {

// Characters outside the basic plane become surrogate pairs; a byte that starts no valid
// character becomes U+FFFD, so that a bad path fails to open rather than naming another file.
std::vector<unsigned short> Utf16Units(const std::string& utf8);

}  // namespace mapstyle
