#pragma once
// The "GM_" naming scheme by which model parts say what they are. A node name is made of parts
// separated by '_': "GM", the type word, the mesh, the bone and a number, for example
// "GM_Building_Roof_Bone01_2". The lookup tables map the name prefixes of model types and
// attachment places to their values; the part functions extract or compare parts of a name.
// Every output buffer comes with its capacity in bytes; a part that does not fit is not written
// (the output is left empty) and the call reports failure.
#include <cstddef>
#include <cstdint>

// A table entry: a value and its name. A table ends with an entry whose name is null.
struct SGFEnumMappingName2 {
    int32_t value;
    const char* name;
};

// A table entry with an extra value; same ending.
struct SGFEnumMappingName3 {
    int32_t value;
    const char* name;
    int32_t extra;
};

// The value the table lookups by name give when no entry matches.
constexpr int32_t kGFEnumNotFound = 0x7FFFFFFF;

// Model type prefixes ("GM_Model_" 2 ... "GM_LockXYZBlend_" 31).
extern const SGFEnumMappingName2 g_MaxUnitTypeDefTable[];
// Attachment kinds ("GM_Attach_" 16, "GM_AttachTo_" 24).
extern const SGFEnumMappingName2 g_GFAttachTypeDefTable[];
// Attachment places ("GM_Attach_TwoHand" 2 ... "GM_Attach_OverHead" 12).
extern const SGFEnumMappingName2 g_GFAttachNodeNameTable[];
// Places attached to ("GM_AttachTo_All" 1 ... "GM_AttachTo_OverHead" 12).
extern const SGFEnumMappingName2 g_GFAttachToNodeNameTable[];

// The name of the first entry with the value, or null.
const char* FGFGetEnumMappingName(const SGFEnumMappingName2* table, int32_t value);
const char* FGFGetEnumMappingName(const SGFEnumMappingName3* table, int32_t value);
// The extra value of the first entry with the value; 0 when none.
int32_t FGFGetEnumMappingExtra(const SGFEnumMappingName3* table, int32_t value);
// The value of the first entry whose name begins the given name (ignoring case); kGFEnumNotFound
// when none.
int32_t FGFGetEnumMappingTitleType(const SGFEnumMappingName2* table, const char* name);
int32_t FGFGetEnumMappingTitleType(const SGFEnumMappingName3* table, const char* name);
// The value of the first entry whose name equals the given name (ignoring case); kGFEnumNotFound
// when none.
int32_t FGFGetEnumMappingType(const SGFEnumMappingName2* table, const char* name);
int32_t FGFGetEnumMappingType(const SGFEnumMappingName3* table, const char* name);

// The model type of the name's prefix; 0 when none matches.
uint16_t FGFGetModelType(const char* name);
// The attachment kind, attachment place and attached-to place of the name's prefix; 0 when none.
uint8_t FGFGetAttachType(const char* name);
uint8_t FGFGetAttachDummyPlace(const char* name);
uint8_t FGFGetAttachToDummyPlace(const char* name);

// The model type of the name, with the name up to and including its last '_' in out; 0 for an
// empty name or when no model type prefix matches.
int GetDefTitleName(const char* name, char* out, size_t outSize);
// The part before the second '_' ("GM_Building" of "GM_Building_Roof"); 1, or 0 when the name has
// fewer than two '_'.
int FGFGetTypeName(const char* name, char* out, size_t outSize);
// The third part (between the second and third '_'); 1, or 0 when the name lacks the separators.
int FGFGetMeshName(const char* name, char* out, size_t outSize);
// The fourth part (between the third and fourth '_'); 1, or 0 when the name lacks the separators.
int FGFGetBoneName(const char* name, char* out, size_t outSize);
// 1 when the name has at least four '_' and the text after the fourth is empty or all decimal
// digits, else 0. out receives the number part, at most as long as the text before it.
int FGFGetNumberName(const char* name, char* out, size_t outSize);

// Compare two names, ignoring case, up to and including their second (type), third (mesh), fourth
// (bone) or fifth (node) '_': -1 when either name lacks that many '_' or the two prefixes differ in
// length, otherwise -1, 0 or 1 as the first prefix sorts before, equal to or after the second.
int FGFCompareType(const char* a, const char* b);
int FGFCompareMesh(const char* a, const char* b);
int FGFCompareBone(const char* a, const char* b);
int FGFCompareNode(const char* a, const char* b);
