/*
 * Checks the lookups and comparisons that work on node names built from parts joined by
 * underscores, such as GM_Building_Roof_Bone01_2. Prefix and table lookups turn a name into a
 * number, the part functions copy one piece into a caller's buffer of a given size, and the
 * comparators match two names up to a chosen separator. Letter case is ignored in the lookups and
 * comparisons tried here. The allocation helpers at the end hand out strings that are released
 * through FGFFreeString.
 */
#include "threed/gf_node_names.h"

#include <gtest/gtest.h>

#include <string>

#include "threed/gf_string.h"

namespace {

constexpr size_t kNameSize = 64;

TEST(NodeNamesTest, ModelTypeIsTheFirstMatchingPrefixIgnoringCase) {
    struct Case {
        const char* name;
        int type;
    };
    // The separator belongs to the prefix: GM_Building alone finds nothing, and
    // GM_LockXYZBlend_Arm is not taken for GM_LockXYZ_. Unknown, empty and null names give 0.
    const Case cases[] = {
        {"GM_Model_Car_Body_1", 2},
        {"gm_building_Tower", 8},
        {"GM_LockXYZBlend_Arm", 31},
        {"GM_LockXYZ_Arm", 22},
        {"GM_LockZBlend_", 30},
        {"GM_Symbol_Star", 27},
        {"GM_Weapon_Axe", 12},
        {"GM_Magic_Fire", 13},
        {"GM_Unknown_Thing", 0},
        {"GM_Building", 0},
        {"", 0},
        {nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name != nullptr ? c.name : "(null)");
        EXPECT_EQ(FGFGetModelType(c.name), c.type);
    }
}

TEST(NodeNamesTest, AttachmentLookupsReadTheirTables) {
    struct Case {
        const char* name;
        int place;
        int toPlace;
    };
    // place and toPlace come from separate tables, so a name of one kind gives 0 in the other.
    const Case cases[] = {
        {"GM_Attach_Head_Hat", 3, 0},         {"GM_ATTACH_OVERHEAD", 12, 0}, {"GM_AttachTo_All", 0, 1},
        {"GM_AttachTo_RightLeg_Boot", 0, 10}, {"GM_Model_Box", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FGFGetAttachDummyPlace(c.name), c.place);
        EXPECT_EQ(FGFGetAttachToDummyPlace(c.name), c.toPlace);
    }
    // "GM_AttachTo_" does not begin with "GM_Attach_", so each kind finds its own prefix.
    EXPECT_EQ(FGFGetAttachType("GM_Attach_Head"), 16);
    EXPECT_EQ(FGFGetAttachType("GM_AttachTo_Head"), 24);
    EXPECT_EQ(FGFGetAttachType("GM_Model_Box"), 0);
}

TEST(NodeNamesTest, TableLookupsByValueAndName) {
    // The value 5 appears twice to show that the earlier entry wins, and the null name ends the
    // table. The terminator's extra value is 99, so a lookup that matched it would not return 0.
    const SGFEnumMappingName3 table[] = {
        {5, "Alpha", 50}, {7, "Beta", 70}, {5, "Gamma", 51}, {0, nullptr, 99}};
    EXPECT_STREQ(FGFGetEnumMappingName(table, 5), "Alpha");
    EXPECT_EQ(FGFGetEnumMappingName(table, 8), nullptr);
    EXPECT_EQ(FGFGetEnumMappingExtra(table, 7), 70);
    EXPECT_EQ(FGFGetEnumMappingExtra(table, 0), 0);  // the terminator is never matched
    EXPECT_EQ(FGFGetEnumMappingType(table, "beta"), 7);
    // The plain lookup needs the whole name, so Bet does not find Beta. The title lookup below
    // accepts an entry that begins the given text, so GAMMARAY finds Gamma.
    EXPECT_EQ(FGFGetEnumMappingType(table, "Bet"), kGFEnumNotFound);
    EXPECT_EQ(FGFGetEnumMappingTitleType(table, "GAMMARAY"), 5);
    EXPECT_EQ(FGFGetEnumMappingTitleType(table, "Delta"), kGFEnumNotFound);
    EXPECT_STREQ(FGFGetEnumMappingName(g_MaxUnitTypeDefTable, 31), "GM_LockXYZBlend_");
    EXPECT_EQ(FGFGetEnumMappingType(g_GFAttachToNodeNameTable, "gm_attachto_head"), 3);
    // The cast selects the overload by table type; a null table gives null.
    EXPECT_EQ(FGFGetEnumMappingName(static_cast<const SGFEnumMappingName2*>(nullptr), 1), nullptr);
}

TEST(NodeNamesTest, NamePartsAreCutAtTheSeparators) {
    using PartFn = int (*)(const char*, char*, size_t);
    struct Case {
        const char* what;
        PartFn part;
        const char* name;
        int result;
        const char* text;
    };
    // The type is the text before the second underscore, and the mesh, bone and number follow it.
    // A part counts as present once its separators are there, so an empty mesh gives 1 with empty
    // text while a missing one gives 0.
    const Case cases[] = {
        {"type", FGFGetTypeName, "GM_Building_Roof_Bone01_2", 1, "GM_Building"},
        {"type of a short name", FGFGetTypeName, "GM_Building", 0, ""},
        {"mesh", FGFGetMeshName, "GM_Building_Roof_Bone01_2", 1, "Roof"},
        {"mesh without its closing '_'", FGFGetMeshName, "GM_Building_Roof", 0, ""},
        {"empty mesh", FGFGetMeshName, "GM_Building__Bone_", 1, ""},
        {"bone", FGFGetBoneName, "GM_Building_Roof_Bone01_2", 1, "Bone01"},
        {"bone without its closing '_'", FGFGetBoneName, "GM_Building_Roof_Bone01", 0, ""},
        {"number", FGFGetNumberName, "GM_Building_Roof_Bone01_2", 1, "2"},
        {"empty number", FGFGetNumberName, "GM_Building_Roof_Bone01_", 1, ""},
        {"not a number", FGFGetNumberName, "GM_Building_Roof_Bone01_2a", 0, ""},
        {"too few parts", FGFGetNumberName, "GM_Building_Roof_2", 0, ""},
        {"null name", FGFGetMeshName, nullptr, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The preset text shows that a failed call still empties the buffer instead of leaving old
        // content behind.
        char out[kNameSize] = "untouched";
        EXPECT_EQ(c.part(c.name, out, sizeof out), c.result);
        EXPECT_STREQ(out, c.text);
    }
}

// The number part is copied at most as long as the text before it: a number longer than the
// prefix is cut there.
TEST(NodeNamesTest, NumberNameIsCutAtThePrefixLength) {
    char out[kNameSize];
    // The prefix a_b_c_d_ has 8 characters, so the ninth digit is dropped, and the call still
    // reports success.
    EXPECT_EQ(FGFGetNumberName("a_b_c_d_123456789", out, sizeof out), 1);
    EXPECT_STREQ(out, "12345678");
}

TEST(NodeNamesTest, PartsThatDoNotFitAreNotWritten) {
    // Six bytes hold Wheel and its terminator. Wheels needs seven, so it is refused with an empty
    // buffer and not shortened.
    char out[6] = "xxxxx";
    EXPECT_EQ(FGFGetMeshName("GM_Model_Wheel_", out, sizeof out), 1);
    EXPECT_STREQ(out, "Wheel");
    EXPECT_EQ(FGFGetMeshName("GM_Model_Wheels_", out, sizeof out), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(FGFGetTypeName("GM_Model_Wheel", out, 0), 0);
    EXPECT_EQ(FGFGetTypeName("GM_Model_Wheel", nullptr, 16), 0);
}

TEST(NodeNamesTest, DefTitleNameKeepsTheNameUpToItsLastSeparator) {
    char out[kNameSize] = "untouched";
    // The result is the model type, 8 for GM_Building_, while the buffer gets the text up to and
    // including the last underscore.
    EXPECT_EQ(GetDefTitleName("GM_Building_Roof_Bone01_2", out, sizeof out), 8);
    EXPECT_STREQ(out, "GM_Building_Roof_Bone01_");
    EXPECT_EQ(GetDefTitleName("GM_Hero_", out, sizeof out), 5);
    EXPECT_STREQ(out, "GM_Hero_");
    EXPECT_EQ(GetDefTitleName("Box_01", out, sizeof out), 0);
    EXPECT_EQ(GetDefTitleName("", out, sizeof out), 0);
    char small[8];
    // GM_Building_ needs 13 bytes with its terminator, so 8 are too few and the call gives 0
    // although the type is known.
    EXPECT_EQ(GetDefTitleName("GM_Building_Roof", small, sizeof small), 0);
}

TEST(NodeNamesTest, ComparatorsCompareThroughTheirSeparator) {
    using CompareFn = int (*)(const char*, const char*);
    struct Case {
        const char* what;
        CompareFn compare;
        const char* a;
        const char* b;
        int result;
    };
    // The type is compared through the second underscore, the mesh through the third, the bone
    // through the fourth and the node through the fifth. A result of -1 also covers null and
    // missing separators, so two identical names can give -1, and the value cannot be read as an
    // order by itself.
    const Case cases[] = {
        {"type, case differs", FGFCompareType, "GM_Model_A", "gm_MODEL_B", 0},
        {"type differs", FGFCompareType, "GM_Model_A", "GM_Hero__", -1},
        {"type sorts after", FGFCompareType, "GM_Modem_A", "GM_Model_A", 1},
        {"mesh agrees, differs after", FGFCompareMesh, "GM_Model_Wheel_Left_1", "gm_model_WHEEL_Right_2", 0},
        {"mesh lengths differ", FGFCompareMesh, "GM_Model_Wheel_", "GM_Model_Wheels_", -1},
        {"mesh missing separator", FGFCompareMesh, "GM_Model_Wheel", "GM_Model_Wheel", -1},
        {"bone", FGFCompareBone, "GM_Model_Wheel_Left_1", "GM_Model_Wheel_LEFT_9", 0},
        {"bone differs", FGFCompareBone, "GM_Model_Wheel_Left_1", "GM_Model_Wheel_Lift_1", -1},
        {"node needs five", FGFCompareNode, "GM_Model_Wheel_Left_1", "GM_Model_Wheel_Left_1", -1},
        {"node", FGFCompareNode, "GM_Model_Wheel_Left_1_x", "GM_Model_Wheel_Left_1_y", 0},
        {"null", FGFCompareType, nullptr, "GM_Model_", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.compare(c.a, c.b), c.result);
    }
}

TEST(NodeNamesTest, StringsAreAllocatedCopiedAndFreed) {
    char* empty = FGFNewString(10);
    // Stops on null, because the next line reads the string.
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    EXPECT_EQ(FGFFreeString(empty), nullptr);
    // A negative length is refused with null.
    EXPECT_EQ(FGFNewString(-1), nullptr);
    char* copy = FGFDupString("GM_Model_Box");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::string(copy), "GM_Model_Box");
    EXPECT_EQ(FGFFreeString(copy), nullptr);
    EXPECT_EQ(FGFDupString(nullptr), nullptr);
    EXPECT_EQ(FGFFreeString(nullptr), nullptr);
}

}  // namespace
