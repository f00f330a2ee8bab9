/*
 * Turns a line-based text description into a MapScene, one record at a time. Each line is cut into
 * words, the first word picks a reader from a table, and the other words become the key=value
 * fields that reader consumes. Readers append to the scene or update it in place, so line order
 * matters, for instance for which city a town joins. Reading a field removes it, which is how the
 * check after each record finds keys that no reader asked for. A malformed record throws with its
 * line number, so no partial scene is returned.
 */
#include "mapbuilder/map_builder_scene_text.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fixtures {
namespace {

[[noreturn]] void Fail(int line, const std::string& message) {
    throw std::invalid_argument("line " + std::to_string(line) + ": " + message);
}

// Splits a line into blank-separated words, honouring double quotes; '#' outside quotes ends it.
std::vector<std::string> Words(const std::string& text, int line) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from the text of word, because "" is a word of its own although it adds no
    // characters.
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // The next character is taken literally whatever it is, so \n in quotes gives n and
            // not a line break.
            if (c == '\\' && i + 1 < text.size()) {
                word += text[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == '"') {
            // Quotes may open inside a word and do not split it: name="Ring Road" is the single
            // word name=Ring Road.
            quoted = inWord = true;
        } else if (c == '#') {
            // This also cuts inside a word: an unquoted name=A#1 is read as name=A.
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // A run of blanks adds no empty words, and '\r' counts as a blank so that CRLF files
            // read the same.
            if (inWord) {
                words.push_back(word);
            }
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) {
        Fail(line, "unterminated quote");
    }
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

// std::getline yields nothing for an empty text or after a trailing separator: "1,2," gives two
// parts. "1,,2" gives three, and ParseNumber refuses the empty middle one.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

// The key=value fields of one record; every field must be used once the record is read.
class Fields {
public:
    // words[0] is the record keyword, so fields start at 1. Only the first '=' separates, so a
    // value may contain others, and name= stores an empty value.
    Fields(const std::vector<std::string>& words, int line) : m_line(line) {
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::size_t equals = words[i].find('=');
            if (equals == std::string::npos || equals == 0) {
                Fail(line, "expected key=value, found \"" + words[i] + "\"");
            }
            // emplace leaves an existing entry alone and reports false, so a repeated key is an
            // error instead of one value silently winning.
            if (!m_values.emplace(words[i].substr(0, equals), words[i].substr(equals + 1)).second) {
                Fail(line, "field " + words[i].substr(0, equals) + " given twice");
            }
        }
    }

    bool Has(const std::string& key) const { return m_values.count(key) != 0; }

    // Take removes the field, so a second read of the same key gets the fallback.
    std::string Text(const std::string& key, const std::string& fallback = "") {
        return Has(key) ? Take(key) : fallback;
    }

    std::string RequiredText(const std::string& key) {
        Require(key);
        return Take(key);
    }

    // The fallback is returned without a range check; low and high limit only what the text gives.
    int64_t Number(const std::string& key, int64_t fallback, int64_t low, int64_t high) {
        return Has(key) ? ParseNumber(Take(key), low, high) : fallback;
    }

    int64_t RequiredNumber(const std::string& key, int64_t low, int64_t high) {
        Require(key);
        return ParseNumber(Take(key), low, high);
    }

    // An absent key and an empty value both give an empty list, so callers that need a fixed count
    // check the size.
    std::vector<int64_t> Numbers(const std::string& key, int64_t low, int64_t high) {
        std::vector<int64_t> numbers;
        for (const std::string& part : Split(Text(key), ',')) {
            numbers.push_back(ParseNumber(part, low, high));
        }
        return numbers;
    }

    tagPOINT RequiredPoint(const std::string& key) {
        Require(key);
        return ParsePoint(Take(key));
    }

    std::optional<tagPOINT> Point(const std::string& key) {
        return Has(key) ? std::optional<tagPOINT>(ParsePoint(Take(key))) : std::nullopt;
    }

    std::vector<tagPOINT> Points(const std::string& key) {
        std::vector<tagPOINT> points;
        for (const std::string& part : Split(Text(key), ';')) {
            points.push_back(ParsePoint(part));
        }
        return points;
    }

    // The key must be present, but its list may be empty.
    std::vector<tagPOINT> RequiredPoints(const std::string& key) {
        Require(key);
        return Points(key);
    }

    // Has to run after the reader, when m_values holds just what no read took. The map is ordered,
    // so the first leftover key in sort order is named.
    void ExpectAllUsed() const {
        if (!m_values.empty()) {
            Reject("unknown field " + m_values.begin()->first);
        }
    }

    [[noreturn]] void Reject(const std::string& message) const { Fail(m_line, message); }

private:
    void Require(const std::string& key) const {
        if (!Has(key)) {
            Reject("missing field " + key);
        }
    }

    // Callers check that the key exists first; operator[] would otherwise insert an empty value.
    std::string Take(const std::string& key) {
        std::string value = m_values[key];
        m_values.erase(key);
        return value;
    }

    int64_t ParseNumber(const std::string& text, int64_t low, int64_t high) const {
        char* end = nullptr;
        // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
        // reject a good number.
        errno = 0;
        const long long value = std::strtoll(text.c_str(), &end, 10);
        // end must reach the terminator, so 12x fails. Empty text needs its own test, because
        // there end is at the terminator from the start.
        if (text.empty() || *end != '\0' || errno == ERANGE || value < low || value > high) {
            Reject("bad number \"" + text + "\" (" + std::to_string(low) + " to " + std::to_string(high) +
                   ")");
        }
        return value;
    }

    tagPOINT ParsePoint(const std::string& text) const {
        const std::vector<std::string> xy = Split(text, ',');
        if (xy.size() != 2) {
            Reject("bad point \"" + text + "\" (expected X,Y)");
        }
        // Limiting both coordinates to the int32_t range first means the casts below lose nothing.
        const int64_t low = std::numeric_limits<int32_t>::min();
        const int64_t high = std::numeric_limits<int32_t>::max();
        return {static_cast<int32_t>(ParseNumber(xy[0], low, high)),
                static_cast<int32_t>(ParseNumber(xy[1], low, high))};
    }

    int m_line;
    std::map<std::string, std::string> m_values;
};

// Upper limits for the unsigned fields the numbers are cast to, so an oversized value is refused
// rather than cut.
constexpr int64_t kU8 = 0xFF;
constexpr int64_t kU16 = 0xFFFF;
constexpr int64_t kU32 = 0xFFFFFFFF;

MapLayer ReadLayer(Fields& f) {
    MapLayer layer;
    layer.name = f.RequiredText("name");
    layer.multiplier = static_cast<uint32_t>(f.Number("multiplier", 1, 0, kU32));
    layer.flags = static_cast<uint32_t>(f.Number("flags", 1, 0, kU32));
    return layer;
}

// An absent id becomes kAutoId; no number is assigned while reading.
uint32_t ReadId(Fields& f) {
    return static_cast<uint32_t>(f.Number("id", kAutoId, 0, kU32));
}

void ReadPlaceIndexes(Fields& f, uint16_t& city, uint16_t& town) {
    city = static_cast<uint16_t>(f.Number("city", 0, 0, kU16));
    town = static_cast<uint16_t>(f.Number("town", 0, 0, kU16));
}

MapRoadExtra ReadExtra(Fields& f) {
    // One range covers signed and unsigned 16-bit values, and the casts wrap: -1 in the third
    // place is stored as 65535, and 65535 in the seventh as -1.
    const std::vector<int64_t> v = f.Numbers("extra", -32768, kU16);
    if (v.size() != 10) {
        f.Reject("extra needs 10 values");
    }
    MapRoadExtra extra;
    extra.first = static_cast<uint16_t>(v[0]);
    extra.second = static_cast<uint16_t>(v[1]);
    // Places 2 to 5 fill values and 6 to 9 fill signedValues, so i = 3 takes v[5] and v[9].
    for (int i = 0; i < 4; ++i) {
        extra.values[i] = static_cast<uint16_t>(v[2 + i]);
        extra.signedValues[i] = static_cast<int16_t>(v[6 + i]);
    }
    return extra;
}

MapRoad ReadRoad(Fields& f) {
    MapRoad road;
    // Checked only for its 8-bit range and not against the line layers read so far, so a road may
    // come before its layer.
    road.layer = static_cast<uint8_t>(f.RequiredNumber("layer", 0, kU8));
    road.points = f.RequiredPoints("points");
    road.name = f.Text("name");
    road.secondName = f.Text("second");
    road.oneWay = static_cast<uint8_t>(f.Number("oneway", 0, 0, 7));
    // Has separates an absent field, which keeps the defaults of MapRoad, from a wrong count such
    // as attributes=3, which is refused.
    if (f.Has("attributes")) {
        const std::vector<int64_t> a = f.Numbers("attributes", 0, 31);
        if (a.size() != 2) {
            f.Reject("attributes needs LOW,HIGH");
        }
        road.attributeLow = static_cast<uint8_t>(a[0]);
        road.attributeHigh = static_cast<uint8_t>(a[1]);
    }
    ReadPlaceIndexes(f, road.city, road.town);
    road.id = ReadId(f);
    road.routable = f.Number("routable", 1, 0, 1) != 0;
    road.level = static_cast<uint8_t>(f.Number("level", 0, 0, kU8));
    road.province = static_cast<uint8_t>(f.Number("province", 0, 0, 127));
    road.restricted = f.Number("restricted", 0, 0, 1) != 0;
    if (f.Has("extra")) {
        road.extra = ReadExtra(f);
    }
    return road;
}

MapPoi ReadPoi(Fields& f) {
    MapPoi poi;
    poi.layer = static_cast<uint8_t>(f.RequiredNumber("layer", 0, kU8));
    poi.position = f.RequiredPoint("at");
    poi.name = f.Text("name");
    ReadPlaceIndexes(f, poi.city, poi.town);
    poi.id = ReadId(f);
    return poi;
}

MapPolygon ReadPolygon(Fields& f) {
    MapPolygon polygon;
    polygon.layer = static_cast<uint8_t>(f.RequiredNumber("layer", 0, kU8));
    polygon.points = f.RequiredPoints("points");
    polygon.name = f.Text("name");
    ReadPlaceIndexes(f, polygon.city, polygon.town);
    polygon.id = ReadId(f);
    return polygon;
}

// The current values serve as fallbacks, so a second header record changes only the fields it
// names, while its city codes are added to the earlier ones.
void ReadHeader(Fields& f, MapHeaderFields& header) {
    header.validity = static_cast<uint32_t>(f.Number("validity", header.validity, 0, kU32));
    if (f.Has("highest-road-layer")) {
        header.highestRoadLayer = static_cast<uint32_t>(f.Number("highest-road-layer", 0, 0, kU32));
    }
    header.citySwitch = static_cast<uint16_t>(f.Number("city-switch", header.citySwitch, 0, kU16));
    header.folderNumber = static_cast<int32_t>(f.Number("folder", header.folderNumber, INT32_MIN, INT32_MAX));
    if (f.Has("centre")) {
        header.centre = f.Point("centre");
    }
    if (f.Has("city-codes")) {
        for (int64_t code : f.Numbers("city-codes", INT32_MIN, INT32_MAX)) {
            header.cityCodes.push_back(static_cast<int32_t>(code));
        }
    }
}

// Flagged nodes of several topology records add up; for the two switches the last value given
// counts.
void ReadTopology(Fields& f, MapScene& scene) {
    scene.shortcuts = f.Number("shortcuts", scene.shortcuts, 0, 1) != 0;
    scene.packTwoLinkNodes = f.Number("pack", scene.packTwoLinkNodes, 0, 1) != 0;
    if (f.Has("flag-nodes")) {
        const std::vector<tagPOINT> nodes = f.Points("flag-nodes");
        scene.flaggedNodes.insert(scene.flaggedNodes.end(), nodes.begin(), nodes.end());
    }
}

void ReadTown(Fields& f, MapScene& scene) {
    // The town joins the city read last, and back() needs at least one.
    if (scene.cities.empty()) {
        f.Reject("town before any city");
    }
    MapTown town;
    town.name = f.RequiredText("name");
    town.position = f.RequiredPoint("at");
    town.value = static_cast<uint32_t>(f.Number("value", 0, 0, kU32));
    scene.cities.back().towns.push_back(town);
}

using RecordReader = std::function<void(Fields&, MapScene&)>;

// Built on the first call and then shared. Returning a reference matters: the lookup compares
// iterators from two calls, which must belong to the same map.
const std::map<std::string, RecordReader>& RecordReaders() {
    static const std::map<std::string, RecordReader> readers = {
        {"poi-layer", [](Fields& f, MapScene& s) { s.poiLayers.push_back(ReadLayer(f)); }},
        {"line-layer", [](Fields& f, MapScene& s) { s.lineLayers.push_back(ReadLayer(f)); }},
        {"polygon-layer", [](Fields& f, MapScene& s) { s.polygonLayers.push_back(ReadLayer(f)); }},
        {"city",
         [](Fields& f, MapScene& s) {
             // Braces evaluate from left to right, so a missing name is reported before a missing
             // at.
             s.cities.push_back(MapCity{f.RequiredText("name"), f.RequiredPoint("at"), {}});
         }},
        {"town", ReadTown},
        {"poi", [](Fields& f, MapScene& s) { s.pois.push_back(ReadPoi(f)); }},
        {"road", [](Fields& f, MapScene& s) { s.roads.push_back(ReadRoad(f)); }},
        {"polygon", [](Fields& f, MapScene& s) { s.polygons.push_back(ReadPolygon(f)); }},
        {"header", [](Fields& f, MapScene& s) { ReadHeader(f, s.header); }},
        {"topology", ReadTopology},
    };
    return readers;
}

}  // namespace

MapScene ReadMapSceneText(std::istream& in) {
    MapScene scene;
    int line = 0;
    for (std::string text; std::getline(in, text);) {
        // Counted before blank and comment lines are skipped, so messages match the line numbers
        // of the file.
        ++line;
        const std::vector<std::string> words = Words(text, line);
        if (words.empty()) {
            continue;
        }
        auto reader = RecordReaders().find(words[0]);
        if (reader == RecordReaders().end()) {
            Fail(line, "unknown record " + words[0]);
        }
        Fields fields(words, line);
        reader->second(fields, scene);
        fields.ExpectAllUsed();
    }
    return scene;
}

MapScene ReadMapSceneFile(const std::string& path) {
    std::ifstream in(path);
    // Without this test a failed open would read as no lines and give a default scene.
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    return ReadMapSceneText(in);
}

}  // namespace fixtures
