#pragma once
// The keys a map is encrypted with: the map key and the initial chain block (CBC initialisation
// vector) its header is encrypted under, and the second key the library is handed with them. A
// map gets a fresh set from the system's random source unless it is given one; the set reaches
// the library only through the key file written beside the map.
#include <array>
#include <cstdint>

namespace fixtures {

struct MapKeySet {
    std::array<uint8_t, 16> key;
    std::array<uint8_t, 16> secondKey;
    std::array<uint8_t, 16> chain;
};

// A key set drawn from the system's random source (getrandom). Throws std::runtime_error when the
// source cannot give the bytes: a map is never encrypted with weaker keys.
MapKeySet FreshMapKeySet();

}  // namespace fixtures
