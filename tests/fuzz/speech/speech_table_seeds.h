#pragma once
// Seeds of the speech service's reading tables: a few lines of the Unicode Han readings file in
// each reading field's form, and a Rime phrase table with its header, single characters and
// phrases.
#include <string>

namespace fuzz {

constexpr char kUnihanReadingsText[] =
    "# Unihan_Readings.txt\n"
    "U+5730\tkHanyuPinlu\tde(7394) dì(4976)\n"
    "U+5730\tkHanyuPinyin\t10420.120:dì,de\n"
    "U+5730\tkMandarin\tde dì\n"
    "U+5730\tkTGHZ2013\t069.070:de 072.060:dì\n"
    "U+5730\tkXHC1983\t0224.030:de 0235.050:dì\n"
    "U+7684\tkHanyuPinlu\tde(75596) dì(157) dí(84)\n"
    "U+7684\tkMandarin\tde\n"
    "U+76EE\tkMandarin\tmù\n"
    "U+20000\tkMandarin\thē\n"
    "# EOF\n";

constexpr char kPhraseTableText[] =
    "# Rime dictionary\n"
    "---\n"
    "name: pinyin_simp\n"
    "version: \"0.1\"\n"
    "sort: by_weight\n"
    "...\n"
    "\n"
    "地\tde\t35028\n"
    "地\tdi\t101785\n"
    "的\tde\t4828294\n"
    "目的\tmu di\t15048\n"
    "略\tlue\t2038\n"
    "长安街\tchang an jie\t169\n";

// A sentence that the tables above read, with a number, a road number and a Latin word.
constexpr char kTableSentence[] = "前方300米，到达目的地G4 Adlerkreisel";

}  // namespace fuzz
