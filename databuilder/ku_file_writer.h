#pragma once
// Writes "KU" key/value files from the format's byte layout: a 32-byte header of eight
// little-endian u32 (tag, triplet count N, triplet table offset and size, string-record table
// offset and size, string data offset and size), N triplets of string numbers (section, key,
// value), one (offset, length) record per string and the strings back to back without
// terminators. Strings are numbered as the system numbers them: the section names in order of
// first use, then key and value of each entry, grouped by section. Broken files come from
// replacing the stored count and appending raw triplets.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace databuilder {

struct KuEntry {
    std::string section;
    std::string key;
    std::string value;
};

struct KuFileOptions {
    // Stored as header field 4 instead of the number of triplets.
    std::optional<uint32_t> tripletCount;
    // Triplets of raw string numbers stored after the entries' own.
    std::vector<std::array<uint32_t, 3>> extraTriplets;
};

// The header's byte offsets.
struct KuFileLayout {
    static constexpr uint32_t kTag = 0x0009000F;
    static constexpr uint32_t kHeader = 32;
    static constexpr uint32_t kTripletCountField = 4;
    static constexpr uint32_t kStringDataOffsetField = 24;
};

std::string BuildKuFile(const std::vector<KuEntry>& entries, const KuFileOptions& options = {});

}  // namespace databuilder
