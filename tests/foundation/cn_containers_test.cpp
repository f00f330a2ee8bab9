/*
 * Checks the list, vector, pair, string and set templates by driving small instances through edge
 * cases and comparing the results with standard containers. Contents are copied out in iteration
 * order into a std::vector, so one equality check covers both values and order. Ownership is
 * checked with an element type that counts its live instances through a caller's integer, which
 * must be back at zero once the container's scope closes. UTF-16 literals are turned into the
 * 16-bit string type before use. Tests share no state: each builds its own containers.
 */
#include "foundation/cn_list.h"
#include "foundation/cn_pair.h"
#include "foundation/cn_set.h"
#include "foundation/cn_string.h"
#include "foundation/cn_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using WendaxStl::CnList;
using WendaxStl::CnPair;
using WendaxStl::CnSet;
using WendaxStl::CnString;
using WendaxStl::CnVector;
using WideString = CnString<unsigned short>;

// Copies code units one at a time up to the terminating zero, so an empty literal gives an empty
// string and a zero inside a literal would end the text there.
WideString Wide(const char16_t* text) {
    WideString out;
    for (; *text; ++text) {
        out.append(static_cast<unsigned short>(*text));
    }
    return out;
}

// The values of a container in its own order.
template <class Container>
auto Values(const Container& container) {
    using Value = std::decay_t<decltype(*container.begin())>;
    // The range constructor walks from begin() to end(), so a broken link or a wrong end shows up
    // as a different vector in the caller's comparison.
    return std::vector<Value>(container.begin(), container.end());
}

// Counts its live copies, so a test sees whether a container frees what it holds.
class Tracked {
public:
    // The counter is borrowed, not owned: it must outlive every instance, which is why the tests
    // declare it outside the scope that holds the container.
    Tracked(int id, int* live) : m_id(id), m_live(live) { ++*m_live; }
    Tracked(const Tracked& other) : m_id(other.m_id), m_live(other.m_live) { ++*m_live; }
    // With assignment deleted, a container of these has to construct and destroy its elements;
    // code that assigned over an existing element would not compile. The declared copy constructor
    // also means there is no implicit move, so every transfer counts as a copy.
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { --*m_live; }
    // Ordering looks at the id alone, so two instances with equal ids are duplicates to a set.
    bool operator<(const Tracked& other) const { return m_id < other.m_id; }

private:
    int m_id;
    int* m_live;
};

// ---- CnList

TEST(CnList, EmptyListHasNoValuesAndIgnoresPops) {
    CnList<int> list;
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.size(), 0u);
    EXPECT_EQ(list.begin(), list.end());
    list.pop_front();
    list.pop_back();
    EXPECT_TRUE(list.empty());
}

TEST(CnList, LinksAtBothEndsAndWalksBothWays) {
    CnList<int> list;
    list.push_back(2);
    list.push_front(1);
    list.push_back(3);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list.front(), 1);
    EXPECT_EQ(list.back(), 3);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3}));
    std::vector<int> backwards;
    // end() refers to no value, so the iterator is stepped back before it is read; the decrement
    // in the body is also what advances the loop.
    for (auto it = list.end(); it != list.begin();) {
        backwards.push_back(*--it);
    }
    EXPECT_EQ(backwards, (std::vector<int>{3, 2, 1}));

    list.pop_front();
    list.pop_back();
    EXPECT_EQ(Values(list), (std::vector<int>{2}));
    EXPECT_EQ(list.front(), list.back());
}

TEST(CnList, EraseUnlinksOneValueAndReturnsTheNext) {
    struct Case {
        int position;
        std::vector<int> left;
        int next;  // -1 for the end
    } cases[] = {
        {0, {2, 3}, 2},
        {1, {1, 3}, 3},
        {2, {1, 2}, -1},
    };
    for (const Case& c : cases) {
        CnList<int> list;
        for (int value : {1, 2, 3}) {
            list.push_back(value);
        }
        auto next = list.erase(std::next(list.begin(), c.position));
        EXPECT_EQ(Values(list), c.left) << "position " << c.position;
        EXPECT_EQ(list.size(), c.left.size());
        // The end case is split off because the end iterator must not be dereferenced.
        if (c.next < 0) {
            EXPECT_EQ(next, list.end());
        } else {
            EXPECT_EQ(*next, c.next);
        }
    }
    CnList<int> single;
    single.push_back(7);
    // The erased node is both head and tail, so both ends have to be reset; the push_front below
    // would otherwise link to a freed node.
    EXPECT_EQ(single.erase(single.begin()), single.end());
    EXPECT_TRUE(single.empty());
    single.push_front(8);
    EXPECT_EQ(Values(single), (std::vector<int>{8})) << "usable again once emptied";
}

