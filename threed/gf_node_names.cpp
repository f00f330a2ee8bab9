/*
 * Table lookups and text splitting for node names. The name and value lookups all run through one
 * linear scan that takes the first match, while the part functions locate the n-th '_' and copy or
 * compare the text around it. The prefix tables drive the model and attachment queries, which turn
 * "not found" into 0 before narrowing the value. Copies go through a single bounds-checked
 * routine, so a part is delivered whole with its terminator or the output is emptied.
 */
#include "threed/gf_node_names.h"

#include <strings.h>

#include <cctype>
#include <cstring>

// Each prefix ends in '_', so none is the beginning of another ("GM_LockX_" does not match
// "GM_LockXYZ_...") and the order of the entries does not affect a prefix lookup. An entry added
// without the final '_' would lose that property. The null name, not the value 0, ends the scan.
const SGFEnumMappingName2 g_MaxUnitTypeDefTable[] = {
    {2, "GM_Model_"},         {3, "GM_Terrain_"},     {4, "GM_BridgeRamp_"},    {5, "GM_Hero_"},
    {6, "GM_Warrior_"},       {7, "GM_Avatar_"},      {8, "GM_Building_"},      {9, "GM_Doodad_"},
    {10, "GM_Destructible_"}, {11, "GM_Item_"},       {13, "GM_Magic_"},        {12, "GM_Weapon_"},
    {15, "GM_Shadow_"},       {14, "GM_Ability_"},    {16, "GM_Camera_"},       {17, "GM_Ambient_"},
    {18, "GM_Light_"},        {19, "GM_LockX_"},      {20, "GM_LockY_"},        {21, "GM_LockZ_"},
    {22, "GM_LockXYZ_"},      {23, "GM_Dummy_"},      {27, "GM_Symbol_"},       {24, "GM_Blend_"},
    {29, "GM_LockPOS_"},      {30, "GM_LockZBlend_"}, {31, "GM_LockXYZBlend_"}, {0, nullptr},
};

// "GM_AttachTo_Head" does not match the first entry, because it has 'T' where "GM_Attach_" has its
// second '_'.
const SGFEnumMappingName2 g_GFAttachTypeDefTable[] = {
    {16, "GM_Attach_"},
    {24, "GM_AttachTo_"},
    {0, nullptr},
};

// These names have no closing '_', so a prefix lookup also accepts a suffix: "GM_Attach_Head01"
// gives 3.
const SGFEnumMappingName2 g_GFAttachNodeNameTable[] = {
    {2, "GM_Attach_TwoHand"},    {3, "GM_Attach_Head"},      {4, "GM_Attach_Body"},
    {5, "GM_Attach_LeftHand"},   {6, "GM_Attach_RightHand"}, {7, "GM_Attach_LeftArm"},
    {8, "GM_Attach_RightArm"},   {9, "GM_Attach_LeftLeg"},   {10, "GM_Attach_RightLeg"},
    {11, "GM_Attach_UnderFoot"}, {12, "GM_Attach_OverHead"}, {0, nullptr},
};

// Values 2 to 12 name the same places as in g_GFAttachNodeNameTable; keep the two tables in step.
// Value 1 exists only here.
const SGFEnumMappingName2 g_GFAttachToNodeNameTable[] = {
    {1, "GM_AttachTo_All"},
    {2, "GM_AttachTo_TwoHand"},
    {3, "GM_AttachTo_Head"},
    {4, "GM_AttachTo_Body"},
    {5, "GM_AttachTo_LeftHand"},
    {6, "GM_AttachTo_RightHand"},
    {7, "GM_AttachTo_LeftArm"},
    {8, "GM_AttachTo_RightArm"},
    {9, "GM_AttachTo_LeftLeg"},
    {10, "GM_AttachTo_RightLeg"},
    {11, "GM_AttachTo_UnderFoot"},
    {12, "GM_AttachTo_OverHead"},
    {0, nullptr},
};

