#pragma once
// Writers of a map's turn restriction files ("SSC.trtb", "SSC.tri") and province table
// ("SSC.rpb"), as extra files of a map folder. Written from the stored formats alone, sharing no
// code with the readers. The files come back as MapFiles, so that the tests' breakage
// (BreakMapFiles in tests/fixtures/map_breakage.h) can damage them for the refusal tests.
#include <cstdint>
#include <string>
#include <vector>

#include "mapbuilder/map_builder.h"

namespace fixtures {

// Road ids in driving order, the last being the road entered; 1 to 5 roads.
using RestrictedRoads = std::vector<uint32_t>;

// One line of the province table: for the pair (a, b), digit j of allowed permits province j
// unless it is '0'. Any text may be given, to write malformed lines.
struct ProvincePermission {
    unsigned int a = 0;
    unsigned int b = 0;
    std::string allowed;
};

struct RestrictionScene {
    std::vector<RestrictedRoads> turns;         // none: no restriction files
    std::vector<ProvincePermission> provinces;  // none: no province table
};

// Offsets of the stored restriction files, for patches.
constexpr std::size_t kTurnRecordsStart = 8;  // first record in SSC.trtb
constexpr std::size_t kTurnRecordBytes = 24;
constexpr std::size_t kTurnIndexStart = 16;  // first offset in SSC.tri

// The files of the scene by name without prefix. Records are stored sorted by their last road
// (sequences with the same last road in the given order); the index covers the lowest to the
// highest last road. Throws std::invalid_argument for a sequence of no or more than 5 roads.
MapFiles BuildRestrictionFiles(const RestrictionScene& scene);

// Builds the files and writes them into folder (created when missing); std::runtime_error on
// failure.
void WriteRestrictionFiles(const RestrictionScene& scene, const std::string& folder,
                           const std::string& prefix = "");

}  // namespace fixtures
