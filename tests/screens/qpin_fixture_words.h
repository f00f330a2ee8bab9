#pragma once
// The words of the keyboards' pinyin tables, and what the keyboard offers for them. City 0, whose
// tables the keyboards' tests put in the place of the map's, has its road words in two towns:
//   "bj"  13 candidates (two pages of the candidate row, the last holding one);
//   "xa"  6 (all six inline);
//   "yg"  7 (the sixth inline button opens the row);
//   "zz"  260 (more than a byte counts);
//   "bjl" 5 words of three characters.
// Its point-of-interest table holds "宾馆" (bg), which no road has. City 1 has one road word for
// "bj", "毕节".
#include <string>
#include <vector>

#include "databuilder/qpin_table_writer.h"

namespace qpin_fixture {

inline fixtures::QPinWord Word(const std::u16string& characters, const std::string& initials) {
    return {characters, initials};
}

// The 13 two-character beginnings of "bj" in code-unit order.
inline std::vector<std::u16string> BjCandidates() {
    return {u"保健", u"八角", u"北京", u"北街", u"北郊", u"宝鸡", u"布吉",
            u"板井", u"滨江", u"白家", u"百家", u"碧江", u"边疆"};
}

inline std::vector<fixtures::QPinWord> ZzWords() {
    const std::u16string first = u"张中朱周郑赵钟庄邹左曾詹翟";
    const std::u16string second = u"庄州镇寨渚洲站宅忠竹子泽嘴址枝轴祖组座砖";
    std::vector<fixtures::QPinWord> words;
    for (char16_t a : first) {
        for (char16_t b : second) {
            words.push_back(Word(std::u16string{a, b}, "zz"));
        }
    }
    return words;
}

inline fixtures::QPinTownWords CityRoads() {
    std::vector<fixtures::QPinWord> town0 = {
        Word(u"北京", "bj"),    Word(u"北京路", "bjl"),    Word(u"北京西路", "bjxl"),
        Word(u"八角", "bj"),    Word(u"八角北路", "bjbl"), Word(u"白家庄", "bjz"),
        Word(u"宝鸡路", "bjl"), Word(u"滨江大道", "bjdd"), Word(u"北街", "bj"),
        Word(u"碧江路", "bjl"), Word(u"边疆", "bj"),       Word(u"北郊", "bj"),
        Word(u"西安", "xa"),    Word(u"新安", "xa"),       Word(u"兴安", "xa"),
        Word(u"西岸", "xa"),    Word(u"雄安", "xa"),       Word(u"祥安路", "xal"),
        Word(u"阳光", "yg"),    Word(u"云谷", "yg"),       Word(u"银港", "yg"),
        Word(u"沿港路", "ygl"), Word(u"悦港", "yg"),       Word(u"玉桂", "yg"),
        Word(u"杨公堤", "ygd"),
    };
    const std::vector<fixtures::QPinWord> zz = ZzWords();
    town0.insert(town0.end(), zz.begin(), zz.end());
    return {
        {0, town0},
        {1,
         {Word(u"北京", "bj"), Word(u"板井路", "bjl"), Word(u"百家湖", "bjh"), Word(u"保健路", "bjl"),
          Word(u"布吉", "bj")}},
    };
}

inline fixtures::QPinTownWords CityPois() {
    return {{0, {Word(u"宾馆", "bg"), Word(u"北京饭店", "bjfd")}}};
}

inline fixtures::QPinTownWords OtherCityRoads() {
    return {{0, {Word(u"毕节", "bj"), Word(u"毕节路", "bjl")}}};
}

}  // namespace qpin_fixture
