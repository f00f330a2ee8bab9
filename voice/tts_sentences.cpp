// The sentences of the speech player, as templates with %s for a road name and %d for an exit
// count. Only these templates are ever formatted: a road name is an argument, never a format.
#include "voice/tts_sentences.h"
#include "voice/turn_situation_codes.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace tts {

namespace {

constexpr int kKindColumns = 6;  // left, right, U-turn (kinds 3 and 4), keep left, keep right, straight on
constexpr uint8_t kRoundaboutExit = 36;
// The two exit codes must stay adjacent, freeway first: the exit tables are indexed by code minus
// 33, so 33 picks row 0 and 34 picks row 1.
constexpr uint8_t kFreewayExit = 33;
constexpr uint8_t kExpresswayExit = 34;

// A set of situation codes (all below 64) as bits.
constexpr uint64_t Codes(std::initializer_list<int> codes) {
    // Bit n stands for code n, so Codes({1, 4, 5}) is 2 + 16 + 32 = 50. The 1 is widened to 64
    // bits before the shift, because codes such as 35 lie beyond a 32-bit int.
    uint64_t mask = 0;
    for (int code : codes) {
        mask |= uint64_t{1} << code;
    }
    return mask;
}

constexpr bool IsOneOf(uint64_t codes, uint8_t code) {
    // The range test must come first, since shifting a 64-bit value by 64 or more is undefined.
    // For the mask 50, code 4 gives 50 >> 4 = 3, whose low bit is set; code 3 gives 6, whose low
    // bit is clear.
    return code < 64 && (codes >> code & 1) != 0;
}

// The sentences of the situation codes of one row, by turn-kind column.
struct SSituationSentences {
    uint64_t codes;
    // The order of the entries must match KindColumn, which turns a kind into the subscript used
    // here.
    const char* byKind[kKindColumns];
};

// A freeway or expressway exit without an exit number: the name fills %s, and "立交" follows it
// unless the name says so already.
struct SExitForms {
    // In the U-turn column both forms hold the same text, so there the choice between them makes
    // no difference.
    const char* addsInterchange;
    const char* namesInterchange;
};

// One exit and one turn-kind column. The numbered form has no distance in it and serves both
// reminder groups, while the two unnumbered forms differ by group.
struct SExitSentences {
    const char* numbered;  // n of 2 or more: the number, then the name
    SExitForms junction;
    SExitForms kilometre;  // the 300-metre reminder, which comes at about 1 km on these roads
};

// The follow-up sentences for leaving a freeway or expressway. They have no %s, so a road name
// given to FormatSentence with them is left out.
struct SFollowExitSentences {
    const char* unnumbered[kKindColumns];
    const char* numbered[kKindColumns];
};

// Codes 33, 34 and 36 have no row because TurnSentence handles them before it searches the rows.
// No code stands in two rows, so row order does not affect the result. Each template takes a road
// name, usually at the end, but in the U-turn entry of the first row it stands in the middle.
constexpr SSituationSentences kJunctionSentences[] = {
    {Codes({1, 4, 5}),
     {"前方路口,请左转,%s", "前方路口,请右转,%s", "前方路口,请从,%s,调头", "前方路口,请靠左侧车道行驶,%s",
      "前方路口,请靠右侧车道行驶,%s", "前方路口,请直行,%s"}},
    {Codes({2, 3}),
     {"请从前方立交,左转上,%s", "请从前方立交,右转上,%s", "请从前方立交,调头上,%s",
      "请靠左侧车道,从前方立交上,%s", "请靠右侧车道,从前方立交上,%s", "请从前方立交上,%s"}},
    {Codes({6, 16}),
     {"前方路口,请左转,进入隧道,%s", "前方路口,请右转,进入隧道,%s", "前方路口,请调头,进入隧道,%s",
      "前方路口,请靠左侧车道,进入隧道,%s", "前方路口,请靠右侧车道,进入隧道,%s",
      "前方路口,请直行,进入隧道,%s"}},
    {Codes({7}),
     {"前方路口,请左转,上高架,%s", "前方路口,请右转,上高架,%s", "前方路口,请调头,上高架,%s",
      "前方路口,请靠左侧车道,上高架,%s", "前方路口,请靠右侧车道,上高架,%s", "前方路口,请直行,上高架,%s"}},
    {Codes({8}),
     {"前方路口,请左转,行驶平面车道,%s", "前方路口,请右转,行驶平面车道,%s", "前方路口,请调头,行驶平面车道,%s",
      "前方路口,请靠左侧车道,行驶平面车道,%s", "前方路口,请靠右侧车道,行驶平面车道,%s",
      "前方路口,请直行,行驶平面车道,%s"}},
    {Codes({9}),
     {"前方路口,请左转,上桥梁,%s", "前方路口,请右转,上桥梁,%s", "前方路口,请调头,上桥梁,%s",
      "前方路口,请靠左侧车道,上桥梁,%s", "前方路口,请靠右侧车道,上桥梁,%s", "前方路口,请直行,上桥梁,%s"}},
    {Codes({17}),
     {"前方路口,请左转,进入环岛,%s", "前方路口,请右转,进入环岛,%s", "前方路口,请调头,进入环岛,%s",
      "前方路口,请靠左侧车道,进入环岛,%s", "前方路口,请靠右侧车道,进入环岛,%s",
      "前方路口,请直行,进入环岛,%s"}},
    {Codes({18}),
     {"前方路口,请左转,行驶回转道,%s", "前方路口,请右转,行驶回转道,%s", "前方路口,请调头,行驶回转道,%s",
      "前方路口,请靠左侧车道,行驶回转道,%s", "前方路口,请靠右侧车道,行驶回转道,%s",
      "前方路口,请直行,行驶回转道,%s"}},
    {Codes({19}),
     {"前方路口,请左转行驶,%s", "前方路口,请右转行驶,%s", "前方路口,请调头行驶,%s",
      "前方路口,请靠左侧车道行驶,%s", "前方路口,请靠右侧车道行驶,%s", "前方路口,请行驶,%s"}},
    {Codes({32}),
     {"前方路口,请左转离开,%s", "前方路口,请右转离开,%s", "前方路口,请调头离开,%s",
      "前方路口,请靠左侧车道离开,%s", "前方路口,请靠右侧车道离开,%s", "前方路口,请直行离开,%s"}},
    {Codes({35}),
     {"前方路口,请左转,离开高架,%s", "前方路口,请右转,离开高架,%s", "前方路口,请调头,离开高架,%s",
      "前方路口,请靠左侧车道,离开高架,%s", "前方路口,请靠右侧车道,离开高架,%s", "前方路口,请离开高架,%s"}},
};
// Has the same code sets as the junction table. A code added to one table needs a row in the
// other, or its reminder is null in one of the groups.
constexpr SSituationSentences kThreeHundredMetreSentences[] = {
    {Codes({1, 4, 5}),
     {"三百米后,请左转,%s", "三百米后,请右转,%s", "三百米后,请从,%s,调头", "三百米后,请靠左侧车道行驶,%s",
      "三百米后,请靠右侧车道行驶,%s", "三百米后,请继续直行,%s"}},
    {Codes({2, 3}),
     {"三百米后,请左转,从立交上,%s", "三百米后,请右转,从立交上,%s", "三百米后,请调头,从立交上,%s",
      "三百米后,请靠左侧车道,从立交上,%s", "三百米后,请靠右侧车道,从立交上,%s",
      "三百米后,请直行,从立交上,%s"}},
    {Codes({6, 16}),
     {"三百米后,请左转,进入隧道,%s", "三百米后,请右转,进入隧道,%s", "三百米后,请调头,进入隧道,%s",
      "三百米后,请靠左侧车道,进入隧道,%s", "三百米后,请靠右侧车道,进入隧道,%s",
      "三百米后,请直行,进入隧道,%s"}},
    {Codes({7}),
     {"三百米后,请左转,上高架,%s", "三百米后,请右转,上高架,%s", "三百米后,请调头,上高架,%s",
      "三百米后,请靠左侧车道,上高架,%s", "三百米后,请靠右侧车道,上高架,%s", "三百米后,请直行,上高架,%s"}},
    {Codes({8}),
     {"三百米后,请左转,行驶平面车道,%s", "三百米后,请右转,行驶平面车道,%s", "三百米后,请调头,行驶平面车道,%s",
      "三百米后,请靠左侧车道,行驶平面车道,%s", "三百米后,请靠右侧车道,行驶平面车道,%s",
      "三百米后,请直行,行驶平面车道,%s"}},
    {Codes({9}),
     {"三百米后,请左转,上桥梁,%s", "三百米后,请右转,上桥梁,%s", "三百米后,请调头,上桥梁,%s",
      "三百米后,请靠左侧车道,上桥梁,%s", "三百米后,请靠右侧车道,上桥梁,%s", "三百米后,请直行,上桥梁,%s"}},
    {Codes({17}),
     {"三百米后,请左转,进入环岛,%s", "三百米后,请右转,进入环岛,%s", "三百米后,请调头,进入环岛,%s",
      "三百米后,请靠左侧车道,进入环岛,%s", "三百米后,请靠右侧车道,进入环岛,%s",
      "三百米后,请直行,进入环岛,%s"}},
    {Codes({18}),
     {"三百米后,请左转,行驶回转道,%s", "三百米后,请右转,行驶回转道,%s", "三百米后,请调头,行驶回转道,%s",
      "三百米后,请靠左侧车道,行驶回转道,%s", "三百米后,请靠右侧车道,行驶回转道,%s",
      "三百米后,请直行,行驶回转道,%s"}},
    {Codes({19}),
     {"三百米后,请左转行驶,%s", "三百米后,请右转行驶,%s", "三百米后,请调头行驶,%s",
      "三百米后,请靠左侧车道行驶,%s", "三百米后,请靠右侧车道行驶,%s", "三百米后,请行驶,%s"}},
    {Codes({32}),
     {"三百米后,请左转离开,%s", "三百米后,请右转离开,%s", "三百米后,请调头离开,%s",
      "三百米后,请靠左侧车道离开,%s", "三百米后,请靠右侧车道离开,%s", "三百米后,请直行离开,%s"}},
    {Codes({35}),
     {"三百米后,请左转,离开高架,%s", "三百米后,请右转,离开高架,%s", "三百米后,请调头,离开高架,%s",
      "三百米后,请靠左侧车道,离开高架,%s", "三百米后,请靠右侧车道,离开高架,%s", "三百米后,请离开高架,%s"}},
};
// Splits codes that the two tables above group together: 2 and 3 name the freeway and the
// expressway, 4 and 5 the main and the side road. These sentences hold no placeholder, so they are
// spoken exactly as written.
constexpr SSituationSentences kFollowSentences[] = {
    {Codes({1}), {"然后左转", "然后右转", "然后调头", "然后靠左行驶", "然后靠右行驶", "然后直行"}},
    {Codes({2}),
     {"然后左转,从立交上高速公路", "然后右转,从立交上高速公路", "然后调头,从立交上高速公路",
      "然后靠左侧车道,从立交上高速公路", "然后靠右侧车道,从立交上高速公路", "然后直行,从立交上高速公路"}},
    {Codes({3}),
     {"然后左转,从立交上快速路", "然后右转,从立交上快速路", "然后调头,从立交上快速路",
      "然后靠左侧车道,从立交上快速路", "然后靠右侧车道,从立交上快速路", "然后直行,从立交上快速路"}},
    {Codes({4}),
     {"然后左转,行驶主路", "然后右转,行驶主路", "然后调头,行驶主路", "然后靠左侧车道,行驶主路",
      "然后靠右侧车道,行驶主路", "然后直行,行驶主路"}},
    {Codes({5}),
     {"然后左转,行驶辅路", "然后右转,行驶辅路", "然后调头,行驶辅路", "然后靠左侧车道,行驶辅路",
      "然后靠右侧车道,行驶辅路", "然后直行,行驶辅路"}},
    {Codes({6, 16}),
     {"然后左转,进入隧道", "然后右转,进入隧道", "然后调头,进入隧道", "然后靠左侧车道,进入隧道",
      "然后靠右侧车道,进入隧道", "然后直行,进入隧道"}},
    {Codes({7}),
     {"然后左转,上高架", "然后右转,上高架", "然后调头,上高架", "然后靠左侧车道,上高架",
      "然后靠右侧车道,上高架", "然后直行,上高架"}},
    {Codes({8}),
     {"然后左转,行驶平面车道", "然后右转,行驶平面车道", "然后调头,行驶平面车道",
      "然后靠左侧车道,行驶平面车道", "然后靠右侧车道,行驶平面车道", "然后直行,行驶平面车道"}},
    {Codes({9}),
     {"然后左转,上桥梁", "然后右转,上桥梁", "然后调头,上桥梁", "然后靠左侧车道,上桥梁",
      "然后靠右侧车道,上桥梁", "然后直行,上桥梁"}},
    {Codes({17}),
     {"然后左转,进入环岛", "然后右转,进入环岛", "然后调头,进入环岛", "然后靠左侧车道,进入环岛",
      "然后靠右侧车道,进入环岛", "然后直行,进入环岛"}},
    {Codes({18}),
     {"然后左转,行驶回转道", "然后右转,行驶回转道", "然后调头,行驶回转道", "然后靠左侧车道,行驶回转道",
      "然后靠右侧车道,行驶回转道", "然后直行,行驶回转道"}},
    {Codes({19}),
     {"然后左转", "然后右转", "然后调头", "然后靠左侧车道行驶", "然后靠右侧车道行驶", "然后继续直行"}},
    {Codes({32}),
     {"然后左转", "然后右转", "然后调头", "然后靠左侧车道,行驶", "然后靠右侧车道,行驶", "然后直行"}},
    {Codes({35}),
     {"然后左转,离开高架", "然后右转,离开高架", "然后调头,离开高架", "然后靠左侧车道,离开高架",
      "然后靠右侧车道,离开高架", "然后离开高架"}},
};

// By exit code (33 freeway, 34 expressway) and turn-kind column.
constexpr SExitSentences kExitSentences[2][kKindColumns] = {
    {
        {"请从第%d个立交出口,左转离开高速公路,%s",
         {"前方请从,%s立交,左转离开高速公路", "前方请从,%s,左转离开高速公路"},
         {"一公里后请从,%s立交,左转离开高速公路", "一公里后请从,%s,左转离开高速公路"}},  // 33, 1
        {"请从第%d个立交出口,右转离开高速公路,%s",
         {"前方请从,%s立交,右转离开高速公路", "前方请从,%s,右转离开高速公路"},
         {"一公里后请从,%s立交,右转离开高速公路", "一公里后请从,%s,右转离开高速公路"}},  // 33, 2
        {"请从第%d个立交出口,调头离开高速公路,%s",
         {"前方,请调头,离开高速公路,%s", "前方,请调头,离开高速公路,%s"},
         {"一公里后,请调头,离开高速公路,%s", "一公里后,请调头,离开高速公路,%s"}},  // 33, 3 and 4
        {"请从第%d个立交出口,靠左侧车道离开高速公路,%s",
         {"前方,请靠左侧车道从,%s立交,离开高速公路", "前方,请靠左侧车道从,%s,离开高速公路"},
         {"一公里后,请靠左侧车道从,%s立交,离开高速公路",
          "一公里后,请靠左侧车道从,%s,离开高速公路"}},  // 33, 5
        {"请从第%d个立交出口,靠右侧车道离开高速公路,%s",
         {"前方,请靠右侧车道从,%s立交,离开高速公路", "前方,请靠右侧车道从,%s,离开高速公路"},
         {"一公里后,请靠右侧车道从,%s立交,离开高速公路",
          "一公里后,请靠右侧车道从,%s,离开高速公路"}},  // 33, 6
        {"请从第%d个立交出口,离开高速公路,%s",
         {"前方,请从,%s立交,离开高速公路", "前方,请从,%s,离开高速公路"},
         {"一公里后,请从,%s立交,离开高速公路", "一公里后,请从,%s,离开高速公路"}},  // 33, 7
    },
    {
        {"请从第%d个立交出口,左转离开快速路,%s",
         {"前方请从,%s立交,左转离开快速路", "前方请从,%s,左转离开快速路"},
         {"一公里后请从,%s立交,左转离开快速路", "一公里后请从,%s,左转离开快速路"}},  // 34, 1
        {"请从第%d个立交出口,右转离开快速路,%s",
         {"前方请从,%s立交,右转离开快速路", "前方请从,%s,右转离开快速路"},
         {"一公里后请从,%s立交,右转离开快速路", "一公里后请从,%s,右转离开快速路"}},  // 34, 2
        {"请从第%d个立交出口,调头离开快速路,%s",
         {"前方,请调头,离开快速路,%s", "前方,请调头,离开快速路,%s"},
         {"一公里后,请调头,离开快速路,%s", "一公里后,请调头,离开快速路,%s"}},  // 34, 3 and 4
        {"请从第%d个立交出口,靠左侧车道离开快速路,%s",
         {"前方,请靠左侧车道从,%s立交,离开快速路", "前方,请靠左侧车道从,%s,离开快速路"},
         {"一公里后,请靠左侧车道从,%s立交,离开快速路", "一公里后,请靠左侧车道从,%s,离开快速路"}},  // 34, 5
        {"请从第%d个立交出口,靠右侧车道离开快速路,%s",
         {"前方,请靠右侧车道从,%s立交,离开快速路", "前方,请靠右侧车道从,%s,离开快速路"},
         {"一公里后,请靠右侧车道从,%s立交,离开快速路", "一公里后,请靠右侧车道从,%s,离开快速路"}},  // 34, 6
        {"请从第%d个立交出口,离开快速路,%s",
         {"前方,请从,%s立交,离开快速路", "前方,请从,%s,离开快速路"},
         {"一公里后,请从,%s立交,离开快速路", "一公里后,请从,%s,离开快速路"}},  // 34, 7
    },
};

// The first entry is for code 33 and the second for 34, with the same columns as the other tables.
// The numbered forms take only the exit count.
constexpr SFollowExitSentences kFollowExitSentences[2] = {
    {{"然后左转,从立交离开高速公路", "然后右转,从立交离开高速公路", "然后调头,从立交离开高速公路",
      "然后靠左侧车道,从立交离开高速公路", "然后靠右侧车道,从立交离开高速公路", "然后从立交离开高速公路"},
     {"然后从第%d个立交出口,左转离开高速公路", "然后从第%d个立交出口,右转离开高速公路",
      "然后从第%d个立交出口,调头离开高速公路", "然后从第%d个立交出口,靠左车道离开高速公路",
      "然后从第%d个立交出口,靠右车道离开高速公路", "然后从第%d个立交出口,离开高速公路"}},
    {{"然后左转,从立交离开快速路", "然后右转,从立交离开快速路", "然后调头,从立交离开快速路",
      "然后靠左侧车道,从立交离开快速路", "然后靠右侧车道,从立交离开快速路", "然后从立交离开快速路"},
     {"然后从第%d个立交出口,左转离开快速路", "然后从第%d个立交出口,右转离开快速路",
      "然后从第%d个立交出口,调头离开快速路", "然后从第%d个立交出口,靠左车道离开快速路",
      "然后从第%d个立交出口,靠右车道离开快速路", "然后从第%d个立交出口,离开快速路"}},
};

// A template holds at most one %s and one %d and no other conversion.
constexpr bool IsSafeTemplate(const char* sentence) {
    int names = 0;
    int counts = 0;
    for (const char* p = sentence; *p; ++p) {
        if (*p != '%') {
            continue;
        }
        // Steps to the character after the percent sign. A percent sign at the very end lands on
        // the terminator and is refused before the loop could run past it. Forms such as "%%" or
        // "%2d" are refused as well.
        ++p;
        if (*p == 's') {
            ++names;
        } else if (*p == 'd') {
            ++counts;
        } else {
            return false;
        }
    }
    // A second %s or %d would make snprintf read an argument that FormatSentence does not pass.
    return names <= 1 && counts <= 1;
}

// Takes an array of plain strings; the array length is deduced, so a column added to a table is
// checked without a change here.
template <size_t N>
constexpr bool AllSafe(const char* const (&sentences)[N]) {
    for (const char* sentence : sentences) {
        if (!IsSafeTemplate(sentence)) {
            return false;
        }
    }
    return true;
}

// The overload for whole tables: it hands the strings of each row to the overload above, which is
// chosen by the element type.
template <size_t N>
constexpr bool AllSafe(const SSituationSentences (&rows)[N]) {
    for (const SSituationSentences& row : rows) {
        if (!AllSafe(row.byKind)) {
            return false;
        }
    }
    return true;
}

// The exit tables nest their strings in structs, so they are unpacked by hand: 2 codes by 6
// columns by 5 forms is 60 templates, and the follow-up exits add 24. A form added to
// SExitSentences must be added to the list here too.
constexpr bool AllExitsSafe() {
    for (const auto& code : kExitSentences) {
        for (const SExitSentences& exit : code) {
            const char* const sentences[] = {exit.numbered, exit.junction.addsInterchange,
                                             exit.junction.namesInterchange, exit.kilometre.addsInterchange,
                                             exit.kilometre.namesInterchange};
            if (!AllSafe(sentences)) {
                return false;
            }
        }
    }
    for (const SFollowExitSentences& exit : kFollowExitSentences) {
        if (!AllSafe(exit.unnumbered) || !AllSafe(exit.numbered)) {
            return false;
        }
    }
    return true;
}

// Runs while compiling, so a bad table entry stops the build. Sentences returned as literals by
// the functions below are not covered and must be kept to the same rule by hand, as must a new
// table until it is named here.
static_assert(AllSafe(kJunctionSentences) && AllSafe(kThreeHundredMetreSentences) &&
                  AllSafe(kFollowSentences) && AllExitsSafe(),
              "a sentence template may hold one %s and one %d only");

using voice::kKindKeepLeft;
using voice::kKindKeepRight;
using voice::kKindLeft;
using voice::kKindStraight;
// Counts of 0 and 1 use the unnumbered wording; the exit number is spoken from 2 upwards.
constexpr uint8_t kLeastNumberedExit = 2;

// The column of a turn kind; -1 outside 1 to 7.
int KindColumn(uint8_t kind) {
    // This test keeps the table subscripts in bounds. Kinds 1 and 2 give columns 0 and 1, 3 and 4
    // both give 2, and 5, 6 and 7 give 3, 4 and 5; without it kind 8 would give 6, one past the
    // last column.
    if (kind < kKindLeft || kind > kKindStraight) {
        return -1;
    }
    return kind <= 3 ? kind - 1 : kind - 2;  // kinds 3 and 4 share the U-turn column
}

// The column must already have come through KindColumn, as it is not checked here. The result is
// null when no row holds the code.
template <size_t N>
const char* RowSentence(const SSituationSentences (&rows)[N], uint8_t code, int column) {
    for (const SSituationSentences& row : rows) {
        if (IsOneOf(row.codes, code)) {
            return row.byKind[column];
        }
    }
    return nullptr;
}

bool IsFreewayOrExpresswayExit(uint8_t code) {
    return code == kFreewayExit || code == kExpresswayExit;
}

const char* ExitTurnSentence(ETurnGroup group, uint8_t code, int column, uint8_t exitCount,
                             bool nameSaysInterchange) {
    // Valid only for codes 33 and 34, which the caller has tested; another code would index
    // outside the table.
    const SExitSentences& exit = kExitSentences[code - kFreewayExit][column];
    if (exitCount >= kLeastNumberedExit) {
        return exit.numbered;
    }
    const SExitForms& forms = group == kJunctionGroup ? exit.junction : exit.kilometre;
    // With a name ending in "立交", the adding form would say the word twice, as in "某某立交立交"; the
    // other form leaves the name as it is.
    return nameSaysInterchange ? forms.namesInterchange : forms.addsInterchange;
}

const char* RoundaboutExitTurnSentence(ETurnGroup group, uint8_t kind, uint8_t exitCount) {
    // Only straight on has a sentence for leaving a roundabout; the other kinds return null.
    if (kind != kKindStraight) {
        return nullptr;
    }
    if (exitCount >= kLeastNumberedExit) {
        return "请从第%d路口,离开环岛,%s";
    }
    return group == kJunctionGroup ? "前方路口,请离开环岛,%s" : "三百米后,离开环岛,%s";
}

}  // namespace

