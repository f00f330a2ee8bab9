// The speech service's reading of Chinese sentences: tone marks to tone numbers, the character
// readings file, the phrase table, phrases before characters, numbers, road numbers, Latin-script
// words, punctuation and characters without a reading, and the markup that gives each piece its
// voice.
#include <bzlib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/services/speech/espeak_speaker.h"
#include "platform/services/speech/mandarin_numbers.h"
#include "platform/services/speech/pinyin_sentence.h"
#include "platform/services/speech/tone_numbers.h"
#include "platform/services/speech/unihan_readings.h"
#include "tests/fixtures/required.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

// Each result is the bare letters plus a digit for the tone: the mark on "zhǎng" gives "zhang3",
// and a syllable without a mark, such as "de", gets 5. An empty result is the refusal. It meets a
// capital, a second mark ("xǎó"), a digit already there ("ka1"), a broken UTF-8 byte, Cyrillic
// letters that look Latin, and "zhuangg", one letter longer than the longest pinyin syllable.
TEST(ToneNumberedSyllable, MarksBecomeDigitsAndUmlautBecomesV) {
    const struct {
        const char* marked;
        const char* numbered;
    } cases[] = {
        {"zhǎng", "zhang3"},   {"yī", "yi1"}, {"xíng", "xing2"}, {"qù", "qu4"}, {"lǜ", "lv4"},
        {"nǚ", "nv3"},         {"lü", "lv5"}, {"de", "de5"},     {"ḿ", "m2"},   {"ňg", "ng3"},
        {"shuāng", "shuang1"}, {"", ""},      {"Zhāng", ""},     {"xǎó", ""},   {"ka1", ""},
        {"k\xE0", ""},         {"ка", ""},    {"zhuangg", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.numbered, ToneNumberedSyllable(c.marked)) << c.marked;
    }
    // The phrase tables below hold syllables without tones and the character readings hold them
    // with tones, so comparing the two needs this form. A syllable that has no digit comes back
    // unchanged.
    EXPECT_EQ("zhang", TonelessSyllable("zhang3"));
    EXPECT_EQ("de", TonelessSyllable("de5"));
    EXPECT_EQ("de", TonelessSyllable("de"));
}

// The rows fix the irregular parts of Chinese numerals. A leading ten drops its "yi1" (15 is "shi2
// wu3") but keeps it after a hundred (110). Two is "liang3" before thousand and ten thousand but
// "er4" before hundred and ten, as 2222 shows. A gap of zeros is one "ling2", as in 10050.
TEST(MandarinNumbers, NumeralsDigitsAndLetters) {
    const struct {
        const char* digits;
        const char* numeral;
    } numerals[] = {
        {"0", "ling2"},
        {"7", "qi1"},
        {"10", "shi2"},
        {"15", "shi2 wu3"},
        {"20", "er4 shi2"},
        {"110", "yi1 bai3 yi1 shi2"},
        {"300", "san1 bai3"},
        {"1005", "yi1 qian1 ling2 wu3"},
        {"2000", "liang3 qian1"},
        {"2222", "liang3 qian1 er4 bai3 er4 shi2 er4"},
        {"10050", "yi1 wan4 ling2 wu3 shi2"},
        {"20000", "liang3 wan4"},
        {"100015", "shi2 wan4 ling2 yi1 shi2 wu3"},
        {"1000500", "yi1 bai3 wan4 ling2 wu3 bai3"},
        {"120000000", "yi1 yi4 liang3 qian1 wan4"},
        {"100000000000", "yi1 qian1 yi4"},
        {"007", "ling2 ling2 qi1"},
        {"1234567890123", "yi1 er4 san1 si4 wu3 liu4 qi1 ba1 jiu3 ling2 yi1 er4 san1"},
        {"1x2", "yi1 er4"},
        {"", ""},
    };
    // Input that is not a plain numeral falls back to single digits: "007" keeps its zeros, and
    // thirteen digits are spelled out while the twelve of 100000000000 still form a number. In
    // "1x2" the letter is skipped.
    for (const auto& c : numerals) {
        EXPECT_EQ(c.numeral, MandarinNumeral(c.digits)) << c.digits;
    }
    // Spelling ignores place value: as a numeral, 325 would have hundreds and tens in it.
    EXPECT_EQ("san1 er4 wu3", SpelledDigits("325"));
    // These use STREQ because the reading is a C string, which EXPECT_EQ would compare by address.
    // Upper and lower case are both accepted, and a character that is no letter must give an empty
    // string, since STREQ tells that apart from null.
    EXPECT_STREQ("ji4", LetterReading('G'));
    EXPECT_STREQ("ai2 si1", LetterReading('s'));
    EXPECT_STREQ("zei4", LetterReading('Z'));
    EXPECT_STREQ("", LetterReading('4'));
}