namespace {

// Which '_' closes each part. In "GM_Building_Roof_Bone01_2" the second follows the type, the
// third the mesh and the fourth the bone; a fifth would have to follow the number.
constexpr int kTypeSeparators = 2;
constexpr int kMeshSeparators = 3;
constexpr int kBoneSeparators = 4;
constexpr int kNodeSeparators = 5;

// The first entry satisfying the predicate, or null; the scan stops at the terminating entry.
template <typename Entry, typename Predicate>
const Entry* FindEntry(const Entry* table, Predicate matches) {
    // A null table behaves like an empty one.
    if (table == nullptr) {
        return nullptr;
    }
    for (const Entry* entry = table; entry->name != nullptr; ++entry) {
        if (matches(*entry)) {
            return entry;
        }
    }
    return nullptr;
}

template <typename Entry>
const char* NameOf(const Entry* table, int32_t value) {
    const Entry* entry = FindEntry(table, [value](const Entry& e) { return e.value == value; });
    return entry != nullptr ? entry->name : nullptr;
}

template <typename Entry>
int32_t TitleTypeOf(const Entry* table, const char* name) {
    if (name == nullptr) {
        return kGFEnumNotFound;
    }
    // The comparison length is that of the table entry, so the name may go on after it but may not
    // be shorter: "GM_Hero" does not match "GM_Hero_".
    const Entry* entry = FindEntry(
        table, [name](const Entry& e) { return strncasecmp(name, e.name, std::strlen(e.name)) == 0; });
    return entry != nullptr ? entry->value : kGFEnumNotFound;
}

template <typename Entry>
int32_t TypeOf(const Entry* table, const char* name) {
    if (name == nullptr) {
        return kGFEnumNotFound;
    }
    const Entry* entry = FindEntry(table, [name](const Entry& e) { return strcasecmp(name, e.name) == 0; });
    return entry != nullptr ? entry->value : kGFEnumNotFound;
}

// The prefix value of the name in the table; 0 when none matches.
int32_t PrefixValueOrZero(const SGFEnumMappingName2* table, const char* name) {
    // The callers narrow the result to 16 or 8 bits, where kGFEnumNotFound would turn into 0xFFFF
    // or 0xFF. Mapping it to 0 first keeps "none" distinct from the table values, which start at
    // 1.
    const int32_t value = TitleTypeOf(table, name);
    return value == kGFEnumNotFound ? 0 : value;
}

// The n-th '_' of the name (n from 1), or null when it has fewer.
const char* Separator(const char* name, int n) {
    const char* at = nullptr;
    for (const char* from = name; n > 0 && from != nullptr; --n) {
        at = std::strchr(from, '_');
        from = at != nullptr ? at + 1 : nullptr;
    }
    return at;
}

void ClearOutput(char* out, size_t outSize) {
    if (out != nullptr && outSize > 0) {
        out[0] = '\0';
    }
}

// Copies length characters from begin into out with a terminator; 0 (out left empty) when they do
// not fit.
int CopyText(const char* begin, size_t length, char* out, size_t outSize) {
    // Equality fails too, since the terminator needs a byte of its own: 11 characters need a
    // capacity of 12.
    if (out == nullptr || length >= outSize) {
        ClearOutput(out, outSize);
        return 0;
    }
    std::memcpy(out, begin, length);
    out[length] = '\0';
    return 1;
}

// The text between the (n-1)-th and the n-th '_' into out; 0 with an empty out when either is
// missing or the part does not fit.
int CopyPart(const char* name, int n, char* out, size_t outSize) {
    // n must be at least 2, because there is no separator 0 to start from. For the mesh of
    // "GM_Building_Roof_Bone01_2" the separators are at 11 and 16, so four characters are copied
    // from index 12. Two adjacent separators give an empty part and still count as success.
    const char* begin = Separator(name, n - 1);
    const char* end = Separator(name, n);
    if (begin == nullptr || end == nullptr) {
        ClearOutput(out, outSize);
        return 0;
    }
    return CopyText(begin + 1, static_cast<size_t>(end - begin - 1), out, outSize);
}

// True for empty text, which is why a name ending right after its fourth '_' still has a valid,
// empty number. The cast matters because isdigit is undefined for negative char values.
bool AllDigits(const char* text) {
    for (; *text != '\0'; ++text) {
        if (!std::isdigit(static_cast<unsigned char>(*text))) {
            return false;
        }
    }
    return true;
}

int CompareThroughSeparator(const char* a, const char* b, int n) {
    const char* endA = Separator(a, n);
    const char* endB = Separator(b, n);
    // Here -1 means "not comparable" as well as "before": for prefixes of different lengths it is
    // returned whichever name comes first.
    if (endA == nullptr || endB == nullptr || endA - a != endB - b) {
        return -1;
    }
    const int order = strncasecmp(a, b, static_cast<size_t>(endA - a + 1));
    // Includes the separator itself, and reduces strncasecmp's result, of which only the sign is
    // specified, to -1, 0 or 1.
    return (order > 0) - (order < 0);
}

}  // namespace

