// The map builder's key sets: fresh ones from the random source, their key file written for its
// owner only and read back, and the given key files it accepts.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "mapbuilder/map_key_file_reader.h"
#include "mapbuilder/map_key_file_writer.h"
#include "mapbuilder/map_key_set.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using fixtures::MapKeySet;

// The comparison covers all three parts, so a key file that loses, swaps or alters one line of a
// set with three different parts fails the round trip.
bool SameKeys(const MapKeySet& a, const MapKeySet& b) {
    return a.key == b.key && a.secondKey == b.secondKey && a.chain == b.chain;
}

TEST(MapBuilderKeys, AFreshSetIsReadBackFromItsKeyFileAndDiffersFromTheNext) {
    fixtures::ScratchDir dir;
    const MapKeySet fresh = fixtures::FreshMapKeySet();
    fixtures::WriteMapKeyFile(dir.File("map.keys"), fresh);
    EXPECT_TRUE(SameKeys(fixtures::ReadMapKeyFile(dir.File("map.keys")), fresh));
    // The second set must differ from the first in each part by itself; a source that renewed the
    // key but repeated the chain block would fail here.
    const MapKeySet next = fixtures::FreshMapKeySet();
    EXPECT_NE(fresh.key, next.key);
    EXPECT_NE(fresh.secondKey, next.secondKey);
    EXPECT_NE(fresh.chain, next.chain);
}

TEST(MapBuilderKeys, AGivenKeyFileIsThreeLinesOfThirtyTwoDigits) {
    // These digits must stay equal to fixtures::kMapTestKeys, with which the accepted texts are
    // compared. The first two strings end in a newline and chain does not, so a case can end the
    // text without one, lengthen the last value by a digit, or, with substr(0, 32), put two values
    // on one line.
    const std::string key = "3a915c07e428b64f12d96ea3701bc58d\n";
    const std::string second = "5e02b74499c12d6af31887304bec65d2\n";
    const std::string chain = "c827731e0da654f9368be04c912f7a05";
    const struct {
        const char* what;
        std::string text;
        bool accepted;
    } cases[] = {
        {"plain", key + second + chain + "\n", true},
        {"comments, blank lines, blanks, upper case, CR LF",
         "# keys\n\n  3A915C07E428B64F12D96EA3701BC58D \r\n" + second + "\n\t#\n" + chain, true},
        {"two lines", key + second, false},
        {"four lines", key + second + chain + "\n" + key, false},
        {"a digit short", key + second + chain.substr(1), false},
        {"a digit long", key + second + chain + "0", false},
        {"not hexadecimal", key + second + "g" + chain.substr(1), false},
        {"two values on a line", key + second.substr(0, 32) + " " + chain, false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<MapKeySet> keys = fixtures::ParseMapKeyText(c.text);
        // A wrong verdict ends the test here, so the value below is read just for a text that was
        // meant to be accepted.
        ASSERT_EQ(keys.has_value(), c.accepted);
        if (keys) {
            EXPECT_TRUE(SameKeys(*keys, fixtures::kMapTestKeys));
        }
    }
    fixtures::ScratchDir dir;
    // ParseMapKeyText answers a bad text with an empty optional, whereas reading from a path
    // throws, for an absent file as for one of 5000 bytes.
    EXPECT_THROW(fixtures::ReadMapKeyFile(dir.File("absent.keys")), std::runtime_error);
    EXPECT_THROW(fixtures::ReadMapKeyFile(dir.Write("long.keys", std::string(5000, '#'))),
                 std::runtime_error);
}

// What an earlier run left at the aside name, a file readable by others or a link to another
// file, neither widens the key file's access nor writes through the link.
TEST(MapBuilderKeys, TheKeyFileIsMadeAfreshForItsOwnerOnly) {
    fixtures::ScratchDir dir;
    const std::string keys = dir.File("map.keys");
    const std::string other = dir.Write("other.txt", "kept");
    // Both passes write the same map.keys, so the second one also replaces an existing key file.
    // It needs the aside name free, because create_symlink fails on a name that exists; the check
    // at the end of the first pass makes sure of that.
    for (bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link" : "a readable file");
        if (link) {
            fs::create_symlink(other, keys + ".new");
        } else {
            dir.Write("map.keys.new", "left over");
            fs::permissions(keys + ".new",
                            fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
        }
        fixtures::WriteMapKeyFile(keys, fixtures::kMapTestKeys);
        // The mask drops the bits above the nine access bits. What is left must be exactly read
        // and write for the owner, so the left-over file's read permission for others has not been
        // carried over.
        EXPECT_EQ(fs::status(keys).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_TRUE(SameKeys(fixtures::ReadMapKeyFile(keys), fixtures::kMapTestKeys));
        // symlink_status looks at the name itself. A plain exists would follow a link and report
        // on its target instead.
        EXPECT_FALSE(fs::exists(fs::symlink_status(keys + ".new")));
        EXPECT_EQ(fixtures::ScratchDir::Read(other), "kept");
    }
}

}  // namespace
