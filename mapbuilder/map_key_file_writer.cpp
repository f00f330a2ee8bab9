#include "mapbuilder/map_key_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "tests/fixtures/map_test_keys.h"

namespace fixtures {

namespace {

std::string HexLine(const unsigned char (&value)[16]) {
    static const char kDigits[] = "0123456789abcdef";
    std::string line;
    for (unsigned char byte : value) {
        line += kDigits[byte >> 4];
        line += kDigits[byte & 15];
    }
    return line + "\n";
}

[[noreturn]] void Fail(const std::string& path) {
    throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
}

}  // namespace

void WriteMapKeyFile(const std::string& path) {
    const std::string text = "# map key, second key, chain block of the test maps\n" + HexLine(kMapTestKey) +
                             HexLine(kMapTestSecondKey) + HexLine(kMapTestChain);
    const std::string aside = path + ".new";
    const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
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