TEST(CnList, CopiesAreDeepAndStorageIsFreed) {
    int live = 0;
    {
        CnList<Tracked> list;
        for (int id = 0; id < 3; ++id) {
            // The temporary raises the count and drops it again when the statement ends, leaving
            // one live instance per stored value.
            list.push_back(Tracked(id, &live));
        }
        EXPECT_EQ(live, 3);
        {
            CnList<Tracked> copy(list);
            EXPECT_EQ(live, 6);
            copy.pop_front();
            EXPECT_EQ(list.size(), 3u);
            // The copy holds two values at this point and the source three. Assignment must free
            // the two before or after copying the three, or the count would not return to 3 when
            // the copy goes out of scope.
            copy = list;
            EXPECT_EQ(copy.size(), 3u);
            const CnList<Tracked>& same = copy;
            // Source and destination are the same object here, so an assignment that cleared first
            // and copied afterwards would end up empty.
            copy = same;
            EXPECT_EQ(copy.size(), 3u) << "assigning a list to itself keeps it";
        }
        EXPECT_EQ(live, 3);
        list.clear();
        EXPECT_EQ(live, 0);
        list.push_back(Tracked(9, &live));
    }
    EXPECT_EQ(live, 0) << "the destructor frees every value";
}

// ---- CnVector

TEST(CnVector, GrowsAndShrinksAtTheBack) {
    CnVector<int> values;
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(values.begin(), values.end());
    // Popping an empty vector must leave the size at zero; an unsigned size that wrapped around
    // would fail the empty() check below.
    values.pop_back();
    values.reserve(100);
    EXPECT_TRUE(values.empty()) << "reserving adds no values";
    for (int i = 0; i < 100; ++i) {
        values.push_back(i);
    }
    EXPECT_EQ(values.size(), 100u);
    EXPECT_EQ(values.front(), 0);
    EXPECT_EQ(values.back(), 99);
    EXPECT_EQ(values[42], 42);
    values[42] = -1;
    EXPECT_EQ(values[42], -1);
    values.pop_back();
    EXPECT_EQ(values.back(), 98);
    values.clear();
    EXPECT_TRUE(values.empty());
}

CnVector<int> OneTwoThree() {
    CnVector<int> values;
    for (int value : {1, 2, 3}) {
        values.push_back(value);
    }
    return values;
}

TEST(CnVector, EraseByIndexOrIterator) {
    struct Case {
        std::size_t index;
        std::vector<int> left;
    } cases[] = {
        {0, {2, 3}}, {1, {1, 3}}, {2, {1, 2}}, {3, {1, 2, 3}},  // past the end: nothing happens
    };
    for (const Case& c : cases) {
        CnVector<int> byIndex = OneTwoThree();
        byIndex.erase(c.index);
        EXPECT_EQ(Values(byIndex), c.left) << "index " << c.index;
        // Index 3 equals the size, which the index overload ignores. As an iterator it would be
        // end(), which names no element to erase, so that form is skipped.
        if (c.index < 3) {
            CnVector<int> byIterator = OneTwoThree();
            auto next = byIterator.erase(byIterator.begin() + static_cast<std::ptrdiff_t>(c.index));
            EXPECT_EQ(Values(byIterator), c.left) << "iterator " << c.index;
            // The returned iterator sits where the erased element was: erasing index 1 of {1, 2,
            // 3} leaves {1, 3} and returns offset 1, now holding 3. For index 2 that offset is
            // end().
            EXPECT_EQ(next - byIterator.begin(), static_cast<std::ptrdiff_t>(c.index));
        }
    }
}

TEST(CnVector, InsertBeforeAnyPosition) {
    struct Case {
        std::ptrdiff_t position;
        std::vector<int> result;
    } cases[] = {
        {0, {9, 1, 2, 3}},
        {1, {1, 9, 2, 3}},
        {3, {1, 2, 3, 9}},
    };
    for (const Case& c : cases) {
        CnVector<int> values = OneTwoThree();
        auto inserted = values.insert(values.begin() + c.position, 9);
        // Reads through the returned iterator, because inserting may move the storage and
        // invalidate the one passed in.
        EXPECT_EQ(*inserted, 9);
        EXPECT_EQ(Values(values), c.result) << "position " << c.position;
    }
    CnVector<int> empty;
    empty.insert(empty.end(), 5);
    EXPECT_EQ(Values(empty), (std::vector<int>{5}));
}

