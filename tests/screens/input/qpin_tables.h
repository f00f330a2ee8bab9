#pragma once
// Pinyin tables for the engine's tests, written by the data root's table writer into a scratch
// folder: a few words of two towns of city 3101, of city 3102 and of the points of interest of
// 3101, and helpers to write a table from its decoded content (for damaged ones).
#include <string>
#include <vector>

#include "databuilder/qpin_table_writer.h"
#include "foundation/block_cache.h"
#include "mapbuilder/lzma_chunked_writer.h"
#include "screens/input/qpin_table.h"
#include "tests/fixtures/scratch_dir.h"

namespace qpin_test {

constexpr short kCity = 3101;
constexpr short kOtherCity = 3102;

inline fixtures::QPinWord Word(const std::u16string& characters, const std::string& initials) {
    return {characters, initials};
}

// Town 0: Beijing and its roads; town 1: Beijing again and a word of its own.
inline fixtures::QPinTownWords CityWords() {
    return {
        {0,
         {Word(u"北京", "bj"), Word(u"本金", "bj"), Word(u"北京路", "bjl"), Word(u"北极星", "bjx"),
          Word(u"宝鸡市", "bjs"), Word(u"北京西站", "bjxz"), Word(u"北京东路口", "bjdlk"),
          Word(u"北京南站广场", "bjnzgc"), Word(u"西安", "xa"), Word(u"西安路", "xal"), Word(u"阳光", "yg")}},
        {1, {Word(u"北京", "bj"), Word(u"背景", "bj"), Word(u"北京南", "bjn")}},
    };
}

inline fixtures::QPinTownWords OtherCityWords() {
    return {{0, {Word(u"北京", "bj"), Word(u"毕节", "bj")}}};
}

inline fixtures::QPinTownWords PoiWords() {
    return {{0, {Word(u"北京饭店", "bjfd"), Word(u"博物馆", "bwg")}}};
}

// The words as UTF-16 strings, for comparing with the engine's candidates.
inline std::vector<std::u16string> Texts(const CQPinTable::WordList& words) {
    std::vector<std::u16string> texts;
    for (const CQPinTable::WideString& word : words) {
        texts.emplace_back(reinterpret_cast<const char16_t*>(word.c_str()));
    }
    return texts;
}

inline std::vector<unsigned short> Units(const std::string& ascii) {
    std::vector<unsigned short> units(ascii.begin(), ascii.end());
    units.push_back(0);
    return units;
}

// A scratch folder of tables; the block cache the tables read through is set up.
class TableFolder {
public:
    TableFolder() { MFileSystemInit(0xA00000); }

    std::string Path() const { return m_dir.File("QPin"); }
    std::vector<unsigned short> PathUnits() const { return Units(Path()); }

    void Write(fixtures::QPinKind kind, short city, const fixtures::QPinTownWords& towns) const {
        std::filesystem::create_directories(Path());
        fixtures::WriteQPinTable(Path() + "/" + fixtures::QPinTableFileName(kind, city), towns);
    }
    // A table of the given decoded content.
    void WriteContent(short city, const std::string& content) const {
        std::filesystem::create_directories(Path());
        const std::string name = fixtures::QPinTableFileName(fixtures::QPinKind::kRoads, city);
        m_dir.Write("QPin/" + name, fixtures::BuildLzmaChunked(content, name));
    }
    void WriteSample() const {
        Write(fixtures::QPinKind::kRoads, kCity, CityWords());
        Write(fixtures::QPinKind::kRoads, kOtherCity, OtherCityWords());
        Write(fixtures::QPinKind::kPois, kCity, PoiWords());
    }

private:
    fixtures::ScratchDir m_dir;
};

}  // namespace qpin_test