// A few readings, so the cases below depend on nothing but the conversion. 的 and 地 are read
// otherwise in 目的 and alone; 长 otherwise in 长安街; the table reads 公里's second syllable as one
// 里 has no reading of.
SPinyinTables SmallTables() {
    // The order of a character's readings matters: the first is used when the character stands
    // alone, so 长 is "zhang3" by itself, and the later ones are reached through a phrase.
    SPinyinTables tables;
    tables.characters = {
        {U'前', {"qian2"}},      {U'方', {"fang1"}},
        {U'右', {"you4"}},       {U'转', {"zhuan3", "zhuan4"}},
        {U'米', {"mi3"}},        {U'上', {"shang4"}},
        {U'一', {"yi1"}},        {U'公', {"gong1"}},
        {U'里', {"li3"}},        {0x20000, {"he1"}},
        {U'到', {"dao4"}},       {U'达', {"da2"}},
        {U'目', {"mu4"}},        {U'的', {"de5", "di4", "di2"}},
        {U'地', {"de5", "di4"}}, {U'进', {"jin4"}},
        {U'入', {"ru4"}},        {U'长', {"zhang3", "chang2"}},
        {U'安', {"an1"}},        {U'街', {"jie1"}},
        {U'车', {"che1"}},       {U'道', {"dao4"}},
    };
    // Phrase syllables carry no tone. 长安 is a prefix of 长安街, which makes the choice of the longest
    // match visible, and "lim" is deliberately absent from the readings of 里.
    const struct {
        std::u32string phrase;
        std::vector<std::string> syllables;
    } phrases[] = {
        {U"到达", {"dao", "da"}},
        {U"目的", {"mu", "di"}},
        {U"地", {"di"}},
        {U"长安", {"chang", "an"}},
        {U"长安街", {"chang", "an", "jie"}},
        {U"公里", {"gong", "lim"}},
    };
    for (const auto& p : phrases) {
        tables.phrases.phrases[p.phrase].syllables = p.syllables;
        // The longest length has to be kept in step with the phrases by hand. It counts
        // characters, as a UTF-32 string has one unit for each, and ends at 3 for 长安街.
        tables.phrases.longest = std::max(tables.phrases.longest, p.phrase.size());
    }
    return tables;
}

// The pieces of a spoken sentence on one line: pinyin as it stands, Latin words in <>.
std::string Shown(const SpokenSentence& sentence) {
    std::string text;
    for (const SSpokenPiece& piece : sentence) {
        // The separator is left out while the text is still empty, so it stands only between
        // pieces: a pinyin piece "jin4 ru4" and a Latin piece "Adlerkreisel" become "jin4 ru4 |
        // <Adlerkreisel>".
        text += (text.empty() ? "" : " | ") + (piece.latinWords ? "<" + piece.text + ">" : piece.text);
    }
    return text;
}

