/*
 * Turns the text of an INI file into sections that own their items, and answers lookups from that
 * table by linear search. Open reads the file into memory, ParseText cuts it into lines, and
 * ParseLine either makes a section current or adds an item to the current one. Stored names, keys
 * and values are heap copies freed with their owner, so text pointers handed out last only until
 * that item or section is removed, or the reader is closed or reopened.
 */
#include "foundation/ini_reader.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/mm_file.h"

namespace {

// Lines are worked on in a buffer of this size; longer lines (CR LF included) are skipped whole,
// since a cut line would give a wrong key or value.
const unsigned int kLineBuffer = 1024;

char* DuplicateOrEmpty(const char* text) {
    return strdup(text ? text : "");
}

// Length of the line at text: up to and including the next CR LF pair, or to the end of the data.
unsigned int LineLength(const char* text, unsigned int left) {
    // Testing i + 1 keeps the look-ahead inside the data. A lone CR or LF does not end a line, and
    // data without a final CR LF counts as one last line.
    for (unsigned int i = 0; i + 1 < left; ++i) {
        if (text[i] == '\r' && text[i + 1] == '\n') {
            return i + 2;
        }
    }
    return left;
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}
bool EndsSectionName(char c) {
    return c == ']' || c == ' ' || IsLineEnd(c);
}

// A header is a line whose first '[' comes before any ']', blank or line end (and not first of
// all); its name runs from there to the next of those. Cuts the name in place.
bool ParseHeader(char* line, char*& name) {
    if (EndsSectionName(line[0])) {
        return false;
    }
    char* open = line;
    while (*open && *open != '[' && !EndsSectionName(*open)) {
        ++open;
    }
    if (*open != '[') {
        return false;
    }
    // "[Map Data]" gives the name "Map", since the blank ends it; "[]" gives an empty name.
    name = open + 1;
    char* end = name;
    while (*end && !EndsSectionName(*end)) {
        ++end;
    }
    *end = 0;
    return true;
}

// Drops every unit of line for which drop is true, in place.
template <class Predicate>
void DropAll(char* line, Predicate drop) {
    char* out = line;
    for (char* in = line; *in; ++in) {
        if (!drop(*in)) {
            *out++ = *in;
        }
    }
    *out = 0;
}

// key=value with every blank, CR and LF dropped and only the first '=' separating; false
// without '='.
bool ParseItem(char* line, char*& key, char*& value) {
    DropAll(line, [](char c) { return c == ' ' || IsLineEnd(c); });
    char* equals = std::strchr(line, '=');
    if (!equals) {
        return false;
    }
    *equals = 0;
    key = line;
    value = equals + 1;
    // "a = b=c" ends up as key "a" and value "bc": later '=' signs are dropped, not kept in the
    // value.
    DropAll(value, [](char c) { return c == '='; });
    return true;
}

}  // namespace

CItemCollection::CItemCollection(const char* key, const char* value)
    : m_key(DuplicateOrEmpty(key)), m_value(DuplicateOrEmpty(value)) {}

CItemCollection::~CItemCollection() {
    std::free(m_key);
    std::free(m_value);
}

CSectionCollection::CSectionCollection(const char* name) : m_name(DuplicateOrEmpty(name)) {}

CSectionCollection::~CSectionCollection() {
    // The array frees only its pointers, so the items must be deleted here.
    RemoveAllItems();
    std::free(m_name);
}

int CSectionCollection::GetKeyIndex(const char* key) const {
    for (int i = 0; key && i < m_items.GetCount(); ++i) {
        if (std::strcmp(m_items[i]->GetKey(), key) == 0) {
            return i;
        }
    }
    return -1;
}

const char* CSectionCollection::GetKeyValue(const char* key) const {
    int i = GetKeyIndex(key);
    return i < 0 ? nullptr : m_items[i]->GetValue();
}

int CSectionCollection::InsertItem(const char* key, const char* value) {
    // A null key is looked up as the empty string because that is how the item would store it;
    // otherwise two null keys would both be added.
    if (GetKeyIndex(key ? key : "") >= 0) {
        return 0;
    }
    m_items.Append(new CItemCollection(key, value));
    return 1;
}

int CSectionCollection::RemoveItem(int i) {
    if (i < 0 || i >= m_items.GetCount()) {
        return 0;
    }
    delete m_items[i];
    m_items.RemoveAt(i);
    return 1;
}

void CSectionCollection::RemoveAllItems() {
    // Entry 0 is removed until the index check fails on the empty array.
    while (RemoveItem(0)) {
    }
}

CMmIniFile::CMmIniFile() : m_opened(0) {}

