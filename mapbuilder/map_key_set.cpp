#include "mapbuilder/map_key_set.h"

#include <sys/random.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>

namespace fixtures {
namespace {

// Fills the bytes from the kernel's random source, waiting until it is seeded.
void FillRandom(uint8_t* bytes, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got = ::getrandom(bytes + filled, size - filled, 0);
        if (got >= 0) {
            filled += static_cast<std::size_t>(got);
        } else if (errno != EINTR) {
            throw std::runtime_error(std::string("no random source for the map keys: ") +
                                     std::strerror(errno));
        }
    }
}

}  // namespace

MapKeySet FreshMapKeySet() {
    MapKeySet keys{};
    for (std::array<uint8_t, 16>* value : {&keys.key, &keys.secondKey, &keys.chain}) {
        FillRandom(value->data(), value->size());
    }
    return keys;
}

}  // namespace fixtures