// A phrase gives the syllable and the character gives the tone: 目的 says "di" for 的, whose readings
// are de5, di4 and di2, so the first that fits, di4, is taken. 里 has no reading "lim", so 公里 ends
// in the neutral "lim5". Pauses collapse to one comma, vanish at the start and end of the
// sentence, and stay inside a Latin piece they follow, as in "<service,>".
TEST(SpokenSentence, PhrasesNumbersRoadNumbersLatinWordsAndPauses) {
    const SPinyinTables tables = SmallTables();
    const struct {
        std::u16string sentence;
        const char* spoken;
    } cases[] = {
        {u"前方右转", "qian2 fang1 you4 zhuan3"},
        {u"前方300米右转", "qian2 fang1 san1 bai3 mi3 you4 zhuan3"},
        // Phrases first, the longest that fits; the tone from the character's own readings.
        {u"到达目的地", "dao4 da2 mu4 di4 di4"},
        {u"的地", "de5 di4"},
        {u"长安街长", "chang2 an1 jie1 zhang3"},
        {u"1.5公里", "yi1 dian3 wu3 gong1 lim5"},
        // Road numbers and short abbreviations letter by letter, other runs of letters as words.
        {u"上G4，S325。", "shang4 ji4 si4, ai2 si1 san1 er4 wu3"},
        {u"进入Adlerkreisel", "jin4 ru4 | <Adlerkreisel>"},
        {u"进入service，前方右转", "jin4 ru4 | <service,> | qian2 fang1 you4 zhuan3"},
        {u"进入，Vaduz Schaan道", "jin4 ru4, | <Vaduz Schaan> | dao4"},
        {u"Höhenweg右转", "<Höhenweg> | you4 zhuan3"},
        {u"ETC车道", "yi4 ti4 xi1 che1 dao4"},
        {u"SERVICE", "<SERVICE>"},
        {u"G15W", "ji4 yi1 wu3 da1 bu5 liu5"},
        {u"A道", "ei1 dao4"},
        {u"Ａｄｌｅｒ，Ｇ４５，１００米", "<Adler,> | ji4 si4 wu3, yi1 bai3 mi3"},
        {u"300.", "san1 bai3"},
        {u"。前方，，！右转！", "qian2 fang1, you4 zhuan3"},
        {u"前 - 方", "qian2, fang1"},
        {u"前ぁ方☃😀", "qian2 fang1"},
        {u"\U00020000前", "he1 qian2"},
        {u"一〇一", "yi1 ling2 yi1"},
        {u"", ""},
    };
    for (const auto& c : cases) {
        // The converter takes unsigned short units, and char16_t is a distinct type, so the
        // sentence is copied instead of passing its pointer. A character such as U+20000 arrives
        // as two units.
        const std::vector<unsigned short> units(c.sentence.begin(), c.sentence.end());
        EXPECT_EQ(c.spoken, Shown(SpokenSentenceOfUtf16(units.data(), units.size(), tables))) << c.spoken;
    }
    // Unpaired surrogates are dropped, the pair around them still read.
    const unsigned short broken[] = {0xDC00, 0xD840, 0xDC00, 0xD800, 0x524D, 0xD800};
    // The pair 0xD840 0xDC00 is U+20000, read "he1". The lone 0xD800 before 0x524D must not
    // swallow that unit, which is 前, and the one at the end must not make the decoder read past
    // the sixth unit.
    EXPECT_EQ("he1 qian2", Shown(SpokenSentenceOfUtf16(broken, 6, tables)));
    // 0xFF can never occur in UTF-8, and 0xC3 opens a two-byte character that the G does not
    // complete. Both bytes are dropped, but the G has to survive to start the road number "G1".
    EXPECT_EQ("qian2 fang1 ji4 yi1", Shown(SpokenSentenceOfUtf8("前方\xFF\xC3G1", tables)));
}

TEST(EspeakMarkup, EachPieceSpeaksWithItsVoiceAndTextIsEscaped) {
    // The flag of a piece selects its voice: false is pinyin, true is Latin words. The middle text
    // holds an ampersand, angle brackets and quotes, which would break the markup if they went in
    // unescaped.
    const SpokenSentence sentence = {{false, "jin4 ru4"}, {true, "A&B <c> \"d\""}, {false, "you4"}};
    EXPECT_EQ(
        "<speak><voice name=\"cmn-latn-pinyin\">jin4 ru4</voice>"
        "<voice name=\"en\">A&amp;B &lt;c&gt; &quot;d&quot;</voice>"
        "<voice name=\"cmn-latn-pinyin\">you4</voice></speak>",
        EspeakMarkup(sentence));
    // No pieces still give a complete, empty document and not an empty string.
    EXPECT_EQ("<speak></speak>", EspeakMarkup({}));
}

std::string Compressed(const std::string& text) {
    // bzip2 can enlarge its input, most noticeably a short one, so the buffer gets one percent and
    // 600 bytes of headroom. With less, the call could fail because the output is full.
    std::string out(text.size() + text.size() / 100 + 600, '\0');
    // The size goes in as the capacity of the buffer and comes back as the compressed length,
    // which the resize below depends on: without it the file would end in zero bytes.
    unsigned int size = static_cast<unsigned int>(out.size());
    // The cast is needed because the library's source parameter is not const, though it only reads
    // from it.
    EXPECT_EQ(BZ_OK, BZ2_bzBuffToBuffCompress(&out[0], &size, const_cast<char*>(text.data()),
                                              static_cast<unsigned int>(text.size()), 9, 0, 0));
    out.resize(size);
    return out;
}

