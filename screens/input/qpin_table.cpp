/*
 * Looks up words by their pinyin initials in table files, one per city and kind. OpenTable opens
 * the files it finds and keeps them in m_vecTables until CloseTable. FindQPin turns the first two
 * letters into an index entry, and CollectFromTable uses that entry to read one bucket from a
 * table, whose groups the two GetString methods match. The words of all tables gather in one set
 * before they are copied to the caller's list.
 */
#include "screens/input/qpin_table.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "foundation/byte_order.h"
#include "foundation/file_path.h"
#include "foundation/mstring.h"
#include "foundation/mz_file.h"
#include "foundation/text_convert.h"
#include "screens/input/qpin_bucket.h"

namespace {

// The table path is formed in a buffer of this many bytes (UTF-8); a longer one names no table.
constexpr unsigned int kPathBytes = 260;

// Any mode other than QPIN_MODE_ROAD selects the POI tables.
const char* KindName(EQPIN_MODE mode) {
    return mode != QPIN_MODE_ROAD ? "POI_Table" : "Road_Table";
}

// folder + "/" + kind + city + ".qpt" as UTF-16; empty when the UTF-8 form does not fit the path
// buffer (a cut path would name another file).
std::vector<unsigned short> TablePath(const unsigned short* folder, EQPIN_MODE mode, short city) {
    char name[48];
    // City 12 in road mode adds "/Road_Table12.qpt" to the folder.
    std::snprintf(name, sizeof name, "/%s%d.qpt", KindName(mode), city);
    std::vector<unsigned short> path(folder, folder + MStrLen(folder));
    for (const char* c = name; *c; ++c) {
        path.push_back(static_cast<unsigned short>(*c));
    }
    path.push_back(0);
    char narrow[kPathBytes];
    if (!MNarrowPath(path.data(), narrow, sizeof narrow)) {
        path.clear();
    }
    return path;
}

// Whether the first n units of the word are all characters (no terminator inside the word).
bool WholeWord(const unsigned char* units, int n) {
    for (int i = 0; i < n; ++i) {
        if (LoadLeU16(units + 2 * i) == 0) {
            return false;
        }
    }
    return true;
}

CQPinTable::WideString WordOf(const unsigned char* units, int n) {
    CQPinTable::WideString word;
    for (int i = 0; i < n; ++i) {
        word.append(static_cast<unsigned short>(LoadLeU16(units + 2 * i)));
    }
    return word;
}

}  // namespace

CQPinTable::CQPinTable(const unsigned short* folder) : m_bChanged(1), m_nTownFilter(-1), m_strFolder(folder) {}

CQPinTable::~CQPinTable() {
    CloseTable();
}

int CQPinTable::OpenTable(const WendaxStl::CnVector<City>& cities, EQPIN_MODE mode) {
    m_bChanged = 1;
    // Drops the town filter of an earlier district search, so that a plain city search sees every
    // town.
    m_nTownFilter = -1;
    CloseTable();
    // A city whose table is missing or does not open is skipped, so the result is 1 even when no
    // table was opened.
    for (const City& city : cities) {
        OpenCityTable(city, mode);
    }
    return 1;
}

int CQPinTable::OpenTable(const City& city, EQPIN_MODE mode) {
    WendaxStl::CnVector<City> cities;
    cities.push_back(city);
    return OpenTable(cities, mode);
}

int CQPinTable::OpenTable(short city, short town, EQPIN_MODE mode) {
    OpenTable(City(city, 1), mode);
    // Set after the call, because the OpenTable used above resets the filter to -1.
    m_nTownFilter = town;
    return 1;
}

bool CQPinTable::OpenCityTable(const City& city, EQPIN_MODE mode) {
    const std::vector<unsigned short> path = TablePath(m_strFolder.c_str(), mode, city.first);
    if (path.empty() || !FnIsFileExist(path.data())) {
        return false;
    }
    CMZFile* table = new (std::nothrow) CMZFile();
    if (!table || !table->Open(path.data())) {
        delete table;
        return false;
    }
    // From here m_vecTables owns the file, and CloseTable deletes it.
    m_vecTables.push_back(WendaxStl::CnPair<CMZFile*, unsigned char>(table, city.second));
    return true;
}

void CQPinTable::CloseTable() {
    for (auto& table : m_vecTables) {
        table.first->Close();
        delete table.first;
    }
    m_vecTables.clear();
}

