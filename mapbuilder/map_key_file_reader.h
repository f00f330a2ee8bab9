#pragma once
// Reads a given key set for the map builder from a key file as WriteMapKeyFile writes it and the
// library reads it: three lines of 32 hexadecimal digits (the map key, the second key, the chain
// block); lines that are empty or start with '#' are skipped, blanks around the digits allowed.
#include <optional>
#include <string>

#include "mapbuilder/map_key_set.h"

namespace fixtures {

// The key set of a key file's text; none when it is not exactly three well-formed lines.
std::optional<MapKeySet> ParseMapKeyText(const std::string& text);

// The key set of the file. Throws std::runtime_error "cannot read the map keys from PATH..." when
// the file cannot be read or is not a key file.
MapKeySet ReadMapKeyFile(const std::string& path);

}  // namespace fixtures