CMmIniFile::~CMmIniFile() {
    Close();
}

int CMmIniFile::Open(const unsigned short* path) {
    if (m_opened) {
        Close();
    }
    if (!path) {
        return 0;
    }
    CMMFile file;
    if (!file.Open(path, 0, 0)) {
        return 0;
    }
    std::vector<char> text(file.GetFileSize());
    // Read's count, not the file size, bounds the parsing, so a short read leaves no unfilled
    // bytes to parse. An empty file skips the read and still counts as opened, adding no sections.
    unsigned int length = text.empty() ? 0 : file.Read(text.data(), static_cast<unsigned int>(text.size()));
    file.Close();
    ParseText(text.data(), length);
    m_opened = 1;
    return 1;
}

int CMmIniFile::Close() {
    m_opened = 0;
    RemoveAllRecords();
    return 1;
}

void CMmIniFile::ParseText(const char* text, unsigned int length) {
    CSectionCollection* current = nullptr;
    for (unsigned int start = 0; start < length;) {
        unsigned int lineLength = LineLength(text + start, length - start);
        // Strictly less than 1024 leaves at least one zero of the cleared buffer as terminator:
        // 1023 bytes fit, 1024 are skipped.
        if (lineLength < kLineBuffer) {
            char line[kLineBuffer] = {};
            std::memcpy(line, text + start, lineLength);
            ParseLine(line, current);
        }
        // LineLength is at least 1 while data is left, so the loop ends.
        start += lineLength;
    }
}

void CMmIniFile::ParseLine(char* line, CSectionCollection*& current) {
    // Everything from the first ';' on is a remark.
    char* remark = std::strchr(line, ';');
    if (remark) {
        *remark = 0;
    }
    if (!line[0] || (line[0] == '\r' && line[1] == '\n' && !line[2])) {
        return;
    }
    char* name = nullptr;
    char* key = nullptr;
    char* value = nullptr;
    if (ParseHeader(line, name)) {
        // A repeated header adds nothing and finds the section already there, so its items join
        // the earlier ones and the first value of a key stays. Until the first header current is
        // null and items are dropped. The pointer outlives growth of the table, which moves
        // pointers and not sections.
        InsertRecord(name);
        current = GetSection(GetSectionIndex(name));
    } else if (current && ParseItem(line, key, value)) {
        current->InsertItem(key, value);
    }
}

CSectionCollection* CMmIniFile::GetSection(int i) const {
    return i >= 0 && i < m_sections.GetCount() ? m_sections[i] : nullptr;
}

int CMmIniFile::GetSectionIndex(const char* name) const {
    for (int i = 0; name && i < m_sections.GetCount(); ++i) {
        if (std::strcmp(m_sections[i]->GetName(), name) == 0) {
            return i;
        }
    }
    return -1;
}

int CMmIniFile::GetKeyIndex(const char* section, const char* key) const {
    CSectionCollection* found = GetSection(GetSectionIndex(section));
    return found ? found->GetKeyIndex(key) : -1;
}

const char* CMmIniFile::GetValue(const char* section, const char* key) const {
    CSectionCollection* found = GetSection(GetSectionIndex(section));
    return found ? found->GetKeyValue(key) : nullptr;
}

int CMmIniFile::GetValue(const char* section, const char* key, int& out) const {
    const char* value = GetValue(section, key);
    // Text that is not a number also stores 0, so only the return value tells an absent key from a
    // stored zero.
    out = value ? std::atoi(value) : 0;
    return value ? 1 : 0;
}

int CMmIniFile::GetValue(const char* section, const char* key, double& out) const {
    const char* value = GetValue(section, key);
    out = value ? std::strtod(value, nullptr) : 0.0;
    return value ? 1 : 0;
}

int CMmIniFile::InsertRecord(const char* section) {
    if (GetSectionIndex(section ? section : "") >= 0) {
        return 0;
    }
    m_sections.Append(new CSectionCollection(section));
    return 1;
}

int CMmIniFile::InsertRecord(const char* section, const char* key, const char* value) {
    CSectionCollection* found = GetSection(GetSectionIndex(section));
    return found ? found->InsertItem(key, value) : 0;
}

int CMmIniFile::RemoveRecord(int i) {
    CSectionCollection* found = GetSection(i);
    if (!found) {
        return 0;
    }
    // The section is deleted before RemoveAt, which takes its pointer out of the table; later
    // sections move down one index.
    delete found;
    m_sections.RemoveAt(i);
    return 1;
}

void CMmIniFile::RemoveAllRecords() {
    while (RemoveRecord(0)) {
    }
}
