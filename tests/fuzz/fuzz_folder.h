#pragma once
// The temporary folder of a fuzz target whose reader checks the file's own name or opens a whole
// folder: made on first use, removed with everything in it at exit.
#include <string>
#include <vector>

#include "tests/fixtures/scratch_dir.h"

namespace fuzz {

inline const fixtures::ScratchDir& Folder() {
    static const fixtures::ScratchDir folder;
    return folder;
}

// The path as UTF-16 units with a terminator (the temporary folder's path is ASCII).
inline std::vector<unsigned short> Utf16Path(const std::string& path) {
    std::vector<unsigned short> units(path.begin(), path.end());
    units.push_back(0);
    return units;
}

}  // namespace fuzz