const char* FGFGetEnumMappingName(const SGFEnumMappingName2* table, int32_t value) {
    return NameOf(table, value);
}

const char* FGFGetEnumMappingName(const SGFEnumMappingName3* table, int32_t value) {
    return NameOf(table, value);
}

int32_t FGFGetEnumMappingExtra(const SGFEnumMappingName3* table, int32_t value) {
    const SGFEnumMappingName3* entry =
        FindEntry(table, [value](const SGFEnumMappingName3& e) { return e.value == value; });
    return entry != nullptr ? entry->extra : 0;
}

int32_t FGFGetEnumMappingTitleType(const SGFEnumMappingName2* table, const char* name) {
    return TitleTypeOf(table, name);
}

int32_t FGFGetEnumMappingTitleType(const SGFEnumMappingName3* table, const char* name) {
    return TitleTypeOf(table, name);
}

int32_t FGFGetEnumMappingType(const SGFEnumMappingName2* table, const char* name) {
    return TypeOf(table, name);
}

int32_t FGFGetEnumMappingType(const SGFEnumMappingName3* table, const char* name) {
    return TypeOf(table, name);
}

uint16_t FGFGetModelType(const char* name) {
    return static_cast<uint16_t>(PrefixValueOrZero(g_MaxUnitTypeDefTable, name));
}

uint8_t FGFGetAttachType(const char* name) {
    return static_cast<uint8_t>(PrefixValueOrZero(g_GFAttachTypeDefTable, name));
}

uint8_t FGFGetAttachDummyPlace(const char* name) {
    return static_cast<uint8_t>(PrefixValueOrZero(g_GFAttachNodeNameTable, name));
}

uint8_t FGFGetAttachToDummyPlace(const char* name) {
    return static_cast<uint8_t>(PrefixValueOrZero(g_GFAttachToNodeNameTable, name));
}

int GetDefTitleName(const char* name, char* out, size_t outSize) {
    const uint16_t type = name != nullptr && name[0] != '\0' ? FGFGetModelType(name) : 0;
    if (type == 0) {
        // This path leaves out untouched, unlike a copy that does not fit, which empties it.
        return 0;
    }
    // Cannot be null: a non-zero type means the name begins with a table prefix, and each of those
    // contains '_'. "GM_Building_Roof" yields "GM_Building_" and 8.
    const char* last = std::strrchr(name, '_');
    return CopyText(name, static_cast<size_t>(last - name + 1), out, outSize) != 0 ? type : 0;
}

int FGFGetTypeName(const char* name, char* out, size_t outSize) {
    const char* end = Separator(name, kTypeSeparators);
    if (end == nullptr) {
        ClearOutput(out, outSize);
        return 0;
    }
    // The closing '_' is left out here, whereas GetDefTitleName keeps it.
    return CopyText(name, static_cast<size_t>(end - name), out, outSize);
}

int FGFGetMeshName(const char* name, char* out, size_t outSize) {
    return CopyPart(name, kMeshSeparators, out, outSize);
}

int FGFGetBoneName(const char* name, char* out, size_t outSize) {
    return CopyPart(name, kBoneSeparators, out, outSize);
}

int FGFGetNumberName(const char* name, char* out, size_t outSize) {
    const char* last = Separator(name, kBoneSeparators);
    if (last == nullptr || !AllDigits(last + 1)) {
        ClearOutput(out, outSize);
        return 0;
    }
    const char* number = last + 1;
    const size_t prefixLength = static_cast<size_t>(number - name);
    const size_t numberLength = std::strlen(number);
    // The copy is capped at the length of the text before the number, so "____12345" yields "1234"
    // and still returns 1.
    return CopyText(number, numberLength < prefixLength ? numberLength : prefixLength, out, outSize);
}

int FGFCompareType(const char* a, const char* b) {
    return CompareThroughSeparator(a, b, kTypeSeparators);
}

int FGFCompareMesh(const char* a, const char* b) {
    return CompareThroughSeparator(a, b, kMeshSeparators);
}

int FGFCompareBone(const char* a, const char* b) {
    return CompareThroughSeparator(a, b, kBoneSeparators);
}

// Needs a fifth '_', so "GM_Building_Roof_Bone01_2", which has four, gives -1 even against itself.
int FGFCompareNode(const char* a, const char* b) {
    return CompareThroughSeparator(a, b, kNodeSeparators);
}