TEST(UnihanReadings, CustomaryReadingFirstThenByFrequencyThenTheDictionaries) {
    fixtures::ScratchDir scratch;
    // More than 1100 bytes in one line. U+4E02 is absent from the expected table, so the line is
    // dropped whole, and the lines after it must still be read.
    const std::string overLong = "U+4E02\tkMandarin\tqī" + std::string(1100, ' ') + "\n";
    const std::string path =
        scratch.Write("readings.txt.bz2", Compressed("# comment line\n"
                                                     "U+5730\tkHanyuPinlu\tde(7394) dì(4976)\n"
                                                     "U+5730\tkMandarin\tde dì\n"
                                                     "U+5730\tkCantonese\tdei6\n"
                                                     "U+5730\tkXHC1983\t0224.030:de 0235.050:dì\n"
                                                     "U+7684\tkHanyuPinlu\tde(75596) dí(84) dì(157)\n"
                                                     "U+7684\tkHanyuPinyin\t42644.160:dì,dí,de\n"
                                                     "U+7684\tkMandarin\tde\n"
                                                     "U+957F\tkDefinition\tlong\n"
                                                     "U+884C\tkMandarin\txíng\n"
                                                     "U+884C\tkTGHZ2013\t144.010:háng 445.020,445.030:xíng\n"
                                                     "U+4E01\tkHanyuPinlu\tdīng(x) zhēng(12\n"
                                                     "U+ZZZZ\tkMandarin\tā\n"
                                                     "U+-3400\tkMandarin\tā\n"
                                                     "U+3400\tkMandarin\tQIU\n"
                                                     "U+20000\tkMandarin\thē\r\n" +
                                                     overLong +
                                                     "\n"
                                                     "U+4E00\tkMandarin\tyī"));
    CharacterReadings table;
    std::string error;
    ASSERT_TRUE(ReadUnihanReadings(path, &table, &error)) << error;
    // For U+7684, kMandarin puts "de5" first, then the counts decide: dì with 157 comes before dí
    // with 84, although the file lists them the other way. U+884C gets "hang2" only from the
    // dictionary field. U+4E01 keeps both readings despite its malformed counts. U+957F has only a
    // definition and U+3400 only a capitalised value, so neither has an entry.
    const CharacterReadings expected = {
        {0x5730, {"de5", "di4"}},     {0x7684, {"de5", "di4", "di2"}},
        {0x884C, {"xing2", "hang2"}}, {0x4E01, {"ding1", "zheng1"}},
        {0x20000, {"he1"}},           {0x4E00, {"yi1"}},
    };
    EXPECT_EQ(expected, table);
}

TEST(UnihanReadings, RefusesMissingDamagedAndEmptyFiles) {
    fixtures::ScratchDir scratch;
    const std::string whole = Compressed("U+4E00\tkMandarin\tyī\n");
    // Four different failures: no file, text that is not compressed, a stream cut off halfway, and
    // an intact archive whose only line holds no reading.
    const std::string paths[] = {
        scratch.File("missing.bz2"),
        scratch.Write("plain.bz2", "U+4E00\tkMandarin\tyī\n"),
        scratch.Write("cut.bz2", whole.substr(0, whole.size() / 2)),
        scratch.Write("none.bz2", Compressed("U+4E00\tkDefinition\tone\n")),
    };
    for (const std::string& path : paths) {
        // The table starts with one entry so that the size check below shows a failed read leaves
        // the caller's table alone. The error has to contain the path.
        CharacterReadings table = {{1, {"kept"}}};
        std::string error;
        EXPECT_FALSE(ReadUnihanReadings(path, &table, &error)) << path;
        EXPECT_NE(std::string::npos, error.find(path)) << error;
        EXPECT_EQ(1u, table.size()) << path;
    }
}

// The header of a Rime dictionary, up to its end line.
constexpr char kPhraseHeader[] = "# Rime dictionary\n---\nname: pinyin_simp\n前\tqian\t1\n...\n\n";

