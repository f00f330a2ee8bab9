// The speech service's pinyin conversion: tone marks to tone numbers, the readings file, numbers,
// road numbers, punctuation and characters without a reading.
#include <bzlib.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/speech/mandarin_numbers.h"
#include "platform/services/speech/pinyin_sentence.h"
#include "platform/services/speech/tone_numbers.h"
#include "platform/services/speech/unihan_readings.h"
#include "tests/fixtures/required.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

TEST(ToneNumberedSyllable, MarksBecomeDigitsAndUmlautBecomesV) {
    const struct {
        const char* marked;
        const char* numbered;
    } cases[] = {
        {"zhǎng", "zhang3"}, {"yī", "yi1"}, {"xíng", "xing2"}, {"qù", "qu4"}, {"lǜ", "lv4"}, {"nǚ", "nv3"},
        {"lü", "lv5"},       {"de", "de5"}, {"ḿ", "m2"},       {"ňg", "ng3"}, {"", ""},      {"Zhāng", ""},
        {"xǎó", ""},         {"ka1", ""},   {"k\xE0", ""},     {"ка", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.numbered, ToneNumberedSyllable(c.marked)) << c.marked;
    }
}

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
    for (const auto& c : numerals) {
        EXPECT_EQ(c.numeral, MandarinNumeral(c.digits)) << c.digits;
    }
    EXPECT_EQ("san1 er4 wu3", SpelledDigits("325"));
    EXPECT_STREQ("ji4", LetterReading('G'));
    EXPECT_STREQ("ai2 si1", LetterReading('s'));
    EXPECT_STREQ("zei4", LetterReading('Z'));
    EXPECT_STREQ("", LetterReading('4'));
}

// A few readings, so the cases below depend on nothing but the conversion.
PinyinTable SmallTable() {
    return {{U'前', "qian2"},  {U'方', "fang1"}, {U'右', "you4"},  {U'转', "zhuan3"}, {U'米', "mi3"},
            {U'上', "shang4"}, {U'一', "yi1"},   {U'公', "gong1"}, {U'里', "li3"},    {0x20000, "he1"}};
}

TEST(PinyinSentence, CharactersNumbersRoadNumbersAndPauses) {
    const PinyinTable table = SmallTable();
    const struct {
        std::u16string sentence;
        const char* pinyin;
    } cases[] = {
        {u"前方右转", "qian2 fang1 you4 zhuan3"},
        {u"前方300米右转", "qian2 fang1 san1 bai3 mi3 you4 zhuan3"},
        {u"上G4，S325。", "shang4 ji4 si4, ai2 si1 san1 er4 wu3"},
        {u"1.5公里", "yi1 dian3 wu3 gong1 li3"},
        {u"300.", "san1 bai3"},
        {u"。前方，，！右转！", "qian2 fang1, you4 zhuan3"},
        {u"前 - 方", "qian2, fang1"},
        {u"前ぁ方☃😀", "qian2 fang1"},
        {u"Ｇ４５，１００米", "ji4 si4 wu3, yi1 bai3 mi3"},
        {u"\U00020000前", "he1 qian2"},
        {u"一〇一", "yi1 ling2 yi1"},
        {u"", ""},
    };
    for (const auto& c : cases) {
        const std::vector<unsigned short> units(c.sentence.begin(), c.sentence.end());
        EXPECT_EQ(c.pinyin, PinyinOfUtf16(units.data(), units.size(), table)) << c.pinyin;
    }
    // Unpaired surrogates are dropped, the pair around them still read.
    const unsigned short broken[] = {0xDC00, 0xD840, 0xDC00, 0xD800, 0x524D, 0xD800};
    EXPECT_EQ("he1 qian2", PinyinOfUtf16(broken, 6, table));
    EXPECT_EQ("qian2 fang1 ji4 yi1", PinyinOfUtf8("前方\xFF\xC3G1", table));
}

std::string Compressed(const std::string& text) {
    std::string out(text.size() + text.size() / 100 + 600, '\0');
    unsigned int size = static_cast<unsigned int>(out.size());
    EXPECT_EQ(BZ_OK, BZ2_bzBuffToBuffCompress(&out[0], &size, const_cast<char*>(text.data()),
                                              static_cast<unsigned int>(text.size()), 9, 0, 0));
    out.resize(size);
    return out;
}

TEST(UnihanReadings, TakesTheFirstMandarinReadingOfEachCharacter) {
    fixtures::ScratchDir scratch;
    const std::string path = scratch.Write("readings.txt.bz2", Compressed("# comment line\n"
                                                                          "U+5730\tkMandarin\tde dì\n"
                                                                          "U+5730\tkCantonese\tdei6\n"
                                                                          "U+957F\tkDefinition\tlong\n"
                                                                          "U+884C\tkMandarin\txíng\n"
                                                                          "U+ZZZZ\tkMandarin\tā\n"
                                                                          "U+3400\tkMandarin\tQIU\n"
                                                                          "U+20000\tkMandarin\thē\n"
                                                                          "\n"
                                                                          "U+4E00\tkMandarin\tyī"));
    PinyinTable table;
    std::string error;
    ASSERT_TRUE(ReadUnihanReadings(path, &table, &error)) << error;
    const PinyinTable expected = {{0x5730, "de5"}, {0x884C, "xing2"}, {0x20000, "he1"}, {0x4E00, "yi1"}};
    EXPECT_EQ(expected, table);
}

TEST(UnihanReadings, RefusesMissingDamagedAndEmptyFiles) {
    fixtures::ScratchDir scratch;
    const std::string whole = Compressed("U+4E00\tkMandarin\tyī\n");
    const std::string paths[] = {
        scratch.File("missing.bz2"),
        scratch.Write("plain.bz2", "U+4E00\tkMandarin\tyī\n"),
        scratch.Write("cut.bz2", whole.substr(0, whole.size() / 2)),
        scratch.Write("none.bz2", Compressed("U+4E00\tkDefinition\tone\n")),
    };
    for (const std::string& path : paths) {
        PinyinTable table = {{1, "kept"}};
        std::string error;
        EXPECT_FALSE(ReadUnihanReadings(path, &table, &error)) << path;
        EXPECT_NE(std::string::npos, error.find(path)) << error;
        EXPECT_EQ(1u, table.size()) << path;
    }
}

TEST(UnihanReadings, DebianReadingsFileReadsCommonCharacters) {
    REQUIRE_FILES(kUnihanReadingsPath);
    PinyinTable table;
    std::string error;
    ASSERT_TRUE(ReadUnihanReadings(kUnihanReadingsPath, &table, &error)) << error;
    EXPECT_GT(table.size(), 30000u);
    const std::u16string sentence = u"前方绿灯，长安街右转地";
    const std::vector<unsigned short> units(sentence.begin(), sentence.end());
    EXPECT_EQ("qian2 fang1 lv4 deng1, zhang3 an1 jie1 you4 zhuan3 de5",
              PinyinOfUtf16(units.data(), units.size(), table));
}

}  // namespace
