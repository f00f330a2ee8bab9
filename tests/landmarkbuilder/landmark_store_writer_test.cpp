// The landmark database file as written: the store's chunk structure walked with the chunk
// primitives, each model's mesh bounds against the points read back, the embedded textures
// decoded as the map decodes them and sampled by the map's row rule, and writes that fail
// leaving neither the file nor the file written aside.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/gf_read_write.h"
#include "landmarkbuilder/landmark_database.h"
#include "landmarkbuilder/landmark_models.h"
#include "landmarkbuilder/landmark_store_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "threed/model/chunks/gf_chunk.h"
#include "threed/model/frames/gf_frame.h"
#include "threed/model/materials/gf_material.h"

namespace {

using landmarkbuilder::LandmarkDatabase;
using landmarkbuilder::ModelRecord;

struct FileCloser {
    // Unique_ptr calls its deleter just for a non-null pointer, so a failed fopen held in a File
    // never reaches fclose, and the tests can compare the File with nullptr.
    void operator()(FILE* s) const { std::fclose(s); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// What the walk found of one model: its name from the information chunk and where the payloads
// of its frame chunk and of its texture table (after the count) start.
struct StoredModel {
    std::string name;
    // Both offsets stay -1 when the walk meets no such chunk, so a value of 0 or more tells a
    // found payload from a missing one.
    long frameAt = -1;
    long texturesAt = -1;
    unsigned textureCount = 0;
};

struct StoredGroup {
    unsigned short id = 0;
    std::vector<StoredModel> models;
};

struct StoredDatabase {
    // Stays false on each early return of ReadStore and becomes true just after the last check, so
    // name and groups may hold a partial result while this is false.
    bool sound = false;
    std::string name;
    std::vector<StoredGroup> groups;
};

// Walks one model chunk from the current position and notes where its parts lie instead of loading
// them. ReadFrame and ReadTexture later seek to the noted offsets. False means that the chunk did
// not start or end as expected or that its name could not be read.
bool ReadModel(FILE* s, StoredModel* model) {
    _SGFChunk chunk{};
    if (!CGFChunk::ReadStart(&chunk, 0x6706, s)) {
        return false;
    }
    CGFChunk::ReadTell(&chunk, s);
    // Id 0 ends the list. The branches below leave payloads partly or wholly unread, so the walk
    // relies on ReadNext to go on at the next chunk wherever the last branch stopped. Chunks with
    // other ids are passed over.
    for (unsigned short id = CGFChunk::ReadNext(&chunk, s); id != 0; id = CGFChunk::ReadNext(&chunk, s)) {
        if (id == 0x6704) {
            model->frameAt = CGFReadWrite::Tell(s);
        } else if (id == 0x6708) {
            // One byte larger than the limit of 63 handed to ReadString, which leaves room for the
            // terminator. The two words before the name have to be consumed first, or the string
            // would be read from the wrong place.
            char name[64];
            CGFReadWrite::ReadWord(s);
            CGFReadWrite::ReadWord(s);
            if (!CGFReadWrite::ReadString(name, 63, s)) {
                return false;
            }
            model->name = name;
        } else if (id == 0x670d) {
            // The count is read before the position is taken, so texturesAt points at the first
            // texture itself, which is where ReadTexture has to start.
            model->textureCount = CGFReadWrite::ReadWord(s);
            model->texturesAt = CGFReadWrite::Tell(s);
        }
    }
    return CGFChunk::ReadEnd(&chunk, s) == 1;
}

bool ReadGroup(FILE* s, StoredGroup* group) {
    _SGFChunk content{};
    if (!CGFChunk::ReadStart(&content, 0x2100, s)) {
        return false;
    }
    // The content chunk opens with the number of models, and the models follow one after another.
    // They are therefore read by count, not by looking for an ending id, and a count of 0 gives an
    // empty group that is still valid.
    const unsigned count = CGFReadWrite::ReadWord(s);
    group->models.resize(count);
    for (StoredModel& model : group->models) {
        if (!ReadModel(s, &model)) {
            return false;
        }
    }
    // Reading exactly count models has to lead to the end of the content chunk, so a stored count
    // that disagrees with the models shows up here or in ReadModel.
    return CGFChunk::ReadEnd(&content, s) == 1;
}

StoredDatabase ReadStore(FILE* s) {
    StoredDatabase stored;
    _SGFChunk root{};
    char name[261];
    if (!CGFChunk::ReadStart(&root, 0x1000, s) || !CGFReadWrite::ReadString(name, 260, s)) {
        return stored;
    }
    stored.name = name;
    // The name lies between the head of the root chunk and its first group, so this call has to
    // come after the name has been read. In ReadModel nothing lies between, and the call follows
    // ReadStart directly.
    CGFChunk::ReadTell(&root, s);
    // The id of each chunk under the root is the group's id. As 0 ends the loop, a group stored
    // with id 0 could not be told from the end of the list; the failing writes below include that
    // case.
    for (unsigned short id = CGFChunk::ReadNext(&root, s); id != 0; id = CGFChunk::ReadNext(&root, s)) {
        stored.groups.push_back({id, {}});
        // The pointer into groups is used just during this call, because the next push_back may
        // move the elements.
        if (!ReadGroup(s, &stored.groups.back())) {
            return stored;
        }
    }
    // The root chunk has to close properly and be the last thing in the file: a single byte after
    // it makes the store unsound.
    stored.sound = CGFChunk::ReadEnd(&root, s) == 1 && std::fgetc(s) == EOF;
    return stored;
}

class LandmarkStoreWriterTest : public ::testing::Test {
protected:
    // Writes database and opens the file for reading.
    File WriteAndOpen(const LandmarkDatabase& database) {
        // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
        // The tests therefore check the returned file for null themselves before they read it.
        std::string error;
        EXPECT_TRUE(landmarkbuilder::WriteLandmarkDatabase(database, m_path, &error)) << error;
        return File(std::fopen(m_path.c_str(), "rb"));
    }

    // Declared before m_path, whose initializer calls m_dir.File; members are initialized in the
    // order of their declaration.
    fixtures::ScratchDir m_dir;
    const std::string m_path = m_dir.File("WENDAX.DBP");
};

TEST_F(LandmarkStoreWriterTest, DefaultDatabaseHoldsTheCarAndTheLandmarksAsActionFrames) {
    const File file = WriteAndOpen(landmarkbuilder::DefaultLandmarkDatabase());
    ASSERT_NE(file, nullptr);
    const StoredDatabase stored = ReadStore(file.get());
    ASSERT_TRUE(stored.sound);
    EXPECT_EQ(stored.name, "WENDAX");
    ASSERT_EQ(stored.groups.size(), 2u);
    const std::vector<std::pair<unsigned short, std::vector<std::string>>> expected = {
        {0x2110, {"GM_Model_Car"}}, {0x2170, {"GM_Building_Box", "GM_Building_Tower", "GM_Building_Hall"}}};
    // Groups and models are compared by position, so a changed order fails as well as a missing
    // entry. The sizes are asserted before the indexing that depends on them.
    for (size_t g = 0; g < expected.size(); ++g) {
        EXPECT_EQ(stored.groups[g].id, expected[g].first);
        ASSERT_EQ(stored.groups[g].models.size(), expected[g].second.size());
        for (size_t m = 0; m < expected[g].second.size(); ++m) {
            const StoredModel& model = stored.groups[g].models[m];
            EXPECT_EQ(model.name, expected[g].second[m]);
            EXPECT_GE(model.frameAt, 0) << model.name;
            EXPECT_EQ(model.textureCount, 1u) << model.name;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(m_path + ".tmp"));
    // Embedding the textures is switched on for the write only.
    EXPECT_EQ(CGFMaterial::m_bWriteAsContent, 0);
}

TEST_F(LandmarkStoreWriterTest, DescribedDatabaseKeepsEveryGroupAndLandmarkInOrder) {
    LandmarkDatabase database;
    database.name = "six landmarks";
    database.groups.resize(2);
    database.groups[0].id = 0x2170;
    database.groups[1].id = 0x2180;  // an empty group of another id
    for (int i = 0; i < 6; ++i) {
        const std::string name = "GM_Building_" + std::to_string(i);
        // Boxes and towers alternate, and each has its own size: i = 0, 2, 4 give boxes of height
        // 5, 15 and 25, and i = 1, 3, 5 give towers of 5, 7 and 9 sides.
        database.groups[0].models.emplace_back(
            i % 2 == 0 ? landmarkbuilder::MakeBoxBuilding(name.c_str(), 10.0f + i, 8.0f, 5.0f * (i + 1))
                       : landmarkbuilder::MakeTower(name.c_str(), 4 + i, 6.0f, 30.0f));
    }
    const File file = WriteAndOpen(database);
    ASSERT_NE(file, nullptr);
    const StoredDatabase stored = ReadStore(file.get());
    ASSERT_TRUE(stored.sound);
    EXPECT_EQ(stored.name, "six landmarks");
    ASSERT_EQ(stored.groups.size(), 2u);
    EXPECT_EQ(stored.groups[1].id, 0x2180);
    EXPECT_TRUE(stored.groups[1].models.empty());
    ASSERT_EQ(stored.groups[0].models.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(stored.groups[0].models[i].name, "GM_Building_" + std::to_string(i));
    }
}

// Reads the frame whose chunk payload starts at at.
std::unique_ptr<CGFFrame> ReadFrame(FILE* s, long at) {
    // The offset counts from the start of the file, so frames can be read in any order, whatever
    // position the walk or an earlier read left behind. A failed seek or read gives null, which
    // callers assert on.
    auto frame = std::make_unique<CGFFrame>();
    if (CGFReadWrite::Seek(s, at, SEEK_SET) != 0 || !frame->ReadFile(s)) {
        return nullptr;
    }
    return frame;
}

TEST_F(LandmarkStoreWriterTest, StoredBoundsAndSphereMatchTheStoredPoints) {
    const File file = WriteAndOpen(landmarkbuilder::DefaultLandmarkDatabase());
    ASSERT_NE(file, nullptr);
    const StoredDatabase stored = ReadStore(file.get());
    ASSERT_TRUE(stored.sound);
    for (const StoredGroup& group : stored.groups) {
        for (const StoredModel& model : group.models) {
            const std::unique_ptr<CGFFrame> frame = ReadFrame(file.get(), model.frameAt);
            ASSERT_NE(frame, nullptr) << model.name;
            ASSERT_NE(frame->GetObject()->m_pMeshes, nullptr) << model.name;
            const _SGFMesh& mesh = *frame->GetObject()->m_pMeshes->m_pMesh;
            ASSERT_GT(mesh.m_dwPoints, 0u) << model.name;
            ASSERT_GT(mesh.m_dwFaces, 0u) << model.name;
            // Box from every point; sphere centre and radius from the points not at the origin.
            double low[3] = {1e300, 1e300, 1e300}, high[3] = {-1e300, -1e300, -1e300}, centre[3] = {0, 0, 0};
            const auto atOrigin = [&mesh](uint32_t i) {
                return mesh.m_pPoints[i][0] == 0 && mesh.m_pPoints[i][1] == 0 && mesh.m_pPoints[i][2] == 0;
            };
            int counted = 0;
            for (uint32_t i = 0; i < mesh.m_dwPoints; ++i) {
                // Points at the origin widen the box but do not count towards the centre. With x
                // values 0, 2 and 4 on the x axis, the box runs from 0 to 4 while the centre is (2
                // + 4) / 2 = 3.
                counted += atOrigin(i) ? 0 : 1;
                for (int k = 0; k < 3; ++k) {
                    low[k] = std::min(low[k], double{mesh.m_pPoints[i][k]});
                    high[k] = std::max(high[k], double{mesh.m_pPoints[i][k]});
                    centre[k] += atOrigin(i) ? 0.0 : double{mesh.m_pPoints[i][k]};
                }
            }
            // Keeps the division below from dividing by zero when every point lies at the origin.
            ASSERT_GT(counted, 0) << model.name;
            for (double& c : centre) {
                c /= counted;
            }
            double radius = 0;
            for (uint32_t i = 0; i < mesh.m_dwPoints && !atOrigin(i); ++i) {
                const double dx = mesh.m_pPoints[i][0] - centre[0], dy = mesh.m_pPoints[i][1] - centre[1],
                             dz = mesh.m_pPoints[i][2] - centre[2];
                radius = std::max(radius, std::sqrt(dx * dx + dy * dy + dz * dz));
            }
            // The tolerance grows with the model, since the stored values are floats and the
            // expected ones are summed in double: a radius of 20 allows a difference of 0.0002.
            const double tolerance = 1e-5 * radius;
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(mesh.m_vBoxMin[k], low[k], tolerance) << model.name << " axis " << k;
                EXPECT_NEAR(mesh.m_vBoxMax[k], high[k], tolerance) << model.name << " axis " << k;
                EXPECT_NEAR(mesh.m_vCenter[k], centre[k], tolerance) << model.name << " axis " << k;
            }
            EXPECT_NEAR(mesh.m_fRadius, radius, tolerance) << model.name;
            EXPECT_STREQ(mesh.m_szName, model.name.c_str());
        }
    }
}

// A decoded texture held for a test.
struct DecodedTexture {
    // The map is allocated here and released in the destructor, so it is freed even when a failed
    // ASSERT leaves the test early. Copying is deleted because two holders would release the same
    // map.
    DecodedTexture() : map(New_SGFTextureMap()) {}
    ~DecodedTexture() { Delete_SGFTextureMap(map); }
    DecodedTexture(const DecodedTexture&) = delete;
    DecodedTexture& operator=(const DecodedTexture&) = delete;
    _SGFTextureMap* map;
};

// Reads the first texture map of the table at at with images decoded, as the map loads models.
bool ReadTexture(FILE* s, long at, DecodedTexture* texture) {
    // The flag is static and shared by all users of CGFMaterial. It is put back to its earlier
    // value after a failed read too, as nothing returns between setting and restoring it.
    const int before = CGFMaterial::m_bReadAsDib;
    CGFMaterial::m_bReadAsDib = 1;
    const bool read = CGFReadWrite::Seek(s, at, SEEK_SET) == 0 && CGFMaterial::ReadTexture(texture->map, s);
    CGFMaterial::m_bReadAsDib = before;
    return read;
}

TEST_F(LandmarkStoreWriterTest, TexturesDecodeToTheirSizeAndTheMaterialNamesThem) {
    const File file = WriteAndOpen(landmarkbuilder::DefaultLandmarkDatabase());
    ASSERT_NE(file, nullptr);
    const StoredDatabase stored = ReadStore(file.get());
    ASSERT_TRUE(stored.sound);
    struct Size {
        const char* name;
        int width;
        int height;
    };
    // Listed in the order in which the walk meets the models, across both groups; next runs
    // through this table without starting again at the second group.
    const Size sizes[] = {{"GM_Model_Car", 32, 32},
                          {"GM_Building_Box", 64, 64},
                          {"GM_Building_Tower", 64, 128},
                          {"GM_Building_Hall", 64, 64}};
    size_t next = 0;
    for (const StoredGroup& group : stored.groups) {
        for (const StoredModel& model : group.models) {
            // Guards the table index against a store with more models than expected; the check
            // after the loops catches a store with fewer.
            ASSERT_LT(next, std::size(sizes));
            const Size& size = sizes[next++];
            ASSERT_EQ(model.name, size.name);
            DecodedTexture texture;
            ASSERT_TRUE(ReadTexture(file.get(), model.texturesAt, &texture)) << model.name;
            const M_DIB& image = texture.map->m_TextureFile.m_Image;
            EXPECT_EQ(texture.map->m_TextureFile.m_wID, 0) << model.name;
            // Sample depends on this format: it steps three bytes per pixel and computes the row
            // stride for 24 bits.
            EXPECT_EQ(MDibBitCount(&image), 24) << model.name;
            EXPECT_EQ(MDibWidth(&image), size.width) << model.name;
            EXPECT_EQ(MDibHeight(&image), size.height) << model.name;
            // The frame's one material draws with texture 0.
            const std::unique_ptr<CGFFrame> frame = ReadFrame(file.get(), model.frameAt);
            ASSERT_NE(frame, nullptr);
            const _SGFMaterialContainer* materials = frame->GetObject()->m_pMaterials;
            ASSERT_NE(materials, nullptr);
            EXPECT_EQ(materials->m_pNext, nullptr);
            ASSERT_EQ(materials->m_pMaterial->m_wTextureMapCount, 1);
            EXPECT_EQ(materials->m_pMaterial->m_ppTextureMaps[0]->m_TextureFile.m_wID, 0);
        }
    }
    EXPECT_EQ(next, std::size(sizes));
}

// The colour the map's texture sampler finds at (u, v) in a decoded texture: column u x (width - 1)
// and row v x (height - 1) counted from the last row in memory (decoded images lie top row first).
unsigned int Sample(const M_DIB& image, float u, float v) {
    const int width = MDibWidth(&image), height = MDibHeight(&image);
    // Both u and v have to lie between 0 and 1, or the index leaves the image. The cast cuts off
    // the fraction: at width 64, u = 0.5 gives 31.5 and so column 31.
    const int column = static_cast<int>(u * (width - 1));
    // At height 64, v = 0 gives row 63, the last in memory, and v = 1 gives row 0, the top of the
    // picture.
    const int row = height - 1 - static_cast<int>(v * (height - 1));
    const unsigned char* pixel = image.lpBits + MDibRowStride(width, 24) * row + 3 * column;
    // The bytes of a pixel lie in the order blue, green, red, so they are handed over in reverse.
    return MRGB(pixel[2], pixel[1], pixel[0]);
}

TEST_F(LandmarkStoreWriterTest, RoofFacesShowTheRoofAndWallsTheFacadeAsTheMapSamplesThem) {
    LandmarkDatabase database;
    database.groups.resize(1);
    database.groups[0].id = 0x2170;
    database.groups[0].models.emplace_back(landmarkbuilder::MakeBoxBuilding("GM_Building_Box", 20, 16, 30));
    const File file = WriteAndOpen(database);
    ASSERT_NE(file, nullptr);
    const StoredDatabase stored = ReadStore(file.get());
    ASSERT_TRUE(stored.sound);
    const StoredModel& model = stored.groups[0].models[0];
    DecodedTexture texture;
    ASSERT_TRUE(ReadTexture(file.get(), model.texturesAt, &texture));
    const std::unique_ptr<CGFFrame> frame = ReadFrame(file.get(), model.frameAt);
    ASSERT_NE(frame, nullptr);
    const _SGFMesh& mesh = *frame->GetObject()->m_pMeshes->m_pMesh;
    ASSERT_GE(mesh.m_wTexelSets, 1);
    // Takes the last texel set; the assertion above keeps the index from falling below 0.
    const GFMeshTexel* texels = mesh.m_ppTexels[mesh.m_wTexelSets - 1];
    int roofs = 0;
    for (uint32_t i = 0; i < mesh.m_dwFaces; ++i) {
        const uint16_t corners[] = {mesh.m_pFaces[i].m_wA, mesh.m_pFaces[i].m_wB, mesh.m_pFaces[i].m_wC};
        float u = 0, v = 0;
        bool roof = true;
        for (const uint16_t corner : corners) {
            // A third of each corner adds up to the texel at the middle of the face, which keeps
            // the sample off the face's edges, where roof and facade may meet in the texture.
            u += texels[corner][0] / 3;
            v += texels[corner][1] / 3;
            // A face counts as roof when all three corners lie at the box's height of 30. A wall
            // triangle has at most two corners up there, so one lower corner is enough to rule it
            // out.
            roof = roof && mesh.m_pPoints[corner][2] == 30.0f;
        }
        // The roof band is grey (red equals green); the facade's wall and glass colours are not.
        const unsigned int colour = Sample(texture.map->m_TextureFile.m_Image, u, v);
        // Compares two truth values, so it fails in both directions: for a wall that shows grey
        // and for a roof that shows a facade colour.
        EXPECT_EQ(MGetRed(colour) == MGetGreen(colour), roof)
            << "face " << i << " colour " << std::hex << colour;
        roofs += roof ? 1 : 0;
    }
    // The rectangular roof is two triangles. Without this count, a mesh with no roof at all would
    // pass the loop.
    EXPECT_EQ(roofs, 2);
}

TEST_F(LandmarkStoreWriterTest, FailedWriteLeavesNeitherFileNorStagingFile) {
    struct Case {
        const char* what;
        std::string folder;  // where the file goes; empty: the scratch folder
        void (*spoil)(LandmarkDatabase*);
    };
    // The spoilers capture nothing, so they convert to plain function pointers. Each gets a fresh
    // default database, in which groups[1] holds the buildings. The name of 261 characters is one
    // longer than the 260 that ReadStore accepts.
    const Case cases[] = {
        {"missing folder", m_dir.File("absent"), [](LandmarkDatabase*) {}},
        {"missing model", "", [](LandmarkDatabase* d) { d->groups[1].models.emplace_back(nullptr); }},
        {"name of 261 characters", "", [](LandmarkDatabase* d) { d->name.assign(261, 'N'); }},
        {"group id 0", "", [](LandmarkDatabase* d) { d->groups[1].id = 0; }},
    };
    for (const Case& c : cases) {
        const std::string path = (c.folder.empty() ? m_dir.File("") : c.folder + "/") + "WENDAX.DBP";
        const bool hadFile = c.folder.empty();
        if (hadFile) {
            // Written anew for each case, so that the check below shows the failed write left an
            // existing file with its contents unchanged.
            m_dir.Write("WENDAX.DBP", "earlier database");
        }
        LandmarkDatabase database = landmarkbuilder::DefaultLandmarkDatabase();
        c.spoil(&database);
        std::string error;
        EXPECT_FALSE(landmarkbuilder::WriteLandmarkDatabase(database, path, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        // The message has to be a single line, as well as not empty.
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp")) << c.what;
        if (hadFile) {
            EXPECT_EQ(fixtures::ScratchDir::Read(path), "earlier database") << c.what;
        } else {
            EXPECT_FALSE(std::filesystem::exists(path)) << c.what;
        }
    }
    // The flag has to be off again after failed writes too; the test of the default database
    // checks the same after a successful one.
    EXPECT_EQ(CGFMaterial::m_bWriteAsContent, 0);
}

}  // namespace
