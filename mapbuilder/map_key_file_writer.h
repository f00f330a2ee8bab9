#pragma once
// Writes the key file of a map the builder writes: the key set its header is encrypted with, as
// the three lines of 32 hexadecimal digits the library reads at start-up (the map key, the second
// key, the chain block). The file is readable by its owner only, written aside and renamed into
// place.
#include <string>

#include "mapbuilder/map_key_set.h"

namespace fixtures {

// Throws std::runtime_error when the file cannot be written.
void WriteMapKeyFile(const std::string& path, const MapKeySet& keys);

}  // namespace fixtures
