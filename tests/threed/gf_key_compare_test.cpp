/*
 * Checks the key comparators at two levels: single values, which answer nonzero for a match and 0
 * for a difference, and whole tracks, which answer 1 when equal, 0 when a key differs, and -1 when
 * the track words or key counts differ or a track is null. MakeTrack turns a vector of keys into a
 * linked list. The track it returns points into that vector, so the vector has to outlive the
 * track and keep its size.
 */
#include "threed/gf_key_compare.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Minimal key and track records of the shape the comparators read.
struct TestVectorKey {
    uint32_t m_dwTime;
    float value[3];
    TestVectorKey* m_pNext;
};

struct TestVectorTrack {
    int32_t m_nTrackWord;
    TestVectorKey* m_pKeys;
};

struct TestQuatKey {
    uint32_t m_dwTime;
    float value[4];
    TestQuatKey* m_pNext;
};

struct TestQuatTrack {
    int32_t m_nTrackWord;
    TestQuatKey* m_pKeys;
};

struct TestMatrixKey {
    uint32_t m_dwTime;
    float value[4][4];
    TestMatrixKey* m_pNext;
};

struct TestMatrixTrack {
    int32_t m_nTrackWord;
    TestMatrixKey* m_pKeys;
};

const float* GFKeyValue(const TestVectorKey* key) {
    return key->value;
}

const float* GFKeyValue(const TestQuatKey* key) {
    return key->value;
}

// Returns a pointer to rows of four floats, the type a float[4][4] decays to, so the row structure
// survives.
const float (*GFKeyValue(const TestMatrixKey* key))[4] {
    return key->value;
}

// Links the keys in order and returns a track of them.
template <typename Track, typename Key>
Track MakeTrack(int32_t word, std::vector<Key>& keys) {
    // With two keys the first gets the address of the second and the last gets null, overwriting
    // whatever links the keys carried before.
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i].m_pNext = i + 1 < keys.size() ? &keys[i + 1] : nullptr;
    }
    return Track{word, keys.empty() ? nullptr : &keys[0]};
}

TEST(KeyCompareTest, ValuesAreComparedByteForByte) {
    const float a[4] = {1.0f, 2.0f, 3.0f, 4.0f};
    const float b[4] = {1.0f, 2.0f, 3.0f, 5.0f};
    const float negativeZero[4] = {-0.0f, 2.0f, 3.0f, 4.0f};
    const float zero[4] = {0.0f, 2.0f, 3.0f, 4.0f};
    EXPECT_NE(GFCompareVector(a, b), 0);  // only the first three floats count
    // The fourth floats, 4 and 5, are the sole difference, and a quaternion counts them.
    EXPECT_EQ(GFCompareQuat(a, b), 0);
    EXPECT_EQ(GFCompareVector(negativeZero, zero), 0);  // equal values, different bytes
    float m[4][4] = {};
    float n[4][4] = {};
    EXPECT_NE(GFCompareMatrix(m, n), 0);
    // Changes the last of the sixteen floats, which a compare that stopped short would miss.
    n[3][3] = 1.0f;
    EXPECT_EQ(GFCompareMatrix(m, n), 0);
}

TEST(KeyCompareTest, VectorTracksCompareWordsThenKeys) {
    using Keys = std::vector<TestVectorKey>;
    struct Case {
        const char* what;
        int32_t wordA;
        Keys a;
        int32_t wordB;
        Keys b;
        int result;
    };
    const TestVectorKey k1 = {0, {1, 2, 3}, nullptr};
    const TestVectorKey k2 = {10, {4, 5, 6}, nullptr};
    const TestVectorKey k2LaterTime = {11, {4, 5, 6}, nullptr};
    const TestVectorKey k2OtherValue = {10, {4, 5, 7}, nullptr};
    const Case cases[] = {
        {"both empty", -1, {}, -1, {}, 1},
        {"words differ", -1, {k1}, 0, {k1}, -1},
        {"one empty", -1, {k1}, -1, {}, -1},
        {"equal", -1, {k1, k2}, -1, {k1, k2}, 1},
        {"second key time differs", -1, {k1, k2}, -1, {k1, k2LaterTime}, 0},
        {"second key value differs", -1, {k1, k2}, -1, {k1, k2OtherValue}, 0},
        {"one longer", -1, {k1, k2}, -1, {k1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // MakeTrack writes m_pNext, so it works on copies that live until the comparisons below
        // are done; the case table is const.
        Keys a = c.a;
        Keys b = c.b;
        const TestVectorTrack ta = MakeTrack<TestVectorTrack>(c.wordA, a);
        const TestVectorTrack tb = MakeTrack<TestVectorTrack>(c.wordB, b);
        EXPECT_EQ(GFCompareScaleTrack(&ta, &tb), c.result);
        EXPECT_EQ(GFComparePositionTrack(&ta, &tb), c.result);
    }
    const TestVectorTrack empty = {-1, nullptr};
    // The cast gives the null a track type. An empty track against a null one yields -1, unlike
    // two empty tracks, which yield 1.
    EXPECT_EQ(GFCompareScaleTrack(&empty, static_cast<const TestVectorTrack*>(nullptr)), -1);
}

TEST(KeyCompareTest, RotationAndMatrixTracksCompareTheirWholeValues) {
    std::vector<TestQuatKey> qa = {{5, {0, 0, 0, 1}, nullptr}};
    // The negated quaternion stands for the same rotation, but its w differs, so the tracks must
    // not match.
    std::vector<TestQuatKey> qb = {{5, {0, 0, 0, -1}, nullptr}};
    const TestQuatTrack rotA = MakeTrack<TestQuatTrack>(-1, qa);
    const TestQuatTrack rotB = MakeTrack<TestQuatTrack>(-1, qb);
    EXPECT_EQ(GFCompareRotateTrack(&rotA, &rotA), 1);
    EXPECT_EQ(GFCompareRotateTrack(&rotA, &rotB), 0);

    std::vector<TestMatrixKey> ma(2);
    ma[0] = {0, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, nullptr};
    ma[1] = ma[0];
    ma[1].m_dwTime = 20;
    std::vector<TestMatrixKey> mb = ma;
    mb[1].value[3][0] = 0.5f;
    const TestMatrixTrack matA = MakeTrack<TestMatrixTrack>(3, ma);
    const TestMatrixTrack matB = MakeTrack<TestMatrixTrack>(3, mb);
    EXPECT_EQ(GFCompareMatrixTrack(&matA, &matA), 1);
    EXPECT_EQ(GFCompareMatrixTrack(&matA, &matB), 0);
}

}  // namespace
