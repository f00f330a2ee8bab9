/*
 * Writes the database as nested chunks and puts the file in place by way of a staging file.
 * WriteLandmarkDatabase opens the staging file, WriteModelStore writes the root chunk into it, and
 * WriteGroup and WriteModels fill in the groups. A 0 from an inner writer stops the write and
 * travels outwards; the stream then holds a partial store, which WriteLandmarkDatabase deletes.
 */
#include "landmarkbuilder/landmark_store_writer.h"

#include <cerrno>
#include <cstring>

#include "foundation/gf_read_write.h"
#include "threed/model/frames/gf_action_frame.h"
#include "threed/model/chunks/gf_chunk.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/chunks/gf_chunk_walk.h"
#include "threed/model/materials/gf_material.h"

namespace landmarkbuilder {

namespace {

// The longest name the store's reader takes.
constexpr size_t kMostNameChars = 260;
constexpr size_t kMostModels = 0xFFFF;
constexpr const char* kUnstorable =
    "the database cannot be stored (a name over 260 characters, group id 0, a missing model or over 65535 "
    "models in a group)";

// Embedding texture bytes is a class-wide switch of the material writer; set for one write.
class ContentWriting final {
public:
    // Keeps the earlier value instead of assuming 0, so a caller that had embedding on still has
    // it afterwards.
    ContentWriting() : m_before(CGFMaterial::m_bWriteAsContent) { CGFMaterial::m_bWriteAsContent = 1; }
    ~ContentWriting() { CGFMaterial::m_bWriteAsContent = m_before; }
    ContentWriting(const ContentWriting&) = delete;
    ContentWriting& operator=(const ContentWriting&) = delete;

private:
    int m_before;
};

int WriteModels(const ModelGroup& group, FILE* s) {
    // The size is tested before the cast, which would turn 65536 models into a count of 0.
    if (group.models.size() > kMostModels ||
        !CGFReadWrite::WriteWord(static_cast<unsigned short>(group.models.size()), s)) {
        return 0;
    }
    for (const ModelRecord& model : group.models) {
        if (model == nullptr || !CGFActionFrame(model.get(), 0).WriteFile(s)) {
            return 0;
        }
    }
    return 1;
}

int WriteGroup(const ModelGroup& group, FILE* s) {
    // A group under the terminator's id would read as the end of the group list.
    if (group.id == GF_CHUNK_TERMINATOR) {
        return 0;
    }
    return GFWriteChunk(group.id, s, [&] {
        return GFWriteChunk(GF_CHUNK_MODEL_GROUP_CONTENT, s, [&] { return WriteModels(group, s); });
    });
}

bool Fail(std::string* error, const std::string& why) {
    if (error != nullptr) {
        *error = why;
    }
    return false;
}

}  // namespace

int WriteModelStore(const LandmarkDatabase& database, FILE* s) {
    // WriteString gets a C string, so a zero inside the name would cut it short.
    if (database.name.size() > kMostNameChars || database.name.find('\0') != std::string::npos) {
        return 0;
    }
    // Lives until the chunk below is written, as destructors run after the return value is
    // computed.
    ContentWriting embedTextures;
    return GFWriteChunk(GF_CHUNK_MODEL_STORE, s, [&] {
        if (!CGFReadWrite::WriteString(database.name.c_str(), s)) {
            return 0;
        }
        for (const ModelGroup& group : database.groups) {
            if (!WriteGroup(group, s)) {
                return 0;
            }
        }
        return CGFChunk::WriteNull(s);
    });
}

bool WriteLandmarkDatabase(const LandmarkDatabase& database, const std::string& path, std::string* error) {
    const std::string staging = path + ".tmp";
    FILE* s = CGFReadWrite::OpenFile(staging.c_str(), "wb");
    if (s == nullptr) {
        return Fail(error, "cannot create " + staging + ": " + std::strerror(errno));
    }
    const int written = WriteModelStore(database, s);
    // Read before fclose, after which the stream may not be touched.
    const bool streamFailed = std::ferror(s) != 0;
    // Closing flushes the buffer, so a full disk may show up only here.
    const bool closed = std::fclose(s) == 0;
    if (!written || !closed) {
        // The reason is fetched before remove, which can change errno.
        const std::string why = streamFailed || !closed ? std::strerror(errno) : kUnstorable;
        std::remove(staging.c_str());
        return Fail(error, "cannot write " + path + ": " + why);
    }
    if (std::rename(staging.c_str(), path.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        std::remove(staging.c_str());
        return Fail(error, "cannot move " + staging + " to " + path + ": " + why);
    }
    return true;
}

}  // namespace landmarkbuilder
