// The orders of the favourite-place list (its qsort comparators) and the bounded texts of a
// favourite-place record as the favourite-place screens read and write them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "screens/favourites/find_list_my_poi.h"
#include "screens/favourites/my_poi_texts.h"

namespace {

// Runs the list's comparators through the same qsort call and compares the resulting name
// sequences, then writes, overfills and reads back the text fields of a record. Sorted turns rows
// of plain keys into the entry and element pair the comparators read, so a case needs only keys
// and expected names. Repeat and Read do the same service for the text tests, which check lengths
// at both ends: the field's and the caller's buffer.
struct SKeys {
    const char* name;
    // 0 means not pinned; other values pin the place, and the smaller goes first, so 2 comes
    // before 7.
    unsigned char lock;
    uint32_t stamp;
    uint32_t distance;
    unsigned char use;
    unsigned char layer;
};

using Compare = int (*)(const void*, const void*);

// The names of the places in the comparator's order.
std::vector<std::string> Sorted(const std::vector<SKeys>& keys, Compare compare) {
    // Sized once and never grown afterwards, because the elements keep pointers into this vector.
    std::vector<tagMYPOI_INFO_Q3> entries(keys.size());
    std::vector<S_MYPOISET> elements(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        entries[i] = {{0, 0}, static_cast<unsigned short>(i), keys[i].layer, keys[i].lock, keys[i].use, keys[i].stamp};
        // The distance travels in the element, the other keys in the entry it points to. The index
        // leads back to the name once the elements have moved.
        elements[i] = {&entries[i], keys[i].distance, static_cast<uint32_t>(i), nullptr};
    }
    // qsort promises no order for elements that compare equal, so rows passed in need distinct
    // keys for a fixed result.
    std::qsort(elements.data(), elements.size(), sizeof(S_MYPOISET), compare);
    std::vector<std::string> names;
    for (const S_MYPOISET& element : elements) {
        names.push_back(keys[element.index].name);
    }
    return names;
}

// Two pinned places (pinned in the order B, A) and three others whose keys rank them differently
// in each order.
const std::vector<SKeys> kPlaces = {
    // name lock stamp distance use layer
    {"old-near-rare-5", 0, 100, 10, 1, 5},
    {"pinned-A", 7, 50, 9000, 0, 9},
    {"new-far-often-1", 0, 300, 5000, 9, 1},
    {"pinned-B", 2, 400, 1, 200, 0},
    {"mid-mid-mid-3", 0, 200, 700, 4, 3},
};

TEST(MyPOIOrdersTest, PinnedPlacesComeFirstInPinOrderThenTheOrdersKey) {
    struct SCase {
        const char* order;
        Compare compare;
        std::vector<std::string> names;
    };
    // pinned-A has the worst key in each order (stamp 50, distance 9000, use 0, category 9), so
    // its second place comes from the pin alone. Among the unpinned, distances 10, 700, 5000 give
    // the reverse of the sequence the other three keys give.
    const SCase cases[] = {
        {"time stamp, newest first", CUIFindListMyPOI::SortPOIbyRecIndex,
         {"pinned-B", "pinned-A", "new-far-often-1", "mid-mid-mid-3", "old-near-rare-5"}},
        {"distance, nearest first", CUIFindListMyPOI::SortPOIbyDistance,
         {"pinned-B", "pinned-A", "old-near-rare-5", "mid-mid-mid-3", "new-far-often-1"}},
        {"use count, most used first", CUIFindListMyPOI::SortPOIbyUsedTime,
         {"pinned-B", "pinned-A", "new-far-often-1", "mid-mid-mid-3", "old-near-rare-5"}},
        {"category", CUIFindListMyPOI::SortPOIbyLayerIndex,
         {"pinned-B", "pinned-A", "new-far-often-1", "mid-mid-mid-3", "old-near-rare-5"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.order);
        EXPECT_EQ(Sorted(kPlaces, c.compare), c.names);
    }
}

TEST(MyPOIOrdersTest, EqualKeysCompareEqualAndAPinnedPlaceGoesFirstBothWays) {
    tagMYPOI_INFO_Q3 first{{0, 0}, 0, 3, 0, 5, 100};
    tagMYPOI_INFO_Q3 second = first;
    // The record numbers and element indexes differ while the sort keys match, so a result of 0
    // shows that neither breaks a tie.
    second.recordNumber = 1;
    const S_MYPOISET a{&first, 250, 0, nullptr};
    const S_MYPOISET b{&second, 250, 1, nullptr};
    EXPECT_EQ(SortPOIbyLockIndex(&a, &b), 0);
    for (Compare compare : {CUIFindListMyPOI::SortPOIbyRecIndex, CUIFindListMyPOI::SortPOIbyDistance,
                            CUIFindListMyPOI::SortPOIbyUsedTime, CUIFindListMyPOI::SortPOIbyLayerIndex}) {
        // b points at second, so changing the entry is enough; the reset is needed because the
        // previous pass left 4 here.
        second.lockIndex = 0;
        EXPECT_EQ(compare(&a, &b), 0);
        second.lockIndex = 4;
        EXPECT_GT(compare(&a, &b), 0);
        EXPECT_LT(compare(&b, &a), 0);
    }
}

// Used alone, this comparator is plainly ascending and puts 0 ahead of 1 and 3, the opposite of
// where the list's four orders put unpinned places.
TEST(MyPOIOrdersTest, TheLockOrderRanksUnpinnedPlacesFirst) {
    EXPECT_EQ(Sorted({{"3", 3, 0, 0, 0, 0}, {"0", 0, 0, 0, 0, 0}, {"1", 1, 0, 0, 0, 0}}, &SortPOIbyLockIndex),
              (std::vector<std::string>{"0", "1", "3"}));
}

std::u16string Repeat(char16_t unit, size_t count) {
    return std::u16string(count, unit);
}

// One buffer of the name's size serves every field read here; the string is built up to the
// terminator, so ReadMyPOIText has to write one.
std::u16string Read(const tagMYPOI_INFOQ3& record, EMyPOITextField field) {
    unsigned short text[kMyPOINameUnits];
    ReadMyPOIText(record, field, text, kMyPOINameUnits);
    return std::u16string(reinterpret_cast<const char16_t*>(text));
}

// A field keeps at most its units - 1 characters and its terminator, and a write never reaches
// the field after it.
TEST(MyPOITextsTest, AFieldKeepsAtMostItsUnitsLessOneAndLeavesTheNextFieldAlone) {
    struct SCase {
        EMyPOITextField field;
        EMyPOITextField next;
        size_t kept;
    };
    const SCase cases[] = {
        {MYPOI_TEXT_NAME, MYPOI_TEXT_TELEPHONE, 63},
        {MYPOI_TEXT_TELEPHONE, MYPOI_TEXT_ADDRESS, 15},
        {MYPOI_TEXT_ADDRESS, MYPOI_TEXT_NAME, 63},
        {MYPOI_TEXT_NOTE, MYPOI_TEXT_PHOTO, 63},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.field);
        tagMYPOI_INFOQ3 record{};
        const std::u16string next = u"next";
        // The neighbour is written before the long text, so an overrun would show as a changed
        // "next".
        WriteMyPOIText(record, c.next, reinterpret_cast<const unsigned short*>(next.c_str()));
        // 100 characters exceed the longest kept length, 63, so each field has to cut the text.
        const std::u16string text = Repeat(u'字', 100);
        WriteMyPOIText(record, c.field, reinterpret_cast<const unsigned short*>(text.c_str()));
        EXPECT_EQ(Read(record, c.field), Repeat(u'字', c.kept));
        EXPECT_EQ(Read(record, c.next), next);
    }
}

// A record from a file may fill a field to its end: the text read stops at the field's end.
TEST(MyPOITextsTest, AFieldFilledToItsEndReadsAsATerminatedText) {
    tagMYPOI_INFOQ3 record{};
    for (unsigned short& unit : record.telephone) {
        unit = '9';
    }
    // With the address full as well, a telephone read that ran on would pick up 'A's after the
    // nines.
    for (unsigned short& unit : record.address) {
        unit = 'A';
    }
    EXPECT_EQ(Read(record, MYPOI_TEXT_TELEPHONE), Repeat(u'9', 15));
    // Here the buffer is the tighter limit: 4 units hold three characters and the terminator.
    unsigned short small[4];
    ReadMyPOIText(record, MYPOI_TEXT_ADDRESS, small, 4);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(small)), u"AAA");
}

TEST(MyPOITextsTest, TheShownNameIsItsFirstBarFieldOfAtMost31Characters) {
    struct SCase {
        std::u16string name;
        std::u16string shown;
    };
    // An empty first field stays empty rather than falling through to the next one. The
    // 40-character name fits the stored field, and its bar lies beyond character 31, so only the
    // shown length cuts it.
    const SCase cases[] = {
        {u"Kunstmuseum|Städtle 32|Vaduz", u"Kunstmuseum"},
        {u"|after an empty field", u""},
        {u"no bar at all", u"no bar at all"},
        {Repeat(u'名', 40) + u"|x", Repeat(u'名', 31)},
    };
    for (const SCase& c : cases) {
        tagMYPOI_INFOQ3 record{};
        WriteMyPOIText(record, MYPOI_TEXT_NAME, reinterpret_cast<const unsigned short*>(c.name.c_str()));
        unsigned short shown[kMyPOIShownUnits];
        ShownMyPOIName(record, shown);
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(shown)), c.shown);
    }
}

}  // namespace
