#include "mapbuilder/map_builder.h"

#include <algorithm>
#include <filesystem>

#include "mapbuilder/map_builder_areas.h"
#include "mapbuilder/map_builder_bytes.h"
#include "mapbuilder/map_builder_elements.h"
#include "mapbuilder/map_builder_header.h"
#include "mapbuilder/map_builder_names.h"
#include "mapbuilder/map_builder_rtree.h"
#include "mapbuilder/map_builder_topology.h"
#include "mapbuilder/map_file_writer.h"

namespace fixtures {
namespace {

using map_build::Box;

// The header's default initial map centre, where the map opens when nothing was saved: the road
// point nearest the middle road point on each axis, so that the map opens on a road where the
// roads are densest (a town, not the empty middle of their box: mountains, a lake). An extract's
// areas come whole and may reach far beyond its roads (a river's banks into the next country), so
// they count only on a map without roads, with the points of interest.
tagPOINT SceneCentre(const MapScene& scene) {
    std::vector<tagPOINT> points;
    for (const MapRoad& r : scene.roads) {
        points.insert(points.end(), r.points.begin(), r.points.end());
    }
    if (points.empty()) {
        for (const MapPoi& p : scene.pois) {
            points.push_back(p.position);
        }
        for (const MapPolygon& g : scene.polygons) {
            points.insert(points.end(), g.points.begin(), g.points.end());
        }
    }
    if (points.empty()) {
        return {};
    }
    auto middle = [&](int32_t tagPOINT::*axis) {
        std::vector<int32_t> values;
        for (const tagPOINT& p : points) {
            values.push_back(p.*axis);
        }
        auto at = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), at, values.end());
        return int64_t{*at};
    };
    const int64_t x = middle(&tagPOINT::x);
    const int64_t y = middle(&tagPOINT::y);
    auto squaredDistance = [&](const tagPOINT& p) { return (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y); };
    return *std::min_element(points.begin(), points.end(), [&](const tagPOINT& a, const tagPOINT& b) {
        return squaredDistance(a) < squaredDistance(b);
    });
}

std::string HeaderFile(const MapScene& scene, const MapKeySet& keys) {
    const uint32_t lastLineLayer =
        scene.lineLayers.empty() ? 0 : static_cast<uint32_t>(scene.lineLayers.size() - 1);
    return EncryptMapHeader(PlainMapHeader(scene.header, lastLineLayer, SceneCentre(scene)), keys.key.data(),
                            keys.chain.data());
}

}  // namespace

BuiltMap BuildMap(const MapScene& scene, const MapKeySet& keys) {
    BuiltMap built;
    MapFiles& files = built.files;
    map_build::NameTableWriter poiNames;
    map_build::NameTableWriter lineNames;
    map_build::NameTableWriter polygonNames;
    map_build::NameTableWriter areaNames;

    map_build::CategoryFiles pois = map_build::BuildPoiFiles(scene, poiNames);
    map_build::CategoryFiles lines = map_build::BuildLineFiles(scene, lineNames);
    map_build::CategoryFiles polygons = map_build::BuildPolygonFiles(scene, polygonNames);
    const map_build::LayerCounts counts{pois.layerCounts, lines.layerCounts, polygons.layerCounts};

    files["SSC.hdr"] = HeaderFile(scene, keys);
    files["SSC.sbs"] = map_build::LayersAndAreasFile(scene, counts, areaNames);
    files["SSC.rtb"] = map_build::TopologyFile(scene, lines.ids, built.layout);
    files["SSC.nti"] = poiNames.Bytes();
    files["SSC.ntl"] = lineNames.Bytes();
    files["SSC.ntg"] = polygonNames.Bytes();
    files["SSC.nts"] = areaNames.Bytes();
    files["SSC.xtr"] = std::move(lines.extraData);
    files["SSC.ptl"] = std::move(lines.pointPool);
    files["SSC.ptg"] = std::move(polygons.pointPool);
    files["SSC.sph"] = std::move(pois.headers);
    files["SSC.spi"] = std::move(pois.spatialIndex);
    files["SSC.slh"] = std::move(lines.headers);
    files["SSC.sli"] = std::move(lines.spatialIndex);
    files["SSC.sgh"] = std::move(polygons.headers);
    files["SSC.sgi"] = std::move(polygons.spatialIndex);
    files["SSC.idp"] = std::move(pois.idIndex);
    files["SSC.idl"] = std::move(lines.idIndex);
    files["SSC.idg"] = std::move(polygons.idIndex);
    built.layout.poiIds = pois.ids;
    built.layout.roadIds = lines.ids;
    built.layout.polygonIds = polygons.ids;
    return built;
}

void WriteMapFiles(const MapFiles& files, const std::string& folder, const std::string& prefix) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw MapFileError(folder, error.message());
    }
    for (const auto& [name, bytes] : files) {
        WriteMapFile(folder + "/" + prefix + name, bytes);
    }
}

MapLayout WriteMapFolder(const MapScene& scene, const std::string& folder, const MapKeySet& keys,
                         const MapWriteOptions& options) {
    BuiltMap built = BuildMap(scene, keys);
    WriteMapFiles(built.files, folder, options.prefix);
    return built.layout;
}

}  // namespace fixtures
