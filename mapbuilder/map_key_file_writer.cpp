#include "mapbuilder/map_key_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace fixtures {

namespace {

std::string HexLine(const std::array<uint8_t, 16>& value) {
    static const char kDigits[] = "0123456789abcdef";
    std::string line;
    for (uint8_t byte : value) {
        line += kDigits[byte >> 4];
        line += kDigits[byte & 15];
    }
    return line + "\n";
}

[[noreturn]] void Fail(const std::string& path) {
    throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
}

}  // namespace

void WriteMapKeyFile(const std::string& path, const MapKeySet& keys) {
    const std::string text = "# map key, second key, chain block of the map\n" + HexLine(keys.key) +
                             HexLine(keys.secondKey) + HexLine(keys.chain);
    const std::string aside = path + ".new";
    // A file left there by an earlier run may be readable by others or a link elsewhere: the aside
    // file is always made afresh, for its owner only.
    std::remove(aside.c_str());
    const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        Fail(aside);
    }
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(aside.c_str(), path.c_str()) != 0) {
        const int error = errno;
        std::remove(aside.c_str());
        errno = error;
        Fail(path);
    }
}

}  // namespace fixtures
