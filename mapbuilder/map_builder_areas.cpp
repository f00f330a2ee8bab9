#include "mapbuilder/map_builder_areas.h"

#include "mapbuilder/map_builder_bytes.h"

namespace fixtures {
namespace map_build {
namespace {

constexpr uint32_t kFileTag = 0xAABBCC00;
constexpr uint32_t kSectionTags[3] = {0xAABBCC00, 0xAABBCC01, 0xAABBCC02};
constexpr uint32_t kLayersEndTag = 0xDDCCBBAA;
constexpr uint32_t kAreaTag = 0xAAFFFFBB;
constexpr uint32_t kAreaEndTag = 0xBBFFFFAA;

void WriteLayerSection(ByteWriter& out, uint32_t tag, const std::vector<MapLayer>& layers,
                       const std::vector<uint32_t>& counts, NameTableWriter& names) {
    out.U32(tag);
    out.U32(static_cast<uint32_t>(layers.size()));
    for (std::size_t i = 0; i < layers.size(); ++i) {
        out.U32(counts[i]);
        out.U32(layers[i].multiplier);
        out.U32(layers[i].flags);
        out.U32(names.Add(layers[i].name));
    }
}

void WritePlace(ByteWriter& out, const std::string& name, const tagPOINT& position, uint32_t last,
                NameTableWriter& names) {
    out.U32(names.Add(name));
    out.I32(position.x);
    out.I32(position.y);
    out.U32(last);
}

}  // namespace

std::string LayersAndAreasFile(const MapScene& scene, const LayerCounts& counts, NameTableWriter& areaNames) {
    std::string file;
    ByteWriter out(file);
    out.U32(kFileTag);
    WriteLayerSection(out, kSectionTags[0], scene.poiLayers, counts.poi, areaNames);
    WriteLayerSection(out, kSectionTags[1], scene.lineLayers, counts.line, areaNames);
    WriteLayerSection(out, kSectionTags[2], scene.polygonLayers, counts.polygon, areaNames);
    out.U32(kLayersEndTag);

    out.U32(kAreaTag);
    out.U32(static_cast<uint32_t>(scene.cities.size()));
    for (const MapCity& city : scene.cities) {
        WritePlace(out, city.name, city.position, static_cast<uint32_t>(city.towns.size()), areaNames);
        for (const MapTown& town : city.towns) {
            WritePlace(out, town.name, town.position, town.value, areaNames);
        }
    }
    out.U32(kAreaEndTag);
    return file;
}

}  // namespace map_build
}  // namespace fixtures
