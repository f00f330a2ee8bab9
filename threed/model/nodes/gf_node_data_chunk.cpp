/*
 * Writes and reads the name child of a node-data chunk; nothing in the payload marks whether a
 * flag follows the name, so both directions must agree on passing global.
 */
#include "threed/model/nodes/gf_node_data_chunk.h"

#include <cstring>

#include "threed/model/chunks/gf_chunk_limits.h"
#include "threed/model/nodes/gf_node_data_records.h"

namespace {

constexpr char kUnknownName[] = "Unknow Name";
constexpr unsigned int kFlagBytes = 2;

}  // namespace

int GFWriteNodeDataName(const char* name, const int32_t* global, FILE* s) {
    // An empty name does not survive a round trip: it reads back as the placeholder.
    const char* written = name[0] != '\0' ? name : kUnknownName;
    // The terminator counts too: "Sun" with a flag gives 3 + 1 + 2 = 6 bytes.
    const unsigned int payload =
        static_cast<unsigned int>(std::strlen(written)) + 1 + (global != nullptr ? kFlagBytes : 0);
    if (!GFWriteFixedChunkHeader(GF_CHUNK_NODE_DATA_NAME, payload, s) ||
        !CGFReadWrite::WriteString(written, s)) {
        return 0;
    }
    return global == nullptr || CGFReadWrite::WriteWord(static_cast<unsigned short>(*global & 0xFFFF), s) ? 1
                                                                                                          : 0;
}

int GFReadNodeDataName(char* name, int32_t* global, FILE* s, unsigned int end) {
    // Held locally until the flag check passes, so a failed read leaves the record's name alone.
    char read[kGFNodeDataNameChars + 1];
    if (!CGFReadWrite::ReadString(read, kGFNodeDataNameChars, s)) {
        return 0;
    }
    if (global != nullptr) {
        if (!GFHolds(s, end, kFlagBytes)) {
            return 0;
        }
        *global = CGFReadWrite::ReadWord(s);
    }
    std::memcpy(name, read, std::strlen(read) + 1);
    return 1;
}
