#include "mapbuilder/keyword_trie_writer.h"

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>

#include "mapbuilder/lzma_chunked_writer.h"
#include "mapbuilder/map_builder_bytes.h"
#include "mapbuilder/map_builder_names.h"

namespace fixtures {
namespace {

using map_build::ByteWriter;

constexpr uint16_t kChainOnly = 0x8000;
constexpr uint16_t kChainWithChild = 0x4000;
constexpr std::size_t kMaxCountField = 0x3FFF;

struct TrieNode {
    std::string records;  // 7-byte payload records of the key ending here
    std::map<char16_t, std::unique_ptr<TrieNode>> children;
    uint32_t subtreeRecords = 0;
};

char16_t UpperAscii(char16_t c) {
    return c >= 'a' && c <= 'z' ? static_cast<char16_t>(c - 'a' + 'A') : c;
}

std::string PayloadRecord(const TrieEntry& entry) {
    if (entry.city > 1023 || entry.town > 63) {
        throw std::invalid_argument("trie record city or town out of range");
    }
    std::string bytes;
    ByteWriter out(bytes);
    out.U32(entry.uid);
    const uint32_t packed = uint32_t{entry.layer} << 16 | uint32_t{entry.city} << 6 | entry.town;
    out.U8(packed >> 16);
    out.U8(packed >> 8);
    out.U8(packed);
    return bytes;
}

uint32_t CountRecords(TrieNode& node) {
    node.subtreeRecords = static_cast<uint32_t>(node.records.size() / 7);
    for (auto& child : node.children) {
        node.subtreeRecords += CountRecords(*child.second);
    }
    return node.subtreeRecords;
}

// How one trie node is stored: its chain of further characters and the node where the chain
// ends (which holds the records and the children).
struct StoredForm {
    std::u16string chain;
    const TrieNode* end;
    uint16_t childWord;
};

StoredForm Fold(const TrieNode& node) {
    StoredForm form{u"", &node, 0};
    while (form.end->records.empty() && form.end->children.size() == 1) {
        const auto& only = *form.end->children.begin();
        if (only.second->children.size() > 1) {
            break;
        }
        form.chain.push_back(only.first);
        form.end = only.second.get();
    }
    const std::size_t count = form.chain.empty() ? form.end->children.size() : form.chain.size();
    if (count > kMaxCountField) {
        throw std::invalid_argument("trie node too wide or chain too long");
    }
    if (form.chain.empty()) {
        form.childWord = static_cast<uint16_t>(count);
    } else {
        form.childWord =
            static_cast<uint16_t>((form.end->children.empty() ? kChainOnly : kChainWithChild) | count);
    }
    return form;
}

class TrieSerializer {
public:
    std::string Serialize(const TrieNode& root) {
        ByteWriter out(m_out);
        std::vector<std::size_t> tableOffsets;
        for (const auto& top : root.children) {
            out.U16(top.first);
            tableOffsets.push_back(out.Size());
            out.U32(0);
        }
        std::size_t i = 0;
        for (const auto& top : root.children) {
            const std::size_t topOffset = out.Size();
            out.PatchU32(tableOffsets[i++], map_build::Offset32(topOffset));
            const StoredForm form = Fold(*top.second);
            NodeFields(top.first, *top.second, form);
            WriteContent(form, topOffset);
        }
        const uint32_t payloadBase = map_build::Offset32(out.Size());
        for (std::size_t at : m_payloadFields) {
            out.PatchU32(at, payloadBase + ReadU32(at));
        }
        m_out += m_payload;
        return m_out;
    }

private:
    uint32_t ReadU32(std::size_t at) const {
        uint32_t v = 0;
        for (int b = 3; b >= 0; --b) {
            v = v << 8 | static_cast<unsigned char>(m_out[at + b]);
        }
        return v;
    }

    // Character, payload start and end, child word, subtree value: the part top nodes and child
    // entries share.
    void NodeFields(char16_t character, const TrieNode& node, const StoredForm& form) {
        ByteWriter out(m_out);
        out.U16(character);
        m_payloadFields.push_back(out.Size());
        out.U32(map_build::Offset32(m_payload.size()));
        m_payload += form.end->records;
        m_payloadFields.push_back(out.Size());
        out.U32(map_build::Offset32(m_payload.size()));
        out.U16(form.childWord);
        out.U32(node.subtreeRecords);
    }

    // A child entry; returns where its content offset is to be patched.
    std::size_t ChildEntry(char16_t character, const TrieNode& node, const StoredForm& form) {
        NodeFields(character, node, form);
        ByteWriter out(m_out);
        const std::size_t contentField = out.Size();
        out.U32(0);
        return contentField;
    }

