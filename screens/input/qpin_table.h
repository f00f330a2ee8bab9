#pragma once
// The pinyin tables of the search area and the lookup of typed initials in them. There is one
// table file per city and kind of name ("Road_Table3101.qpt" in the pinyin folder for the roads
// of city 3101); a lookup collects, from every open table, the beginnings of the words whose
// syllable initials start with the typed letters, each once and in UTF-16 code-unit order.
#include "foundation/cn_pair.h"
#include "foundation/cn_set.h"
#include "foundation/cn_string.h"
#include "foundation/cn_vector.h"

class CMZFile;

namespace qpin {
struct SBucketGroup;
}

// The kind of tables: 0 road names, any other value point-of-interest names.
enum EQPIN_MODE : int {
    QPIN_MODE_ROAD = 0,
    QPIN_MODE_POI = 1,
};

class CQPinTable {
public:
    using WideString = WendaxStl::CnString<unsigned short>;
    using WordList = WendaxStl::CnVector<WideString>;
    // (city index, town count)
    using City = WendaxStl::CnPair<short, unsigned char>;

    // Keeps the folder; no table open, every town, changed.
    explicit CQPinTable(const unsigned short* folder);
    virtual ~CQPinTable();
    CQPinTable(const CQPinTable&) = delete;
    CQPinTable& operator=(const CQPinTable&) = delete;

    // Closes what was open, takes every town again, then opens the table of each city that has
    // one, in the given order; a missing or unreadable table is skipped. Always 1.
    int OpenTable(const WendaxStl::CnVector<City>& cities, EQPIN_MODE mode);
    int OpenTable(const City& city, EQPIN_MODE mode);
    // The one city's table, then only the records of that town.
    int OpenTable(short city, short town, EQPIN_MODE mode);
    void CloseTable();

    // The candidates of the typed letters into out (emptied first): with n letters, the words and
    // word beginnings of n characters whose first n initials are the letters (with two letters,
    // every two-character word of their bucket as it stands). Reading stops after the file that
    // brings the count to max (-1: no limit); out itself is not cut.
    void FindQPin(const char* letters, WordList& out, int max);

    int GetOpenTableCount() const { return static_cast<int>(m_vecTables.size()); }
    short GetTownFilter() const { return m_nTownFilter; }

protected:
    using WordSet = WendaxStl::CnSet<WideString, WendaxStl::lessLPCWSTR>;

    // Two letters: every two-character word of the group whole, then the longer words by their
    // initials.
    void GetStringIn2Words(const qpin::SBucketGroup& group, const char* letters, WordSet& found);
    // The first n characters of every word of `characters` characters whose first n decoded
    // initials are the n letters.
    void GetStringInNWords(const qpin::SBucketGroup& group, int characters, const char* letters, int n,
                           WordSet& found);

    int m_bChanged;

private:
    // The table of one city into the open list; false when it is missing or does not open.
    bool OpenCityTable(const City& city, EQPIN_MODE mode);
    // The groups of the bucket block of one table, town filter applied, into found.
    void CollectFromTable(CMZFile& table, int bucketEntry, const char* letters, int n, WordSet& found);

    WendaxStl::CnVector<WendaxStl::CnPair<CMZFile*, unsigned char>> m_vecTables;
    short m_nTownFilter;
    WideString m_strFolder;
};