void CQPinTable::FindQPin(const char* letters, WordList& out, int max) {
    WordSet found;
    // Counting stops one past the longest word, which is enough to tell that there are too many
    // letters.
    const int n = letters ? static_cast<int>(strnlen(letters, qpin::kLongestWord + 1)) : 0;
    // With fewer letters than kShortestWord the entry stays -1, so no table is read and the list
    // ends up empty.
    const int bucketEntry = n >= qpin::kShortestWord ? qpin::BucketEntry(letters[0], letters[1]) : -1;
    out.clear();
    if (m_vecTables.empty() || n > qpin::kLongestWord || bucketEntry < 0) {
        return;
    }
    for (auto& table : m_vecTables) {
        CollectFromTable(*table.first, bucketEntry, letters, n, found);
        // The limit is tested between tables and cuts nothing: with max 10, a first table that
        // gives 14 words ends the search and all 14 are returned. A max of -1 searches every
        // table.
        if (max != -1 && found.size() >= static_cast<unsigned int>(max)) {
            break;
        }
    }
    out.reserve(found.size());
    for (const WideString& word : found) {
        out.push_back(word);
    }
}

void CQPinTable::CollectFromTable(CMZFile& table, int bucketEntry, const char* letters, int n, WordSet& found) {
    unsigned char entry[qpin::kIndexEntryBytes];
    if (table.ReadFrom(static_cast<unsigned int>(bucketEntry) * qpin::kIndexEntryBytes, entry, sizeof entry) !=
        sizeof entry) {
        return;
    }
    const uint32_t offset = LoadLeU32(entry);
    const uint32_t size = LoadLeU32(entry + 4);
    // The last test subtracts rather than adds, so a huge offset cannot wrap the sum, and the
    // offset test before it keeps the difference from going below zero. In a 1000-byte file,
    // offset 900 with size 200 is refused because only 100 bytes are left.
    if (offset == 0 || size == 0 || size > qpin::kMaxBucketBytes || offset > table.GetFileSize() ||
        size > table.GetFileSize() - offset) {
        return;
    }
    std::vector<unsigned char> block(size);
    if (table.ReadFrom(offset, block.data(), size) != size) {
        return;
    }
    for (const qpin::SBucketGroup& group : qpin::ReadBucketGroups(block.data(), size)) {
        if (m_nTownFilter != -1 && m_nTownFilter != group.town) {
            continue;
        }
        if (n == qpin::kShortestWord) {
            GetStringIn2Words(group, letters, found);
            continue;
        }
        // Longer words count too: three typed letters also match the first three characters of
        // words up to kLongestWord characters long.
        for (int characters = n; characters <= qpin::kLongestWord; ++characters) {
            GetStringInNWords(group, characters, letters, n, found);
        }
    }
}

void CQPinTable::GetStringIn2Words(const qpin::SBucketGroup& group, const char* letters, WordSet& found) {
    const qpin::SWordList& pairs = group.Words(qpin::kShortestWord);
    for (unsigned int i = 0; i < pairs.count; ++i) {
        // Entries of this length hold no initials code. The bucket was already chosen by both
        // letters, so every whole pair in it matches.
        const unsigned char* units = pairs.entries + i * qpin::EntryBytes(qpin::kShortestWord);
        if (WholeWord(units, qpin::kShortestWord)) {
            found.insert(WordOf(units, qpin::kShortestWord));
        }
    }
    for (int characters = qpin::kShortestWord + 1; characters <= qpin::kLongestWord; ++characters) {
        GetStringInNWords(group, characters, letters, qpin::kShortestWord, found);
    }
}

void CQPinTable::GetStringInNWords(const qpin::SBucketGroup& group, int characters, const char* letters, int n,
                                   WordSet& found) {
    const qpin::SWordList& words = group.Words(characters);
    const unsigned int entryBytes = qpin::EntryBytes(characters);
    for (unsigned int i = 0; i < words.count; ++i) {
        const unsigned char* entry = words.entries + i * entryBytes;
        char initials[qpin::kLongestWord + 1];
        // The code in the first four bytes gives the initials of the entire word, but only the
        // first n must match and only the first n characters are kept. Different long words can
        // therefore yield the same candidate.
        if (qpin::DecodeInitials(LoadLeU32(entry), initials) < n || std::strncmp(initials, letters, n) != 0 ||
            !WholeWord(entry + 4, n)) {
            continue;
        }
        found.insert(WordOf(entry + 4, n));
    }
}
