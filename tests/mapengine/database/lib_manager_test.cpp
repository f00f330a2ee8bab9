/*
 * Checks static helpers that work on plain values, the allocation counters of the memory manager,
 * and footer decryption against a footer encrypted here with OpenSSL. The helper tests are mostly
 * tables of inputs with expected results, chosen at the last accepted value and the first refused
 * one. The counters and the cipher keys are static state shared by the whole process. Tests
 * therefore compare counters with values read at their start, and the footer test clears its keys
 * before it ends.
 */
#include "mapengine/database/lib_manager.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cctype>
#include <cstring>
#include <string>

#include "mapengine/database/file_footer.h"
#include "mapengine/database/mem_manager.h"
#include "mapengine/database/rijndael.h"
#include "tests/fixtures/map_test_keys.h"

namespace {

TEST(LibManagerTest, MaskBitsLiveInWordsInsideTheArray) {
    uint32_t mask[2] = {};
    // The last argument is the array size in bytes: 8 bytes are two words, so bits 0 to 63 exist.
    // Bit 63 falls in word 63 / 32 = 1 at position 31, which gives 0x80000000. Bit 64 is refused
    // with 0.
    EXPECT_EQ(1, CLibManager::SetMask32(mask, 63, 8));
    EXPECT_EQ(0x80000000u, mask[1]);
    EXPECT_EQ(0, CLibManager::SetMask32(mask, 64, 8));
    EXPECT_EQ(1, CLibManager::SetMask32(mask, 5, 8));
    EXPECT_EQ(1u << 5, mask[0]);

    struct Case {
        uint32_t bit;
        int value;
    } cases[] = {{5, 1}, {6, 0}, {63, 1}, {64, 0}, {0xFFFFFFFF, 0}};
    // Testing a bit outside the array answers 0, the same as a clear bit, so the result alone does
    // not tell the two apart.
    for (const Case& c : cases) {
        EXPECT_EQ(c.value, CLibManager::TestMask32(mask, c.bit, 8)) << c.bit;
    }
    EXPECT_EQ(1, CLibManager::ClearMask32(mask, 63, 8));
    EXPECT_EQ(0u, mask[1]);
    EXPECT_EQ(0, CLibManager::ClearMask32(mask, 64, 8));
    // A bit array of fewer than 4 bytes holds no word.
    EXPECT_EQ(0, CLibManager::SetMask32(mask, 0, 3));
}

TEST(LibManagerTest, DeltasAgainstTheBoxCentreFitSixteenBits) {
    const tagSBndBox box = {1000, 2000, 3000, 4000};  // centre (2000, 3000)
    struct Case {
        tagPOINT point;
        int divisor;
        int result;
        int16_t dx;
        int16_t dy;
    } cases[] = {
        {{2000 + 32768, 3000}, 1, 0, 0, 0},
        {{2000 + 32768, 3000}, 2, 1, 16384, 0},
        {{2000 + 32767, 3000 - 32767}, 1, 1, 32767, -32767},
        {{2000, 3000 - 32768}, 1, 0, 0, 0},
        {{2000 - 7, 3000 + 7}, 2, 1, -3, 3},  // truncated toward zero
        {{2000, 3000}, 0, 0, 0, 0},
    };
    // The limit applies after the division: an offset of 32768 is refused with divisor 1 but
    // becomes 16384 with divisor 2. The accepted range is symmetric, so -32768 is refused although
    // an int16_t could hold it. A divisor of 0 is refused as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.x);
        // Starting from 99 shows that a refused call still writes the output, setting both deltas
        // to 0.
        tagdPoint out = {99, 99};
        EXPECT_EQ(c.result, CLibManager::dxyFromPnt_Shrink(&out, &c.point, &box, c.divisor));
        EXPECT_EQ(c.dx, out.dx);
        EXPECT_EQ(c.dy, out.dy);
    }
    // The centre of an odd span shifts arithmetically: (-3 + 0) >> 1 = -2.
    const tagSBndBox odd = {-3, -3, 0, 0};
    const tagPOINT origin = {0, 0};
    tagdPoint out = {};
    // With the centre at -2 the delta is 0 - (-2) = 2; a centre rounded toward zero would be -1
    // and give 1.
    EXPECT_EQ(1, CLibManager::dxyFromPnt_Shrink(&out, &origin, &odd, 1));
    EXPECT_EQ(2, out.dx);
    // Corner coordinates far apart do not overflow the centre.
    const tagSBndBox wide = {INT32_MAX - 10, 0, INT32_MAX, 0};
    const tagPOINT edge = {INT32_MAX, 0};
    // The centre is INT32_MAX - 5, so the delta is 5. Adding left and right in 32 bits would
    // overflow before the halving.
    EXPECT_EQ(1, CLibManager::dxyFromPnt_Shrink(&out, &edge, &wide, 1));
    EXPECT_EQ(5, out.dx);
}

