// Writers of the turn restriction and province table files of a map folder.
#include "mapbuilder/map_restrictions_writer.h"

#include <algorithm>
#include <stdexcept>

#include "mapbuilder/map_builder_bytes.h"

namespace fixtures {

namespace {

constexpr uint32_t kRestrictionMagic = 0x99887766;
constexpr uint32_t kNoRecord = 0xFFFFFFFF;
constexpr std::size_t kMaxRoads = 5;

void CheckSequence(const RestrictedRoads& roads) {
    if (roads.empty() || roads.size() > kMaxRoads) {
        throw std::invalid_argument("a restricted sequence holds 1 to 5 roads, not " +
                                    std::to_string(roads.size()));
    }
}

std::string RecordsFile(const std::vector<RestrictedRoads>& sorted) {
    std::string bytes;
    map_build::ByteWriter out(bytes);
    out.U32(kRestrictionMagic);
    out.U32(static_cast<uint32_t>(sorted.size()));
    for (const RestrictedRoads& roads : sorted) {
        out.U32(static_cast<uint32_t>(roads.size()));
        for (std::size_t i = 0; i < kMaxRoads; ++i) {
            out.U32(i < roads.size() ? roads[i] : 0);
        }
    }
    return bytes;
}

std::string IndexFile(const std::vector<RestrictedRoads>& sorted) {
    const uint32_t low = sorted.front().back();
    const uint32_t high = sorted.back().back();
    std::vector<uint32_t> offsets(std::size_t{high} - low + 1, kNoRecord);
    for (std::size_t i = sorted.size(); i-- > 0;) {
        offsets[sorted[i].back() - low] = map_build::Offset32(kTurnRecordsStart + kTurnRecordBytes * i);
    }
    std::string bytes;
    map_build::ByteWriter out(bytes);
    out.U32(kRestrictionMagic);
    out.U32(0);
    out.U32(low);
    out.U32(high);
    for (uint32_t offset : offsets) {
        out.U32(offset);
    }
    return bytes;
}

std::string ProvinceFile(const std::vector<ProvincePermission>& lines) {
    std::string text;
    for (const ProvincePermission& line : lines) {
        text += std::to_string(line.a) + "\t" + std::to_string(line.b) + "\t" + line.allowed + "\n";
    }
    return text;
}

}  // namespace

MapFiles BuildRestrictionFiles(const RestrictionScene& scene) {
    MapFiles files;
    if (!scene.turns.empty()) {
        std::for_each(scene.turns.begin(), scene.turns.end(), CheckSequence);
        std::vector<RestrictedRoads> sorted = scene.turns;
        std::stable_sort(
            sorted.begin(), sorted.end(),
            [](const RestrictedRoads& x, const RestrictedRoads& y) { return x.back() < y.back(); });
        files["SSC.trtb"] = RecordsFile(sorted);
        files["SSC.tri"] = IndexFile(sorted);
    }
    if (!scene.provinces.empty()) {
        files["SSC.rpb"] = ProvinceFile(scene.provinces);
    }
    return files;
}

void WriteRestrictionFiles(const RestrictionScene& scene, const std::string& folder,
                           const std::string& prefix) {
    WriteMapFiles(BuildRestrictionFiles(scene), folder, prefix);
}

}  // namespace fixtures
