#include "mapbuilder/map_builder_names.h"

#include <stdexcept>

#include "mapbuilder/map_builder_bytes.h"
#include "platform/unicode/convert_utf.h"

namespace fixtures {
namespace map_build {

std::vector<uint16_t> Utf16FromUtf8(const std::string& utf8) {
    // A UTF-8 text never needs more UTF-16 units than it has bytes.
    std::vector<uint16_t> units(utf8.size());
    const UTF8* source = reinterpret_cast<const UTF8*>(utf8.data());
    UTF16* target = units.data();
    if (ConvertUTF8toUTF16(&source, source + utf8.size(), &target, target + units.size(), strictConversion) !=
        conversionOK) {
        throw std::invalid_argument("name is not UTF-8: " + utf8);
    }
    units.resize(static_cast<std::size_t>(target - units.data()));
    return units;
}

uint32_t NameTableWriter::Add(const std::string& name) {
    auto known = m_offsets.find(name);
    if (known != m_offsets.end()) {
        return known->second;
    }
    const std::vector<uint16_t> units = Utf16FromUtf8(name);
    if (units.size() > 0xFFFF) {
        throw std::invalid_argument("name longer than 65,535 units");
    }
    const uint32_t offset = Offset32(m_bytes.size());
    ByteWriter out(m_bytes);
    out.U16(static_cast<uint32_t>(units.size()));
    for (uint16_t unit : units) {
        out.U16(unit);
    }
    m_offsets.emplace(name, offset);
    return offset;
}

uint32_t NameTableWriter::AddUnlessEmpty(const std::string& name) {
    return name.empty() ? kNoOffset : Add(name);
}

}  // namespace map_build
}  // namespace fixtures