// The header holds a row for 前 that looks like a phrase, and its absence from the result proves
// that rows count only after the "..." line. The heaviest reading wins in either order of size and
// place: 地 is "di" by 101785 against 35028. A missing weight or an extra fourth column is
// accepted, and "lue" is stored as "lve".
TEST(PhraseTable, KeepsWellFormedPhrasesWithTheirHeaviestReading) {
    fixtures::ScratchDir scratch;
    const std::string path =
        scratch.Write("dict.yaml", std::string(kPhraseHeader) +
                                       "目的\tmu di\t15048\n"
                                       "地\tde\t35028\n"
                                       "地\tdi\t101785\n"
                                       "略\tlue\t2038\n"
                                       "长安街\tchang an jie\t169\n"
                                       "# a comment\n"
                                       "长\tzhang\t9175\tstem\n"
                                       "道\tdao\t7\r\n"
                                       "公里\tgong li\n"
                                       "目标\tmu\t10\n"                 // a syllable short
                                       "目标\tmu biao biao\t10\n"       // one too many
                                       "前方\tqian Fang\t5\n"           // a capital
                                       "前方\tqian  fang\t5\n"          // an empty syllable
                                       "前方\tqian fangxxx\t5\n"        // longer than any syllable
                                       "前方\tqian fang\t5x\n"          // not a weight
                                       "前方\tqian fang\t1234567890\n"  // more digits than a weight has
                                       "abc\ta b c\t1\n"                // not Chinese
                                       "\xE5\x89\tqian\t1\n"            // not UTF-8
                                       "一二三四五六七八九\tyi er san si wu liu qi ba jiu\t1\n"
                                       "路\tlu\t1\t" +
                                       std::string(300, 'x') +
                                       "\n"
                                       "方向\n"
                                       "行\thang\t3209\n"
                                       "行\txing\t35822");
    SPhraseReadings table;
    std::string error;
    ASSERT_TRUE(ReadPhraseTable(path, &table, &error)) << error;
    // Only the syllables are copied out, so the comparison leaves aside anything else a reading
    // holds.
    std::map<std::u32string, std::vector<std::string>> read;
    for (const auto& [phrase, reading] : table.phrases) {
        read[phrase] = reading.syllables;
    }
    const std::map<std::u32string, std::vector<std::string>> expected = {
        {U"目的", {"mu", "di"}},   {U"地", {"di"}},
        {U"略", {"lve"}},          {U"长安街", {"chang", "an", "jie"}},
        {U"长", {"zhang"}},        {U"道", {"dao"}},
        {U"公里", {"gong", "li"}}, {U"行", {"xing"}},
    };
    EXPECT_EQ(expected, read);
    // The length comes from 长安街. The refused phrase of nine characters must not have raised it.
    EXPECT_EQ(3u, table.longest);
}

TEST(PhraseTable, RefusesMissingHeaderlessAndEmptyTables) {
    fixtures::ScratchDir scratch;
    // The second file has no "..." line, so its well-formed row is never reached. The third has a
    // header, but its one row gives two characters a single syllable and is dropped, which leaves
    // no phrases.
    const std::string paths[] = {
        scratch.File("missing.yaml"), scratch.Write("headerless.yaml", "目的\tmu di\t1\n"),
        scratch.Write("empty.yaml", std::string(kPhraseHeader) + "目的\tmu\t1\n"),
        scratch.File(""),  // a folder
    };
    for (const std::string& path : paths) {
        SPhraseReadings table;
        // An entry put in beforehand, to show that a refused file does not clear or replace the
        // table.
        table.phrases[U"kept"] = {};
        std::string error;
        EXPECT_FALSE(ReadPhraseTable(path, &table, &error)) << path;
        EXPECT_NE(std::string::npos, error.find(path)) << error;
        EXPECT_EQ(1u, table.phrases.size()) << path;
    }
}

// The small tables above prove the rules, and this test proves that the installed ones give the
// right words: 行 is "hang2" in 银行 and 重 is "chong2" in 重新. It needs both files, so it checks for
// them before loading.
TEST(PinyinTables, DebianTablesReadPolyphonesByTheirWords) {
    REQUIRE_FILES(kUnihanReadingsPath, kPhraseTablePath);
    SPinyinTables tables;
    std::string error;
    ASSERT_TRUE(ReadPinyinTables(&tables, &error)) << error;
    // Lower bounds and not exact counts, so another release of the data can pass while a table
    // read only in part does not.
    EXPECT_GT(tables.characters.size(), 30000u);
    EXPECT_GT(tables.phrases.phrases.size(), 60000u);
    const struct {
        const char* sentence;
        const char* spoken;
    } cases[] = {
        {"到达目的地", "dao4 da2 mu4 di4 di4"},
        {"接近我的收藏", "jie1 jin4 wo3 de5 shou1 cang2"},
        {"前方绿灯，长安街右转", "qian2 fang1 lv4 deng1, chang2 an1 jie1 you4 zhuan3"},
        {"前方路口请重新规划路线", "qian2 fang1 lu4 kou3 qing3 chong2 xin1 gui1 hua4 lu4 xian4"},
        {"银行", "yin2 hang2"},
    };
    for (const auto& c : cases) {
        // A mismatch prints the Chinese sentence, since the pinyin alone would not show which
        // phrase went wrong.
        EXPECT_EQ(c.spoken, Shown(SpokenSentenceOfUtf8(c.sentence, tables))) << c.sentence;
    }
}

}  // namespace
