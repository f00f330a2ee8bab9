#include "tools/travelbook/sights.h"

#include <map>
#include <string>

#include "databuilder/utf16_text.h"
#include "foundation/geodesic.h"
#include "mapbuilder/osm_tag_rules.h"

namespace travelbook {

namespace {

namespace osm = fixtures::osm;

// The tourism values a travel guide lists and their Chinese words.
const std::map<std::string, std::string>& SightKinds() {
    static const std::map<std::string, std::string> kinds = {
        {"attraction", "景点"}, {"museum", "博物馆"}, {"castle", "城堡"}, {"viewpoint", "观景点"}};
    return kinds;
}

// The UTF-16 units of a tag's text; the text up to a damaged byte when it is not whole UTF-8.
std::u16string Units(const std::string& utf8) {
    std::u16string out;
    databuilder::Utf16FromUtf8(utf8, &out);
    return out;
}

// The name of the map's nearest place to the point: one of the city's towns or the city itself.
std::string NearestPlace(const fixtures::MapCity& city, const tagPOINT& at) {
    std::string nearest = city.name;
    float best = DistLoLa_WGS84_Haversine(at, city.position);
    for (const fixtures::MapTown& town : city.towns) {
        const float distance = DistLoLa_WGS84_Haversine(at, town.position);
        if (distance < best) {
            best = distance;
            nearest = town.name;
        }
    }
    return nearest;
}

std::string AddressOf(const osm::Tags& tags, const std::string& place) {
    const std::string street = osm::TagValue(tags, "addr:street");
    if (street.empty()) {
        return place;
    }
    const std::string number = osm::TagValue(tags, "addr:housenumber");
    return number.empty() ? street : street + " " + number;
}

// "位于<place>的<kind>。", then the height and the opening hours when the tags give them.
std::string DescriptionOf(const osm::Tags& tags, const std::string& kind, const std::string& place) {
    std::string text = "位于" + place + "的" + kind + "。";
    if (const std::string ele = osm::TagValue(tags, "ele"); !ele.empty()) {
        text += "海拔" + ele + "米。";
    }
    if (const std::string hours = osm::TagValue(tags, "opening_hours"); !hours.empty()) {
        text += "\n开放时间：" + hours + "。";
    }
    if (const std::string website = osm::TagValue(tags, "website"); !website.empty()) {
        text += "\n网址：" + website;
    }
    return text;
}

}  // namespace

fixtures::TravelBookEntry ColumnNames() {
    fixtures::TravelBookEntry names;
    names.scenery = u"景点名称";
    names.city = u"城市";
    names.address = u"地址";
    names.telephone = u"电话";
    return names;
}

std::vector<Sight> SightsOf(const osm::Extract& extract, const fixtures::MapCity& city) {
    std::vector<Sight> sights;
    for (const osm::TaggedNode& node : extract.taggedNodes) {
        const auto kind = SightKinds().find(osm::TagValue(node.tags, "tourism"));
        const std::string name = osm::NameOf(node.tags);
        if (kind == SightKinds().end() || name.empty()) {
            continue;
        }
        const std::string place = NearestPlace(city, node.position);
        Sight sight;
        sight.entry.number = static_cast<int>(sights.size() + 1);
        sight.entry.scenery = Units(name);
        sight.entry.city = Units(city.name);
        sight.entry.x = node.position.x;
        sight.entry.y = node.position.y;
        sight.entry.address = Units(AddressOf(node.tags, place));
        sight.entry.telephone = Units(osm::TagValue(node.tags, "phone"));
        sight.description = Units(DescriptionOf(node.tags, kind->second, place));
        sights.push_back(std::move(sight));
    }
    return sights;
}

}  // namespace travelbook