TEST(CnVector, CopiesAreDeepAndMovesCarryTheValues) {
    CnVector<WideString> words;
    words.push_back(Wide(u"北京"));
    words.push_back(Wide(u"上海"));
    CnVector<WideString> copy(words);
    copy[0] = Wide(u"天津");
    EXPECT_EQ(words[0], Wide(u"北京"));

    CnVector<WideString> moved(std::move(copy));
    EXPECT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0], Wide(u"天津"));
    copy = moved;
    EXPECT_EQ(Values(copy), Values(moved)) << "a moved-from array can be assigned again";

    CnVector<CnPair<short, unsigned char>> cities;
    cities.push_back(CnPair<short, unsigned char>(3101, 2));
    EXPECT_EQ(cities.front().first, 3101);
    EXPECT_EQ(cities.front().second, 2);
}

// ---- CnPair

TEST(CnPair, HoldsTwoValues) {
    const CnPair<int, double> empty;
    EXPECT_EQ(empty.first, 0);
    EXPECT_EQ(empty.second, 0.0);
    CnPair<const char*, int> pair("a", 5);
    pair.second = 6;
    EXPECT_STREQ(pair.first, "a");
    EXPECT_EQ(pair.second, 6);
}

// ---- CnString

TEST(CnString, EmptyAndNullTextsAreTheEmptyString) {
    for (const WideString& s : {WideString(), WideString(nullptr)}) {
        EXPECT_TRUE(s.empty());
        EXPECT_EQ(s.size(), 0u);
        ASSERT_NE(s.c_str(), nullptr);
        EXPECT_EQ(s.c_str()[0], 0);
    }
    CnString<char> text("abc");
    // The cast gives the null a text pointer type, so this is the assignment from text; it must
    // discard "abc" rather than leave it in place.
    text = static_cast<const char*>(nullptr);
    EXPECT_STREQ(text.c_str(), "");
}

TEST(CnString, AppendsTextsAndUnits) {
    CnString<char> text("ab");
    text += "cd";
    text.append('e');
    text += 'f';
    // A null text and a zero unit both add nothing, so the length stays at the six units appended
    // so far.
    text.append(static_cast<const char*>(nullptr));
    text.append('\0');
    EXPECT_STREQ(text.c_str(), "abcdef");
    EXPECT_EQ(text.length(), 6u);
    EXPECT_EQ(text[2], 'c');
    EXPECT_EQ(text[6], '\0') << "the terminator follows the last unit";

    // The source lies inside the string's own buffer, so it must stay readable while the buffer
    // grows and its old terminator is overwritten. Offset 4 of "abcdef" is "ef", giving
    // "abcdefef".
    text.append(text.c_str() + 4);
    EXPECT_STREQ(text.c_str(), "abcdefef") << "a string can append a piece of itself";
    text = text.c_str() + 6;
    EXPECT_STREQ(text.c_str(), "ef") << "and be assigned one";

    WideString wide = Wide(u"中");
    wide += Wide(u"文").c_str();
    EXPECT_EQ(wide.size(), 2u);
    EXPECT_EQ(wide[1], 0x6587);
    EXPECT_EQ(wide[2], 0);
}

TEST(CnString, CopiesAreIndependentAndMovesLeaveTheEmptyString) {
    CnString<char> original("abc");
    CnString<char> copy(original);
    // Writing through the index would also change the original if the two strings shared a buffer.
    copy[0] = 'x';
    copy += "d";
    EXPECT_STREQ(original.c_str(), "abc");
    EXPECT_STREQ(copy.c_str(), "xbcd");
    original = copy;
    EXPECT_EQ(original, copy);

    CnString<char> moved(std::move(copy));
    EXPECT_STREQ(moved.c_str(), "xbcd");
    // A moved-from string is left the empty string and can be used again.
    EXPECT_STREQ(copy.c_str(), "");
    EXPECT_EQ(copy.size(), 0u);
    copy += "e";
    EXPECT_STREQ(copy.c_str(), "e");
}

TEST(CnString, ComparesUnitByUnitAsUnsignedValues) {
    struct Case {
        const char16_t* a;
        const char16_t* b;
        bool equal;
        bool less;
    } cases[] = {
        {u"", u"", true, false},        {u"", u"a", false, true},       {u"ab", u"abc", false, true},
        {u"abd", u"abc", false, false}, {u"a", u"\u8000", false, true}, {u"\uffff", u"\u0100", false, false},
    };
    // The last two rows depend on unsigned comparison: 0xffff is 65535 and sorts after 0x0100,
    // while as a signed 16-bit value it would be -1 and sort before it. A prefix such as "ab"
    // sorts before "abc".
    for (const Case& c : cases) {
        const WideString a = Wide(c.a);
        const WideString b = Wide(c.b);
        EXPECT_EQ(a == b, c.equal);
        EXPECT_EQ(a != b, !c.equal);
        EXPECT_EQ(a < b, c.less);
        // The set comparator must agree with operator<, here given raw text pointers.
        EXPECT_EQ(WendaxStl::lessLPCWSTR()(a.c_str(), b.c_str()), c.less);
    }
    // 0xe4 is 228 unsigned but -28 as a signed char, which would sort before 'a' (97).
    EXPECT_TRUE(CnString<char>("a") < CnString<char>("\xe4")) << "bytes compare unsigned";
}