    void WriteContent(const StoredForm& form, std::size_t topOffset) {
        ByteWriter out(m_out);
        if (form.chain.empty()) {
            WriteChildren(*form.end, topOffset);
            return;
        }
        for (char16_t c : form.chain) {
            out.U16(c);
        }
        if (form.end->children.empty()) {
            return;
        }
        const std::size_t childField = out.Size();
        out.U32(0);
        out.PatchU32(childField, map_build::Offset32(out.Size() - topOffset));
        const auto& child = *form.end->children.begin();
        const StoredForm childForm = Fold(*child.second);
        const std::size_t contentField = ChildEntry(child.first, *child.second, childForm);
        out.PatchU32(contentField, map_build::Offset32(out.Size() - topOffset));
        WriteContent(childForm, topOffset);
    }

    void WriteChildren(const TrieNode& node, std::size_t topOffset) {
        ByteWriter out(m_out);
        std::vector<std::pair<std::size_t, StoredForm>> pending;
        for (const auto& child : node.children) {
            const StoredForm form = Fold(*child.second);
            pending.emplace_back(ChildEntry(child.first, *child.second, form), form);
        }
        for (const auto& [contentField, form] : pending) {
            out.PatchU32(contentField, map_build::Offset32(out.Size() - topOffset));
            WriteContent(form, topOffset);
        }
    }

    std::string m_out;
    std::string m_payload;
    std::vector<std::size_t> m_payloadFields;  // payload offsets still relative to the area
};

void AddNamed(std::vector<TrieEntry>& entries, const std::string& name, uint32_t uid, uint8_t layer,
              uint16_t city, uint16_t town) {
    if (name.empty()) {
        return;
    }
    const std::vector<uint16_t> units = map_build::Utf16FromUtf8(name);
    entries.push_back(
        {std::u16string(units.begin(), units.end()), uid, layer, city, static_cast<uint8_t>(town)});
}

void WriteTrie(const std::string& path, const std::vector<TrieEntry>& entries) {
    if (!entries.empty()) {
        WriteLzmaChunked(path, BuildKeywordTrie(entries));
    }
}

}  // namespace

std::string BuildKeywordTrie(const std::vector<TrieEntry>& entries) {
    TrieNode root;
    for (const TrieEntry& entry : entries) {
        if (entry.key.empty()) {
            throw std::invalid_argument("empty trie key");
        }
        TrieNode* node = &root;
        for (char16_t c : entry.key) {
            std::unique_ptr<TrieNode>& child = node->children[UpperAscii(c)];
            if (!child) {
                child = std::make_unique<TrieNode>();
            }
            node = child.get();
        }
        node->records += PayloadRecord(entry);
    }
    CountRecords(root);
    return TrieSerializer().Serialize(root);
}

KeywordTries KeywordTriesFromScene(const MapScene& scene, const MapLayout& layout) {
    KeywordTries tries;
    for (std::size_t i = 0; i < scene.pois.size(); ++i) {
        const MapPoi& poi = scene.pois[i];
        AddNamed(tries.poi, poi.name, layout.poiIds[i], poi.layer, poi.city, poi.town);
    }
    for (std::size_t i = 0; i < scene.roads.size(); ++i) {
        const MapRoad& road = scene.roads[i];
        AddNamed(tries.roads, road.name, layout.roadIds[i], road.layer, road.city, road.town);
    }
    return tries;
}

void WriteKeywordTries(const std::string& folder, const std::string& prefix, const KeywordTries& tries) {
    WriteTrie(folder + "/" + prefix + "SSC.fpt", tries.poi);
    WriteTrie(folder + "/" + prefix + "SSC.flt", tries.roads);
    WriteTrie(folder + "/" + prefix + "SSC.fdt", tries.doorplates);
}

std::vector<TrieEntry> GenerateTrieEntries(uint32_t count, uint32_t seed) {
    static const char* const kSyllables[] = {
        "BEI",  "JING", "SHANG", "HAI",  "GUANG", "ZHOU",  "SHEN", "ZHEN", "TIAN", "JIN", "CHONG", "QING",
        "NAN",  "DONG", "XI",    "HU",   "LU",    "JIE",   "DAO",  "CUN",  "ZHEN", "QU",  "MEN",   "SHAN",
        "SHUI", "HE",   "QIAO",  "YUAN", "GONG",  "CHANG", "FU",   "AN",   "PING", "HUA", "LIN",   "XIN"};
    constexpr std::size_t kSyllableCount = sizeof kSyllables / sizeof kSyllables[0];
    std::mt19937 random(seed);
    std::set<std::u16string> taken;
    std::vector<TrieEntry> entries;
    while (entries.size() < count) {
        std::u16string name;
        const int syllables = 2 + static_cast<int>(random() % 3);
        for (int s = 0; s < syllables; ++s) {
            for (const char* c = kSyllables[random() % kSyllableCount]; *c; ++c) {
                name.push_back(static_cast<char16_t>(*c));
            }
        }
        name += std::u16string(1, static_cast<char16_t>(u'0' + random() % 10));
        if (!taken.insert(name).second) {
            continue;
        }
        const uint32_t uid = static_cast<uint32_t>(entries.size());
        entries.push_back({name, uid, static_cast<uint8_t>(uid % 4), static_cast<uint16_t>(uid % 16),
                           static_cast<uint8_t>(uid / 16 % 8)});
    }
    return entries;
}

}  // namespace fixtures
