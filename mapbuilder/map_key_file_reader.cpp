#include "mapbuilder/map_key_file_reader.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "foundation/mstring.h"

namespace fixtures {
namespace {

// A key file is a few lines; a longer file is not one.
constexpr std::size_t kMaxKeyFileBytes = 4096;

// The line without the blanks around it.
std::string Trimmed(const std::string& line) {
    const char* const kBlanks = " \t\r";
    const std::size_t first = line.find_first_not_of(kBlanks);
    return first == std::string::npos ? std::string()
                                      : line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

// 32 hexadecimal digits as 16 bytes.
std::optional<std::array<uint8_t, 16>> KeyValue(const std::string& digits) {
    std::array<uint8_t, 16> value{};
    if (digits.size() != 2 * value.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const int high = HexDigitValue(static_cast<unsigned char>(digits[2 * i]));
        const int low = HexDigitValue(static_cast<unsigned char>(digits[2 * i + 1]));
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        value[i] = static_cast<uint8_t>(high << 4 | low);
    }
    return value;
}

}  // namespace

std::optional<MapKeySet> ParseMapKeyText(const std::string& text) {
    std::vector<std::array<uint8_t, 16>> values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::string digits = Trimmed(line);
        if (digits.empty() || digits[0] == '#') {
            continue;
        }
        const std::optional<std::array<uint8_t, 16>> value = KeyValue(digits);
        if (!value || values.size() == 3) {
            return std::nullopt;
        }
        values.push_back(*value);
    }
    if (values.size() != 3) {
        return std::nullopt;
    }
    return MapKeySet{values[0], values[1], values[2]};
}

MapKeySet ReadMapKeyFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read the map keys from " + path + ": " + std::strerror(errno));
    }
    std::string text(kMaxKeyFileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    const std::optional<MapKeySet> keys =
        file.bad() || text.size() > kMaxKeyFileBytes ? std::nullopt : ParseMapKeyText(text);
    if (!keys) {
        throw std::runtime_error("cannot read the map keys from " + path +
                                 ": not three lines of 32 hexadecimal digits");
    }
    return *keys;
}

}  // namespace fixtures