bool HasSituationSentences(uint8_t code) {
    // This list must hold each code of the row tables plus 33, 34 and 36. FollowSentence relies on
    // it: a code given a row but left out here would get the plain keep-lane wording and its row
    // would never be read.
    return IsOneOf(Codes({1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 18, 19, 32, 33, 34, 35, 36}), code);
}

const char* TurnSentence(ETurnGroup group, uint8_t code, uint8_t kind, uint8_t exitCount,
                         bool nameSaysInterchange) {
    // The column is settled before the code is looked at, so an unknown kind gives null whatever
    // the code. For code 33, kind 6, count 0 in the junction group, the column is 4 and the table
    // index 0, giving "前方,请靠右侧车道从,%s立交,离开高速公路" when the name lacks "立交".
    const int column = KindColumn(kind);
    if (column < 0) {
        return nullptr;
    }
    if (IsFreewayOrExpresswayExit(code)) {
        return ExitTurnSentence(group, code, column, exitCount, nameSaysInterchange);
    }
    if (code == kRoundaboutExit) {
        return RoundaboutExitTurnSentence(group, kind, exitCount);
    }
    // A group other than the junction group gets the 300-metre wording. An unlisted code gives
    // null here.
    return group == kJunctionGroup ? RowSentence(kJunctionSentences, code, column)
                                   : RowSentence(kThreeHundredMetreSentences, code, column);
}

