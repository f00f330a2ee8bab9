#pragma once
// The message of a file that could not be written: the file the user named and the reason the
// system gave, e.g. "cannot write Maps/Standard.mb6: No space left on device".
#include <cerrno>
#include <cstring>
#include <string>

namespace mapstyle {

// Reads errno, which the caller clears before the write it reports.
inline std::string CannotWrite(const std::string& path) {
    const int error = errno;
    return "cannot write " + path + ": " + (error != 0 ? std::strerror(error) : "the path does not fit");
}

}  // namespace mapstyle
