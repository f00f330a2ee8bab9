/*
 * Moves names between streams and fixed fields of kGFMeshNameChars characters plus a terminator;
 * setting cuts a longer name short, and null gives an empty one.
 */
#include "threed/model/chunks/gf_mesh_names.h"

#include <cstring>

#include "foundation/gf_read_write.h"

void GFSetMeshName(char* field, const char* name) {
    const size_t length = name != nullptr ? strnlen(name, kGFMeshNameChars) : 0;
    if (length > 0) {
        std::memcpy(field, name, length);
    }
    field[length] = '\0';
}

int GFReadMeshName(char* field, FILE* s) {
    // Read into a local first, so a failed read leaves field unchanged.
    char name[kGFMeshNameChars + 1];
    if (!CGFReadWrite::ReadString(name, kGFMeshNameChars, s)) {
        return 0;
    }
    std::memcpy(field, name, std::strlen(name) + 1);
    return 1;
}

int GFWriteMeshName(const char* field, FILE* s) {
    // The bounded scan makes a field without a terminator return 0 instead of being read past its
    // end.
    return strnlen(field, kGFMeshNameChars + 1) <= kGFMeshNameChars && CGFReadWrite::WriteString(field, s)
               ? 1
               : 0;
}