const char* KeepLaneSentence(uint8_t kind) {
    // Only keeping left takes a road name; the other two sentences are complete as they stand.
    switch (kind) {
        case kKindKeepLeft:
            return "请保持行驶在%s";
        case kKindKeepRight:
            return "保持右侧车道行驶";
        case kKindStraight:
            return "继续行驶";
        default:
            return nullptr;
    }
}

const char* FollowSentence(uint8_t code, uint8_t kind, uint8_t exitCount) {
    const int column = KindColumn(kind);
    if (column < 0) {
        return nullptr;
    }
    if (!HasSituationSentences(code)) {
        static constexpr const char* kThenKeepLane[] = {"然后靠左侧车道行驶", "然后靠右侧车道行驶",
                                                        "然后继续直行"};
        // Kinds 5, 6 and 7 map to entries 0, 1 and 2. The column test above has already ruled out
        // kinds over 7, so the subscript stays in range; left, right and U-turns say nothing for
        // such a code.
        return kind >= kKindKeepLeft ? kThenKeepLane[kind - kKindKeepLeft] : nullptr;
    }
    if (IsFreewayOrExpresswayExit(code)) {
        const SFollowExitSentences& exit = kFollowExitSentences[code - kFreewayExit];
        // For code 34, kind 2 and count 3 this picks row 1, column 1 of the numbered forms,
        // "然后从第%d个立交出口,右转离开快速路".
        return exitCount >= kLeastNumberedExit ? exit.numbered[column] : exit.unnumbered[column];
    }
    if (code == kRoundaboutExit) {
        if (kind != kKindStraight) {
            return nullptr;
        }
        return exitCount >= kLeastNumberedExit ? "然后,从第%d个路口,离开环岛" : "然后,离开环岛";
    }
    // The code is listed in HasSituationSentences and is not 33, 34 or 36 by now, so a row is
    // found and the result is not null.
    return RowSentence(kFollowSentences, code, column);
}

