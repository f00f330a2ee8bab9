// The map key setting: a well-formed key file hands its three values to the decryptor; anything
// else leaves the keys that were set before.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "mapengine/database/map_key_file.h"
#include "mapengine/database/rijndael.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

// Each line is 32 hex digits and a line break, 33 characters. The cases below rely on this: the
// first 66 characters are two values, and dropping 33 removes the first. The values must equal the
// fixture keys, or the fingerprints would not match.
constexpr char kTestKeyLines[] =
    "3a915c07e428b64f12d96ea3701bc58d\n"
    "5e02b74499c12d6af31887304bec65d2\n"
    "c827731e0da654f9368be04c912f7a05\n";

// What each cipher of the current keys makes of one block: which keys are set.
std::array<unsigned char, 32> Fingerprint() {
    static const unsigned char kBlock[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::array<unsigned char, 32> out{};
    // The flag selects between the two keys, so each half of the result depends on a different one
    // and swapped keys are noticed.
    CRijndael first(false);
    CRijndael second(true);
    first.Encrypt(kBlock, out.data(), 16, 1);
    second.Encrypt(kBlock, out.data() + 16, 16, 1);
    return out;
}

std::array<unsigned char, 32> FingerprintOfTestKeys() {
    // Replaces whatever keys were set and leaves none behind, so callers must set or load their
    // own afterwards.
    CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    const auto print = Fingerprint();
    CRijndael::ClearKeys();
    return print;
}

class MapKeyFileTest : public ::testing::Test {
protected:
    // The keys are static, so without this they would reach into later tests.
    void TearDown() override { CRijndael::ClearKeys(); }
};

TEST_F(MapKeyFileTest, AWellFormedFileSetsTheKeys) {
    const auto expected = FingerprintOfTestKeys();
    // The second form mixes what the parser has to accept: a comment line, blank lines, leading
    // and trailing blanks, upper-case digits, a carriage return, and a last line without a line
    // break.
    const std::string forms[] = {
        kTestKeyLines,
        std::string("# deployment keys\n\n  ") + "3A915C07E428B64F12D96EA3701BC58D \r\n" +
            "5e02b74499c12d6af31887304bec65d2\n\n" + "c827731e0da654f9368be04c912f7a05",
    };
    for (const std::string& text : forms) {
        // Without clearing, the second form could pass on the keys loaded by the first.
        CRijndael::ClearKeys();
        ASSERT_EQ(LoadMapKeyText(text.data(), text.size()), 1) << text;
        EXPECT_EQ(Fingerprint(), expected) << text;
    }
}

TEST_F(MapKeyFileTest, AMalformedFileKeepsTheKeysSetBefore) {
    const std::string good = kTestKeyLines;
    const std::string cases[] = {
        "",
        good.substr(0, 66),                                       // two values
        good + "00112233445566778899aabbccddeeff\n",              // four values
        "3a915c07e428b64f12d96ea3701bc58\n" + good.substr(33),    // 31 digits
        "3a915c07e428b64f12d96ea3701bc58dd\n" + good.substr(33),  // 33 digits
        "3a915c07e428b64f12d96ea3701bc5xz\n" + good.substr(33),   // not hex
        "3a915c07 e428b64f12d96ea3701bc58d\n" + good.substr(33),  // blank inside
        good + std::string(5000, '#'),                            // too long for a key file
    };
    // The starting keys differ from those in the file text, so applying even one value before
    // finding the error would change the fingerprint.
    CRijndael::SetKeys(fixtures::kMapTestSecondKey, fixtures::kMapTestKey, fixtures::kMapTestSecondKey);
    const auto before = Fingerprint();
    // The overlong case holds three good values followed by a comment, so its size is the only
    // reason to refuse it.
    for (const std::string& text : cases) {
        EXPECT_EQ(LoadMapKeyText(text.data(), text.size()), 0) << text;
        EXPECT_EQ(Fingerprint(), before) << text;
    }
}

TEST_F(MapKeyFileTest, TheFileIsReadWholeOrNotAtAll) {
    const auto expected = FingerprintOfTestKeys();
    fixtures::ScratchDir dir;
    EXPECT_EQ(LoadMapKeyFile(dir.File("missing").c_str()), 0);
    EXPECT_EQ(LoadMapKeyFile(nullptr), 0);
    // Write returns the path of the file it made. No keys are set at this point, so the
    // fingerprint below can only come from this load.
    ASSERT_EQ(LoadMapKeyFile(dir.Write("keys", kTestKeyLines).c_str()), 1);
    EXPECT_EQ(Fingerprint(), expected);
}

}  // namespace
