#pragma once
// SSC.hdr: the 6,144-byte map header, stored AES-128-CBC encrypted as one chain of 384 blocks
// that starts at byte 5632, runs to the end and wraps round to byte 0. Usable on its own by tests
// that need a header with particular bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "mapbuilder/map_builder.h"

namespace fixtures {

constexpr std::size_t kMapHeaderBytes = 6144;
constexpr std::size_t kMapHeaderChainStart = 5632;

// Plain header bytes with the fields at their offsets and zeros elsewhere. The defaults fill the
// fields the scene leaves unset. std::invalid_argument for more than 1,024 city codes.
std::string PlainMapHeader(const MapHeaderFields& fields, uint32_t defaultHighestRoadLayer,
                           const tagPOINT& defaultCentre);

// The stored form of a plain 6,144-byte header under the key and initial chain block (16 bytes
// each). std::invalid_argument for another size; std::runtime_error when the cipher fails.
std::string EncryptMapHeader(const std::string& plain, const unsigned char* key, const unsigned char* chain);

}  // namespace fixtures