TEST(LibManagerTest, BoxesOverlapWithTheirEdges) {
    const tagSBndBox a = {0, 0, 10, 10};
    struct Case {
        tagSBndBox b;
        int overlap;
    } cases[] = {
        {{10, 10, 20, 20}, 1},  // corner touch
        {{2, 2, 3, 3}, 1},      // inside
        {{-5, -5, 20, 20}, 1},  // around
        {{11, 0, 20, 10}, 0},  {{0, -10, 10, -1}, 0},
    };
    // The two boxes that miss lie just one unit beyond an edge of a, at x = 11 and at y = -1.
    for (const Case& c : cases) {
        EXPECT_EQ(c.overlap, CLibManager::CheckOverlap(a, c.b)) << c.b.left << "," << c.b.top;
        EXPECT_EQ(c.overlap, CLibManager::CheckOverlap(c.b, a));
    }
}

TEST(LibManagerTest, TimeStampHasMonthDayAndMilliseconds) {
    const std::string stamp = CLibManager::LocalTimeStr();
    // "(MM/DD) hh:mm:ss.ffff": '9' stands for a digit, every other character for itself.
    const std::string shape = "(99/99) 99:99:99.9999";
    // This has to stop the test on a mismatch, because the loop indexes stamp by the length of
    // shape.
    ASSERT_EQ(stamp.size(), shape.size()) << stamp;
    for (size_t i = 0; i < shape.size(); ++i) {
        EXPECT_TRUE(shape[i] == '9' ? std::isdigit(static_cast<unsigned char>(stamp[i])) != 0 : stamp[i] == shape[i])
            << stamp << " at " << i;
    }
    const time_t now = time(nullptr);
    tm local = {};
    localtime_r(&now, &local);
    // tm_mon counts from 0 while the stamp counts months from 1; position 0 holds the bracket, so
    // the month digits start at 1.
    EXPECT_EQ(local.tm_mon + 1, std::stoi(stamp.substr(1, 2)));
}

TEST(MemManagerTest, CountsAllocationsPerTag) {
    const uint32_t total = CMemManager::m_usage;
    const uint32_t tag3 = CMemManager::m_UsageLog[3];
    void* p = CMemManager::malloc(100, 3);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(total + 100, CMemManager::m_usage);
    EXPECT_EQ(tag3 + 100, CMemManager::m_UsageLog[3]);
    CMemManager::free(p);

    // A tag outside the table counts in the total only.
    uint32_t before[CMemManager::kTagCount];
    // kTagCount is the first index past the table, so the whole table is copied to prove that no
    // entry changes.
    std::memcpy(before, CMemManager::m_UsageLog, sizeof(before));
    void* q = CMemManager::malloc(8, CMemManager::kTagCount);
    // 100 + 8 = 108: the first block was already freed, yet its bytes still count, so the counters
    // add up allocations and are not lowered by free.
    EXPECT_EQ(total + 108, CMemManager::m_usage);
    EXPECT_EQ(0, std::memcmp(before, CMemManager::m_UsageLog, sizeof(before)));
    CMemManager::free(q);
    EXPECT_EQ(1, CMemManager::GetMemLock(0));
}

TEST(FileFooterTest, DecryptsWithTheMapKeyInCbc) {
    SFooter plain = {};
    for (unsigned int i = 0; i < SFooter::kBytes; ++i) {
        plain.bytes[i] = static_cast<unsigned char>(i * 7 + 1);
    }
    SFooter stored = {};
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int written = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, fixtures::kMapTestKey, fixtures::kMapTestChain);
    // Without padding the output is as long as the input, and EncryptUpdate alone delivers it all,
    // provided the footer is a whole number of 16-byte blocks.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_EncryptUpdate(ctx, stored.bytes, &written, plain.bytes, SFooter::kBytes);
    EVP_CIPHER_CTX_free(ctx);
    ASSERT_EQ(static_cast<int>(SFooter::kBytes), written);

    CFileFooter footer(stored);
    EXPECT_EQ(nullptr, footer.getDecryptedFooter());  // no key set yet

    // The footer object was built before the keys existed, so decryption must happen on the call
    // and use the keys set at that moment.
    CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    const SFooter* decrypted = footer.getDecryptedFooter();
    ASSERT_NE(nullptr, decrypted);
    EXPECT_EQ(0, std::memcmp(plain.bytes, decrypted->bytes, SFooter::kBytes));
    // Each call starts from the initial chain block again.
    EXPECT_EQ(0, std::memcmp(plain.bytes, footer.getDecryptedFooter()->bytes, SFooter::kBytes));
    CRijndael::ClearKeys();
}

}  // namespace
