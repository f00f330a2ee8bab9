#include "mapbuilder/map_key_file_writer.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "foundation/file_faults.h"
#include "mapbuilder/map_file_writer.h"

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

}  // namespace

std::string StagedKeyFilePath(const std::string& path) {
    return path + ".new";
}

void StageMapKeyFile(const std::string& path, const MapKeySet& keys) {
    const std::string text = "# map key, second key, chain block of the map\n" + HexLine(keys.key) +
                             HexLine(keys.secondKey) + HexLine(keys.chain);
    const std::string staged = StagedKeyFilePath(path);
    MFileRemove(staged.c_str());
    try {
        WriteNewPrivateFile(staged, text);
    } catch (const MapFileError& e) {
        MFileRemove(staged.c_str());
        throw MapFileError(path, e.Reason());
    }
}

void PlaceStagedKeyFile(const std::string& path) {
    if (MFileRename(StagedKeyFilePath(path).c_str(), path.c_str()) != 0) {
        throw MapFileError(path, std::strerror(errno));
    }
}

void WriteMapKeyFile(const std::string& path, const MapKeySet& keys) {
    StageMapKeyFile(path, keys);
    try {
        PlaceStagedKeyFile(path);
    } catch (const MapFileError&) {
        MFileRemove(StagedKeyFilePath(path).c_str());
        throw;
    }
}

}  // namespace fixtures
