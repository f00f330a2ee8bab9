#pragma once
// Writes the key file of a map the builder writes: the key set its header is encrypted with, as
// the three lines of 32 hexadecimal digits the library reads at start-up (the map key, the second
// key, the chain block). The file is readable by its owner only; it is staged beside its place
// and then renamed there, so it is either the old file or the whole new one.
#include <string>

#include "mapbuilder/map_key_set.h"

namespace fixtures {

// Where the key file of path waits until it takes path's place: path + ".new".
std::string StagedKeyFilePath(const std::string& path);
// Writes the key file at its staged path, made afresh (a staged file left by an earlier run may
// be readable by others or a link elsewhere: it is removed first).
void StageMapKeyFile(const std::string& path, const MapKeySet& keys);
// Moves the staged key file into path's place; when it cannot, the staged file stays.
void PlaceStagedKeyFile(const std::string& path);
// Stages the key file and moves it into place; when it cannot, no staged file stays.
void WriteMapKeyFile(const std::string& path, const MapKeySet& keys);

// Each throws MapFileError (mapbuilder/map_file_writer.h) when the file cannot be written.

}  // namespace fixtures