// ---- CnSet

TEST(CnSet, EmptySetFindsNothing) {
    CnSet<int> set;
    EXPECT_TRUE(set.empty());
    EXPECT_EQ(set.begin(), set.end());
    EXPECT_EQ(set.find(1), set.end());
    EXPECT_EQ(set.count(1), 0u);
    EXPECT_EQ(set.erase(1), 0u);
    set.clear();
    EXPECT_EQ(set.size(), 0u);
}

TEST(CnSet, IteratesInOrderWhateverTheInsertionOrder) {
    std::vector<int> ascending(1000);
    std::iota(ascending.begin(), ascending.end(), 1);
    std::vector<int> descending(ascending.rbegin(), ascending.rend());
    std::vector<int> shuffled = ascending;
    // The fixed seed makes the generator produce the same sequence on every run.
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    for (const std::vector<int>* order : {&ascending, &descending, &shuffled}) {
        CnSet<int> set;
        for (int key : *order) {
            EXPECT_TRUE(set.insert(key).second);
        }
        EXPECT_EQ(set.size(), 1000u);
        EXPECT_EQ(Values(set), ascending);
        EXPECT_EQ(set.count(500), 1u);
        EXPECT_EQ(set.count(1001), 0u);
    }
}

TEST(CnSet, KeepsEachUtf16StringOnceInCodeUnitOrder) {
    CnSet<WideString, WendaxStl::lessLPCWSTR> set;
    // Seven inserts leave five keys, since two words come twice. The empty string sorts first,
    // then "b" before the longer "bj", then the words with larger code units.
    for (const char16_t* word : {u"北京", u"bj", u"北京", u"", u"b", u"bj", u"\uffff"}) {
        set.insert(Wide(word));
    }
    const auto again = set.insert(Wide(u"bj"));
    EXPECT_FALSE(again.second);
    EXPECT_EQ(*again.first, Wide(u"bj")) << "a present key is returned, not added";
    EXPECT_EQ(Values(set),
              (std::vector<WideString>{Wide(u""), Wide(u"b"), Wide(u"bj"), Wide(u"北京"), Wide(u"\uffff")}));
    EXPECT_EQ(set.find(Wide(u"北京")) != set.end(), true);
    // A prefix of a stored key must not match it.
    EXPECT_EQ(set.count(Wide(u"北")), 0u);
}

TEST(CnSet, EraseRemovesOneKeyAndKeepsTheOrder) {
    struct Case {
        int key;
        std::vector<int> left;
        int next;  // -1 for the end
    } cases[] = {
        {1, {2, 3, 4, 5}, 2},
        {3, {1, 2, 4, 5}, 4},
        {5, {1, 2, 3, 4}, -1},
    };
    for (const Case& c : cases) {
        CnSet<int> byKey;
        CnSet<int> byIterator;
        for (int key : {3, 1, 5, 2, 4}) {
            byKey.insert(key);
            byIterator.insert(key);
        }
        // The result is the number of keys removed, so the second call on the same key gives 0.
        EXPECT_EQ(byKey.erase(c.key), 1u);
        EXPECT_EQ(byKey.erase(c.key), 0u);
        EXPECT_EQ(Values(byKey), c.left) << "key " << c.key;
        const auto next = byIterator.erase(byIterator.find(c.key));
        EXPECT_EQ(Values(byIterator), c.left);
        EXPECT_EQ(byIterator.size(), 4u);
        if (c.next < 0) {
            EXPECT_EQ(next, byIterator.end());
        } else {
            EXPECT_EQ(*next, c.next);
        }
    }
}

TEST(CnSet, FreesItsKeys) {
    int live = 0;
    {
        CnSet<Tracked> set;
        // Id 1 comes twice, so four inserts keep three keys; the refused instance must be
        // destroyed with its temporary.
        for (int id : {2, 1, 3, 1}) {
            set.insert(Tracked(id, &live));
        }
        EXPECT_EQ(live, 3) << "a refused key is not kept";
        set.erase(set.begin());
        EXPECT_EQ(live, 2);
        set.clear();
        EXPECT_EQ(live, 0);
        EXPECT_TRUE(set.empty());
        set.insert(Tracked(4, &live));
        EXPECT_EQ(set.size(), 1u);
    }
    EXPECT_EQ(live, 0) << "the destructor frees every key";
}

}  // namespace