// The sentence must be one of this module's templates or null, because it is used as a format
// string. A null one is what the lookups return when there is nothing to say.
void FormatSentence(char* out, size_t capacity, const char* sentence, const char* name, int exitCount) {
    if (!out || capacity == 0) {
        return;
    }
    // Clearing first means a null sentence leaves an empty string and not old text, and the
    // player's Say sends nothing for an empty string.
    out[0] = 0;
    if (!sentence) {
        return;
    }
    if (!name) {
        // Passing null for %s is undefined in snprintf, so a missing name becomes an empty one.
        name = "";
    }
    const char* namePlace = strstr(sentence, "%s");
    const char* countPlace = strstr(sentence, "%d");
    if (namePlace && countPlace) {
        // snprintf takes its arguments by position, so they must follow the order of the
        // placeholders. The numbered exit templates put the count first: "请从第%d个立交出口,左转离开高速公路,%s"
        // needs exitCount and then name.
        if (countPlace < namePlace) {
            snprintf(out, capacity, sentence, exitCount, name);
        } else {
            snprintf(out, capacity, sentence, name, exitCount);
        }
    } else if (namePlace) {
        snprintf(out, capacity, sentence, name);
    } else if (countPlace) {
        snprintf(out, capacity, sentence, exitCount);
    } else {
        // A sentence without placeholders is copied as data and is not itself used as a format.
        snprintf(out, capacity, "%s", sentence);
    }
}

}  // namespace tts
