/*
 * Reads INI-like text into KU entries, stopping with an exception at the first line that breaks a
 * rule. ReadKuSource cuts the text into lines and feeds them in order to one CKuSourceReader,
 * whose ReadLine sorts out comments, sections and entries. The reader carries the line number, the
 * current section and the names seen so far from line to line, because spelling and duplicate
 * checks depend on earlier lines. The collected entries are moved out at the end.
 */
#include "databuilder/ku_source_reader.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <stdexcept>
#include <utility>

namespace databuilder {

namespace {

constexpr size_t kLongestName = 63;
constexpr size_t kValueBytes = 1024;
constexpr size_t kMostSections = 64;

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only for comparing: entries keep their names as written. Bytes outside A to Z, such as those of
// UTF-8 characters, stay unchanged.
std::string Folded(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), AsciiLower);
    return name;
}

// The entries so far and the line being read, for the checks that span lines.
class CKuSourceReader {
public:
    explicit CKuSourceReader(std::string where) : m_where(std::move(where)) {}

    void ReadLine(const std::string& raw) {
        ++m_line;
        std::string line = raw;
        // Has to go before trimming, since Trimmed removes only blanks and tabs and a CR left
        // behind would hide the closing ] of a section line.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Tested ahead of the comment check, so a zero byte is refused in a comment too.
        if (line.find('\0') != std::string::npos) {
            Fail("a zero byte");
        }
        line = Trimmed(line);
        if (line.empty() || line[0] == '#' || line[0] == ';') {
            return;
        }
        if (line[0] == '[') {
            // This also refuses a lone "[", so the line has at least two characters when size() -
            // 2 is computed below.
            if (line.back() != ']') {
                Fail("a section line must end in ]");
            }
            OpenSection(Trimmed(line.substr(1, line.size() - 2)));
            return;
        }
        // The first = splits the line, so "a=b=c" gives the key "a" and the value "b=c".
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            Fail("expected [section] or key=value");
        }
        AddEntry(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
    }

    std::vector<KuEntry> Entries() && { return std::move(m_entries); }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error(m_where + ":" + std::to_string(m_line) + ": " + what);
    }

    void CheckName(const std::string& name, const char* what) const {
        if (name.empty() || name.size() > kLongestName) {
            Fail(std::string("a ") + what + " name must have 1 to 63 characters, not " + std::to_string(name.size()));
        }
    }

    void OpenSection(const std::string& name) {
        CheckName(name, "section");
        const auto known = std::find_if(m_sections.begin(), m_sections.end(),
                                        [&](const std::string& section) { return Folded(section) == Folded(name); });
        // The same spelling passes and continues the section; [Map] after [map] fails.
        if (known != m_sections.end() && *known != name) {
            Fail("the section [" + name + "] is [" + *known + "] spelt otherwise");
        }
        if (known == m_sections.end()) {
            // Counted for new names only, so a known section can still be continued when 64 exist.
            if (m_sections.size() == kMostSections) {
                Fail("more than 64 sections");
            }
            m_sections.push_back(name);
        }
        m_section = name;
    }

    void AddEntry(const std::string& key, const std::string& value) {
        // CheckName refuses empty section names, so an empty m_section can only mean that no
        // section has been opened yet.
        if (m_section.empty()) {
            Fail("a key before the first [section]");
        }
        CheckName(key, "key");
        // An empty value is accepted; 1023 bytes is the longest that passes.
        if (value.size() >= kValueBytes) {
            Fail("a value must be shorter than 1024 bytes, not " + std::to_string(value.size()));
        }
        // Names hold no zero byte, so the pair is unambiguous.
        if (!m_keys.insert(Folded(m_section) + '\0' + Folded(key)).second) {
            Fail("the key " + key + " is given again in [" + m_section + "]");
        }
        m_entries.push_back({m_section, key, value});
    }

    std::string m_where;
    int m_line = 0;
    // Distinct sections in the spelling of their first use.
    std::vector<std::string> m_sections;
    std::string m_section;
    std::set<std::string> m_keys;  // folded section and key of every entry
    std::vector<KuEntry> m_entries;
};

}  // namespace

std::vector<KuEntry> ReadKuSource(const std::string& text, const std::string& where) {
    CKuSourceReader reader(where);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        reader.ReadLine(text.substr(start, end - start));
        // Steps over the line break. A text ending in one gives no extra empty line, and without
        // one at the end start becomes size() + 1, which ends the loop too.
        start = end + 1;
    }
    return std::move(reader).Entries();
}

}  // namespace databuilder
