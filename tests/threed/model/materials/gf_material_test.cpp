// Materials, texture maps and texture files: chunks built by hand from the format, read, written
// and read back; embedded bitmaps; the sub-material order; the material list edits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/fixtures/chunk_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/materials/gf_material.h"
#include "threed/model/materials/gf_material_container.h"
#include "threed/model/materials/gf_material_manager.h"
#include "threed/model/nodes/gf_node_data_kinds.h"

namespace {

using fixtures::Bitmap24;
using fixtures::BuildChunk;
using fixtures::ByteStream;
using fixtures::Child;
using fixtures::ChunkNode;
using fixtures::LeFloat;
using fixtures::LeU16;
using fixtures::LeU32;

// Restores the class-wide flags and folder a test changes.
class GFMaterialTest : public ::testing::Test {
protected:
    // These are static members shared by the tests of the process. gtest runs TearDown also after
    // a failed ASSERT has ended a test early, so a flag set to 1 can't change the results of the
    // next test.
    void TearDown() override {
        CGFMaterial::m_bReadAsDib = 0;
        CGFMaterial::m_bWriteAsContent = 0;
        CGFMaterial::m_sTextureFolder.clear();
    }
};

struct MaterialDeleter {
    // Records made by the library's New functions go back through the matching Delete function,
    // also when an ASSERT leaves the test early.
    void operator()(_SGFMaterial* material) const { Delete_SGFMaterial(material); }
};
using Material = std::unique_ptr<_SGFMaterial, MaterialDeleter>;

struct TextureFileDeleter {
    void operator()(_SGFTextureFile* file) const { Delete_SGFTextureFile(file); }
};
using TextureFile = std::unique_ptr<_SGFTextureFile, TextureFileDeleter>;

struct ContainerDeleter {
    // The containers held this way may carry others behind them, like the sub-material chain read
    // below, so the function for a whole chain is used instead of the one for a single container.
    void operator()(_SGFMaterialContainer* container) const { Delete_N_SGFMaterialContainer(container); }
};
using Container = std::unique_ptr<_SGFMaterialContainer, ContainerDeleter>;

// The colours are four groups of four bytes, followed by the power. The first group has a blue and
// an alpha of 0x80, and the explicit length 4 keeps its zero byte in the string. The alpha bytes
// differ from 255 so that a reader that kept them would be noticed.
ChunkNode MaterialChunk(uint16_t id, float power) {
    const std::string colors = std::string("\xFF\x00\x80\x80", 4) + std::string(12, '\x40') + LeFloat(power);
    return Child(GF_CHUNK_MATERIAL, "",
                 {Child(GF_CHUNK_MATERIAL_ID, LeU16(id)), Child(GF_CHUNK_MATERIAL_COLORS, colors),
                  Child(GF_CHUNK_MATERIAL_MODE, LeU32(7))},
                 true);
}

std::string WrittenTexture(const _SGFTextureFile* file) {
    ByteStream stream;
    EXPECT_EQ(CGFMaterial::WriteTexture(file, stream.get()), 1);
    return stream.Bytes();
}

// The result is returned unchecked, because several tests expect a refusal.
int ReadTexture(_SGFTextureFile* file, const std::string& bytes) {
    ByteStream stream(bytes);
    return CGFMaterial::ReadTexture(file, stream.get());
}

// The material starts with id 3 and must end with the 12 from its chunk.
TEST_F(GFMaterialTest, MaterialsReadTheirValuesAndColoursComeBackOpaque) {
    Material material(CGFMaterial::New(3));
    ByteStream stream(BuildChunk(MaterialChunk(12, 2.5f)));
    ASSERT_EQ(CGFMaterial::ReadFile(material.get(), stream.get()), 1);
    EXPECT_EQ(material->m_wID, 12);
    EXPECT_EQ(material->m_dwMode, 7u);
    EXPECT_EQ(material->m_fPower, 2.5f);
    // The third byte of the first colour is blue: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_FLOAT_EQ(material->m_Colors[0].b, static_cast<float>(128 / 255.0));
    for (const _SGFRgba& color : material->m_Colors) {
        EXPECT_EQ(color.a, 1.0f);
    }

    // Written with alpha 0.5, read back with alpha 1.
    material->m_Colors[2].a = 0.5f;
    ByteStream written;
    ASSERT_EQ(CGFMaterial::WriteFile(material.get(), written.get()), 1);
    Material again(New_SGFMaterial());
    ByteStream reread(written.Bytes());
    ASSERT_EQ(CGFMaterial::ReadFile(again.get(), reread.get()), 1);
    // The stored alpha of about one half is ignored on reading, so a material's transparency does
    // not survive a save and load through this chunk.
    EXPECT_EQ(again->m_Colors[2].a, 1.0f);
    EXPECT_EQ(again->m_wID, 12);
}

// The stream is a well-formed chunk of another kind, so the failure comes from the missing
// material chunk and not from damaged bytes. The values set by New stay usable: the id passed in,
// a first colour of 1 and a fourth of 0.
TEST_F(GFMaterialTest, AMissingMaterialChunkFailsAndKeepsTheDefaults) {
    Material material(CGFMaterial::New(4));
    ByteStream stream(BuildChunk(Child(GF_CHUNK_MATERIAL_CONTAINER, "", {}, true)));
    EXPECT_EQ(CGFMaterial::ReadFile(material.get(), stream.get()), 0);
    EXPECT_EQ(material->m_wID, 4);
    EXPECT_EQ(material->m_dwMode, kGFDefaultMaterialMode);
    EXPECT_EQ(material->m_Colors[0].r, 1.0f);
    EXPECT_EQ(material->m_Colors[3].r, 0.0f);
}

// The main material's chunk begins with the 16-bit reference index 3, with the material nested
// after it. The subs are stored with ids 5, 2, 5, 9.
TEST_F(GFMaterialTest, SubMaterialsChainByAscendingIdInReadingOrder) {
    const ChunkNode container = Child(
        GF_CHUNK_MATERIAL_CONTAINER, "",
        {Child(GF_CHUNK_MAIN_MATERIAL, LeU16(3), {MaterialChunk(1, 0)}),
         Child(GF_CHUNK_SUB_MATERIALS, "",
               {MaterialChunk(5, 1), MaterialChunk(2, 2), MaterialChunk(5, 3), MaterialChunk(9, 4)}, true)},
        true);
    Container read(New_SGFMaterialContainer());
    ByteStream stream(BuildChunk(container));
    ASSERT_EQ(CGFMaterialContainer::ReadFile(read.get(), stream.get()), 1);
    EXPECT_EQ(read->m_wRefIndex, 3);
    EXPECT_EQ(read->m_pMaterial->m_wID, 1);
    // The power numbers the subs in reading order, which tells the two with id 5 apart. Power 1
    // must stay ahead of power 3, so a new sub goes behind those with an equal id.
    std::vector<std::pair<int, float>> chain;
    for (const _SGFMaterialContainer* sub = read->m_pNextSub; sub != nullptr; sub = sub->m_pNextSub) {
        chain.emplace_back(sub->m_pMaterial->m_wID, sub->m_pMaterial->m_fPower);
        EXPECT_EQ(sub->m_wRefIndex, kGFUnusedMaterial);
    }
    EXPECT_EQ(chain, (std::vector<std::pair<int, float>>{{2, 2}, {5, 1}, {5, 3}, {9, 4}}));

    // Written and read back, the container writes the same bytes again.
    ByteStream written;
    ASSERT_EQ(CGFMaterialContainer::WriteFile(read.get(), written.get()), 1);
    Container again(New_SGFMaterialContainer());
    ByteStream reread(written.Bytes());
    ASSERT_EQ(CGFMaterialContainer::ReadFile(again.get(), reread.get()), 1);
    ByteStream rewritten;
    ASSERT_EQ(CGFMaterialContainer::WriteFile(again.get(), rewritten.get()), 1);
    // The comparison is between two writes and not with the hand-built chunk, which would differ:
    // its subs are unsorted and its colours carry alpha bytes that are dropped on reading.
    EXPECT_EQ(rewritten.Bytes(), written.Bytes());
}

// A chunk size counts its own six header bytes, two for the id and four for the size. The empty
// sub-material chunk is therefore 12: its header and the closing entry with id 0 and size 6.
TEST_F(GFMaterialTest, AnEmptySubMaterialChainIsStillWritten) {
    Container container(New_SGFMaterialContainer());
    ByteStream written;
    ASSERT_EQ(CGFMaterialContainer::WriteFile(container.get(), written.get()), 1);
    const std::string bytes = written.Bytes();
    const std::string subs = LeU16(GF_CHUNK_SUB_MATERIALS) + LeU32(12) + LeU16(0) + LeU32(6);
    // The last 18 bytes are the empty sub-material chunk and then the container's own closing
    // entry.
    EXPECT_EQ(bytes.substr(bytes.size() - 18), subs + LeU16(0) + LeU32(6));
}

// With the write flag at 0 the held bytes stay out of the file, but both content chunks are still
// there, each with a size of 0. The children are also compared in order: id, two names, two
// contents.
TEST_F(GFMaterialTest, TextureFilesWithoutContentWritingCarryEmptyContentChunks) {
    TextureFile file(New_SGFTextureFile());
    file->m_wID = 4;
    std::strcpy(file->m_szFileName, "wall.bmp");
    std::strcpy(file->m_szFileName2, "m.bmp");
    file->m_pContent = new unsigned char[2]{1, 2};
    file->m_dwContentSize = 2;
    const std::string expected = BuildChunk(
        Child(GF_CHUNK_TEXTURE_FILE, "",
              {Child(GF_CHUNK_TEXTURE_ID, LeU16(4)),
               Child(GF_CHUNK_TEXTURE_FILE_NAME, std::string("wall.bmp") + '\0'),
               Child(GF_CHUNK_TEXTURE_SECOND_NAME, std::string("m.bmp") + '\0'),
               Child(GF_CHUNK_TEXTURE_CONTENT, LeU32(0)), Child(GF_CHUNK_TEXTURE_SECOND_CONTENT, LeU32(0))},
              true));
    EXPECT_EQ(WrittenTexture(file.get()), expected);
}

// Held bytes are used first. Otherwise the file named in the record is looked up in the texture
// folder. If neither gives bytes, the first content chunk is left out altogether and the write
// still succeeds.
TEST_F(GFMaterialTest, ContentWritingEmbedsHeldBytesOrFilesOfTheTextureFolderOnly) {
    fixtures::ScratchDir folder;
    folder.Write("wall.bmp", "WALL");
    CGFMaterial::m_bWriteAsContent = 1;
    struct Case {
        const char* name;
        const char* fileName;
        const char* textureFolder;
        const char* heldBytes;
        std::string content;
    };
    const std::string withWall = BuildChunk(Child(GF_CHUNK_TEXTURE_CONTENT, LeU32(4) + "WALL"));
    // The second case names a file that is not in the folder, so its content can come only from
    // the held bytes. The last three names contain a slash or backslash and give no content even
    // though a folder is set.
    const Case cases[] = {
        {"file of the folder", "wall.bmp", "folder", nullptr, withWall},
        {"bytes held", "other.bmp", "folder", "WALL", withWall},
        {"no name: bytes held", "", "", "WALL", withWall},
        {"no folder", "wall.bmp", "", nullptr, ""},
        {"missing file", "none.bmp", "folder", nullptr, ""},
        {"path in the name", "../wall.bmp", "folder", nullptr, ""},
        {"absolute name", "/etc/hostname", "folder", nullptr, ""},
        {"backslash", "a\\wall.bmp", "folder", nullptr, ""},
    };
    for (const Case& c : cases) {
        // The scratch folder's path is known only at run time, so the table carries the word
        // "folder" and it is exchanged for the path here.
        CGFMaterial::m_sTextureFolder = std::strcmp(c.textureFolder, "folder") == 0 ? folder.File("") : "";
        // Asking for the file "" gives the folder path plus one trailing character, which is cut
        // off here. The case without a folder has nothing to cut and stays empty.
        CGFMaterial::m_sTextureFolder = CGFMaterial::m_sTextureFolder.substr(
            0, CGFMaterial::m_sTextureFolder.size() - (c.textureFolder[0] ? 1 : 0));
        TextureFile file(New_SGFTextureFile());
        std::strcpy(file->m_szFileName, c.fileName);
        if (c.heldBytes != nullptr) {
            file->m_dwContentSize = 4;
            file->m_pContent = new unsigned char[4];
            std::memcpy(file->m_pContent, c.heldBytes, 4);
        }
        const std::string bytes = WrittenTexture(file.get());
        // A record without a name writes no name chunk at all, not one with an empty string.
        const std::string nameChunk =
            c.fileName[0] ? BuildChunk(Child(GF_CHUNK_TEXTURE_FILE_NAME, std::string(c.fileName) + '\0'))
                          : "";
        // The second content chunk is expected with size 0 in each case, unlike the first, which
        // disappears when there are no bytes for it.
        const std::string expected = BuildChunk(Child(GF_CHUNK_TEXTURE_ID, LeU16(0xFFFF))) + nameChunk +
                                     c.content + BuildChunk(Child(GF_CHUNK_TEXTURE_SECOND_CONTENT, LeU32(0)));
        // The first 6 bytes are the outer chunk's header and the last 6 its closing entry.
        // Removing both, 12 bytes in all, leaves the children.
        EXPECT_EQ(bytes.substr(6, bytes.size() - 12), expected) << c.name;
    }
}

// A name of 260 characters plus its terminating zero is the longest accepted; 261 characters are
// refused. The reserved chunk is passed over without effect on the chunks after it.
TEST_F(GFMaterialTest, TextureFilesReadNamesContentsAndRefuseWhatDoesNotFit) {
    const auto textureWith = [](std::vector<ChunkNode> children) {
        return BuildChunk(Child(GF_CHUNK_TEXTURE_FILE, "", std::move(children), true));
    };
    TextureFile file(New_SGFTextureFile());
    ASSERT_EQ(
        ReadTexture(file.get(),
                    textureWith({Child(GF_CHUNK_TEXTURE_ID, LeU16(9)), Child(GF_CHUNK_TEXTURE_RESERVED, "xx"),
                                 Child(GF_CHUNK_TEXTURE_FILE_NAME, std::string(260, 'a') + '\0'),
                                 Child(GF_CHUNK_TEXTURE_CONTENT, LeU32(3) + "abc"),
                                 Child(GF_CHUNK_TEXTURE_SECOND_CONTENT, LeU32(1) + "z")})),
        1);
    EXPECT_EQ(file->m_wID, 9);
    EXPECT_EQ(std::strlen(file->m_szFileName), 260u);
    ASSERT_EQ(file->m_dwContentSize, 3u);
    // The content is raw bytes with no terminating zero, so the length has to be given.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(file->m_pContent), 3), "abc");
    EXPECT_EQ(file->m_pContent2[0], 'z');

    struct Case {
        const char* name;
        std::vector<ChunkNode> children;
    };
    // The stated sizes are checked against the bytes in their own chunk: 4 is refused where 3
    // follow. 0xFFFFFFF0 is close enough to the 32-bit limit that adding a header size to it could
    // wrap around and look small.
    const Case refused[] = {
        {"name of 261 characters", {Child(GF_CHUNK_TEXTURE_FILE_NAME, std::string(261, 'a') + '\0')}},
        {"content size beyond the chunk", {Child(GF_CHUNK_TEXTURE_CONTENT, LeU32(0xFFFFFFF0) + "abc")}},
        {"second content beyond the chunk", {Child(GF_CHUNK_TEXTURE_SECOND_CONTENT, LeU32(4) + "abc")}},
        {"id cut short", {Child(GF_CHUNK_TEXTURE_ID, "\x01")}},
    };
    for (const Case& c : refused) {
        TextureFile other(New_SGFTextureFile());
        EXPECT_EQ(ReadTexture(other.get(), textureWith(c.children)), 0) << c.name;
        // A refused content must not leave a buffer behind, since the size was rejected before
        // anything was kept.
        EXPECT_EQ(other->m_pContent, nullptr) << c.name;
    }
}

// With the read flag at 1 the content is decoded into m_Image, and the raw bytes are not kept
// beside it.
TEST_F(GFMaterialTest, EmbeddedBitmapsDecodeTopRowFirstWhenReadAsImages) {
    CGFMaterial::m_bReadAsDib = 1;
    const std::string bitmap = Bitmap24({"\x01\x02\x03", "\x04\x05\x06"});
    TextureFile file(New_SGFTextureFile());
    ASSERT_EQ(ReadTexture(file.get(),
                          BuildChunk(Child(GF_CHUNK_TEXTURE_FILE, "",
                                           {Child(GF_CHUNK_TEXTURE_CONTENT,
                                                  LeU32(static_cast<uint32_t>(bitmap.size())) + bitmap)},
                                           true))),
              1);
    ASSERT_EQ(MDibHeight(&file->m_Image), 2);
    // Bitmap rows are stored bottom row first. The second row given to Bitmap24 is therefore the
    // top one, and its single three-byte pixel stands at the start of the decoded bits.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(file->m_Image.lpBits), 3), "\x04\x05\x06");
    EXPECT_EQ(file->m_pContent, nullptr);
}

TEST_F(GFMaterialTest, ImagesThatAreEmptyOrDoNotFitTheirChunkStayEmpty) {
    CGFMaterial::m_bReadAsDib = 1;
    // Each one-pixel row takes 3 bytes and is padded to 4, as the bitmap format requires. A stated
    // size that is 4 too small therefore cuts off exactly one row.
    const std::string bitmap = Bitmap24({"\x01\x02\x03", "\x04\x05\x06"});
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"size 0", LeU32(0)},
        {"not a bitmap", LeU32(4) + "junk"},
        // The stated size cuts the bitmap's pixels off: they lie past the content.
        {"pixels past the content", LeU32(static_cast<uint32_t>(bitmap.size()) - 4) + bitmap},
    };
    for (const Case& c : cases) {
        TextureFile file(New_SGFTextureFile());
        const std::string chunk = BuildChunk(
            Child(GF_CHUNK_TEXTURE_FILE, "",
                  {Child(GF_CHUNK_TEXTURE_CONTENT, c.content), Child(GF_CHUNK_TEXTURE_ID, LeU16(2))}, true));
        // An image that can't be decoded is not an error for the texture file, in contrast to raw
        // content, where a size beyond the chunk is refused.
        EXPECT_EQ(ReadTexture(file.get(), chunk), 1) << c.name;
        EXPECT_EQ(MDibIsExist(&file->m_Image), 0) << c.name;
        // The walk goes on after the content chunk.
        EXPECT_EQ(file->m_wID, 2) << c.name;
    }
}

// The stated size is independent of the bytes passed, so it can be larger or smaller than what
// really follows.
std::string StageStates(uint32_t size, const std::string& bytes) {
    return BuildChunk(Child(GF_CHUNK_TEXTURE_STAGE_STATES, LeU32(size) + bytes));
}

TEST_F(GFMaterialTest, StageStatesTakeAtMostTheirRecordFromTheChunk) {
    std::string words;
    // Seven words of 10 to 70 fill the 28-byte record. The first is m_dwStage and the seventh
    // m_eAlphaArg2, so checking these two covers both ends.
    for (uint32_t i = 1; i <= 7; ++i) {
        words += LeU32(i * 10);
    }
    struct Case {
        const char* name;
        std::string chunk;
        int result;
        uint32_t alphaArg2;
        uint32_t stage;
    };
    // A size of 1000 is cut to the record's 28 bytes and the five extra bytes are skipped. A size
    // of 4 sets just the stage, and m_eAlphaArg2 keeps its default 1. A size of 28 with 8 bytes
    // present fails, and the zeros of that case are not compared.
    const Case cases[] = {
        {"whole record", StageStates(28, words), 1, 70, 10},
        {"size above the record, extra bytes skipped", StageStates(1000, words + "extra"), 1, 70, 10},
        {"part of a record keeps the other defaults", StageStates(4, words.substr(0, 4)), 1, 1, 10},
        {"size beyond the chunk", StageStates(28, words.substr(0, 8)), 0, 0, 0},
    };
    for (const Case& c : cases) {
        _SGFTextureMap* map = New_SGFTextureMap();
        // A texture map starts with its texture file chunk, and the optional parts follow. An
        // empty texture file is enough to get to the stage states.
        const std::string bytes =
            BuildChunk(Child(GF_CHUNK_TEXTURE_MAP,
                             BuildChunk(Child(GF_CHUNK_TEXTURE_FILE, "", {}, true)) + c.chunk, {}, true));
        ByteStream stream(bytes);
        EXPECT_EQ(CGFMaterial::ReadTexture(map, stream.get()), c.result) << c.name;
        if (c.result == 1) {
            ASSERT_NE(map->m_pStageStates, nullptr) << c.name;
            EXPECT_EQ(map->m_pStageStates->m_dwStage, c.stage) << c.name;
            EXPECT_EQ(static_cast<uint32_t>(map->m_pStageStates->m_eAlphaArg2), c.alphaArg2) << c.name;
        }
        Delete_SGFTextureMap(map);
    }
}

// The name of 300 characters makes the texture file fail, but the map goes on and reports success.
// Callers can't conclude from a result of 1 that the texture's name was read.
TEST_F(GFMaterialTest, ATextureMapWhoseTextureFileFailsStillReadsTheRest) {
    const std::string badTexture = BuildChunk(
        Child(GF_CHUNK_TEXTURE_FILE, "", {Child(GF_CHUNK_TEXTURE_FILE_NAME, std::string(300, 'a'))}, true));
    const std::string bytes =
        BuildChunk(Child(GF_CHUNK_TEXTURE_MAP, badTexture + StageStates(28, std::string(28, 0)), {}, true));
    _SGFTextureMap* map = New_SGFTextureMap();
    ByteStream stream(bytes);
    EXPECT_EQ(CGFMaterial::ReadTexture(map, stream.get()), 1);
    EXPECT_NE(map->m_pStageStates, nullptr);
    // The position at the end shows that the failed chunk was skipped by its stated size;
    // otherwise the stage states behind it would have been read from the wrong offset.
    EXPECT_EQ(std::ftell(stream.get()), static_cast<long>(bytes.size()));
    Delete_SGFTextureMap(map);
}

// A material with one texture map carrying every optional part, and pixel shader data.
Material FullMaterial() {
    Material material(CGFMaterial::New(8));
    // The count and the pointer array must agree: the array is made for one entry, and that entry
    // is filled just below.
    material->m_wTextureMapCount = 1;
    material->m_ppTextureMaps = New_SGFTextureMap_PtrArray(1);
    _SGFTextureMap* map = New_SGFTextureMap();
    material->m_ppTextureMaps[0] = map;
    std::strcpy(map->m_TextureFile.m_szFileName, "tile.bmp");
    map->m_pStageStates = New_SGFTextureStageStates();
    map->m_pStageStates->m_dwStage = 3;
    map->m_pIFLAniTex = new _SGFIFLAniTexData;
    Init_SGFIFLAniTexData(map->m_pIFLAniTex);
    std::strcpy(map->m_pIFLAniTex->m_TextureFile.m_szFileName, "frames.ifl");
    // The size must match the array allocated next, because the record has no other note of its
    // length.
    map->m_pIFLAniTex->m_TextureFile.m_dwContentSize = 2;
    map->m_pIFLAniTex->m_TextureFile.m_pContent = new unsigned char[2]{7, 8};
    // Inserting the key also creates the track's texture table, which is why the test below finds
    // a table count of 1 after reading.
    CGFNodeDataBase::InsertIFLAniTexKey(&map->m_pIFLAniTex->m_IFLAniTexTrack,
                                        CGFNodeDataBase::CreateIFLAniTexKey(2, "f1.bmp", ""));
    map->m_pUVAniTex = new _SGFUVAniTexData;
    Init_SGFUVAniTexData(map->m_pUVAniTex);
    map->m_pUVAniTex->m_UVAniTex.m_fValues[6] = 0.75f;
    map->m_pTextureFactor = new _SGFTextureFactorData;
    Init_SGFTextureFactorData(map->m_pTextureFactor);
    CGFNodeDataBase::InsertTextureFactorKey(&map->m_pTextureFactor->m_TextureFactorTrack,
                                            CGFNodeDataBase::CreateTextureFactorKey(1, 0x11223344));
    material->m_pPixelShaderData = New_SGFPixelShaderData();
    material->m_pPixelShaderData->m_pPixelShader = New_SGFPixelShader(2);
    material->m_pPixelShaderData->m_pPixelShader->m_dwValue = 99;
    return material;
}

// One material goes through write, read and write. The field checks in between show that each
// optional part was really read; comparing the bytes alone would pass if a part were missing from
// both writes.
TEST_F(GFMaterialTest, FullMaterialsRoundTripByteForByteAndKeepTheirTexturesWhenWritten) {
    Material material = FullMaterial();
    ByteStream written;
    ASSERT_EQ(CGFMaterial::WriteFile(material.get(), written.get()), 1);
    // Writing keeps the image-list data's texture in memory.
    const _SGFTextureFile& kept = material->m_ppTextureMaps[0]->m_pIFLAniTex->m_TextureFile;
    ASSERT_NE(kept.m_pContent, nullptr);
    EXPECT_EQ(kept.m_pContent[1], 8);
    EXPECT_STREQ(kept.m_szFileName, "frames.ifl");

    Material read(New_SGFMaterial());
    ByteStream stream(written.Bytes());
    ASSERT_EQ(CGFMaterial::ReadFile(read.get(), stream.get()), 1);
    ASSERT_EQ(read->m_wTextureMapCount, 1);
    const _SGFTextureMap* map = read->m_ppTextureMaps[0];
    EXPECT_STREQ(map->m_TextureFile.m_szFileName, "tile.bmp");
    EXPECT_EQ(map->m_pStageStates->m_dwStage, 3u);
    ASSERT_NE(map->m_pIFLAniTex, nullptr);
    EXPECT_STREQ(map->m_pIFLAniTex->m_TextureFile.m_szFileName, "frames.ifl");
    // The key's texture travels through the table, so one key gives one table entry again, not a
    // second one added while reading.
    EXPECT_EQ(map->m_pIFLAniTex->m_IFLAniTexTrack.m_nTextureCount, 1);
    EXPECT_EQ(map->m_pUVAniTex->m_UVAniTex.m_fValues[6], 0.75f);
    EXPECT_EQ(map->m_pTextureFactor->m_TextureFactorTrack.m_pKeys->m_Value, 0x11223344u);
    ASSERT_NE(read->m_pPixelShaderData, nullptr);
    EXPECT_EQ(read->m_pPixelShaderData->m_pPixelShader->m_dwValue, 99u);

    ByteStream rewritten;
    ASSERT_EQ(CGFMaterial::WriteFile(read.get(), rewritten.get()), 1);
    EXPECT_EQ(rewritten.Bytes(), written.Bytes());
}

// Unlike a failing texture file inside a map, which is tolerated, a failure in these nested parts
// makes the whole material fail.
TEST_F(GFMaterialTest, NestedFailuresFailTheMaterial) {
    // The name of 80 characters is too long for node data, which makes this a chunk that is well
    // formed outside and refused inside.
    const std::string badNodeData = BuildChunk(
        Child(GF_CHUNK_NODE_DATA, "", {Child(GF_CHUNK_NODE_DATA_NAME, std::string(80, 'n') + '\0')}, true));
    const std::string texture = BuildChunk(Child(GF_CHUNK_TEXTURE_FILE, "", {}, true));
    struct Case {
        const char* name;
        ChunkNode child;
    };
    // The first case announces 65535 maps with a single small chunk behind the count. The second
    // is nested three deep, so the failure must pass from the node data through the UV data and
    // the map to the material.
    const Case cases[] = {
        {"texture map count beyond the chunk",
         Child(GF_CHUNK_MATERIAL_TEXTURE_MAPS, LeU16(0xFFFF) + texture)},
        {"texture map with failing node data",
         Child(GF_CHUNK_MATERIAL_TEXTURE_MAPS,
               LeU16(1) + BuildChunk(Child(GF_CHUNK_TEXTURE_MAP,
                                           texture + BuildChunk(Child(GF_CHUNK_UV_ANI_TEX, badNodeData)), {},
                                           true)))},
        {"failing pixel shader data", Child(GF_CHUNK_PIXEL_SHADER, badNodeData)},
        {"colours cut short", Child(GF_CHUNK_MATERIAL_COLORS, "abc")},
    };
    for (const Case& c : cases) {
        Material material(New_SGFMaterial());
        ByteStream stream(BuildChunk(Child(GF_CHUNK_MATERIAL, "", {c.child}, true)));
        EXPECT_EQ(CGFMaterial::ReadFile(material.get(), stream.get()), 0) << c.name;
        // Pixel shader data whose reading failed must not stay attached to the material, where a
        // later write would pick it up.
        EXPECT_EQ(material->m_pPixelShaderData, nullptr) << c.name;
    }
}

// The wrappers work on records that the unique_ptrs own, given either to the constructor or to
// Assign. A changed or loaded value is therefore visible in the record itself.
TEST_F(GFMaterialTest, LoadAndSaveReportTheReadAndWriteResults) {
    fixtures::ScratchDir folder;
    Container container(New_SGFMaterialContainer(CGFMaterial::New(6)));
    container->m_wRefIndex = 2;
    CGFMaterialContainer writer(container.get());
    ASSERT_EQ(writer.SaveToFile(folder.File("m.mat").c_str()), 1);
    Container loaded(New_SGFMaterialContainer());
    CGFMaterialContainer reader;
    reader.Assign(loaded.get());
    EXPECT_EQ(reader.LoadFromFile(folder.File("m.mat").c_str()), 1);
    EXPECT_EQ(loaded->m_wRefIndex, 2);
    EXPECT_EQ(loaded->m_pMaterial->m_wID, 6);
    // Bytes that are no container chunk and a file that can't be opened both give 0, so the result
    // does not tell the two apart.
    EXPECT_EQ(reader.LoadFromFile(folder.Write("junk.mat", "junk junk").c_str()), 0);
    EXPECT_EQ(reader.LoadFromFile(folder.File("missing.mat").c_str()), 0);

    Material material(CGFMaterial::New(1));
    CGFMaterial wrapper(material.get());
    EXPECT_EQ(wrapper.SetID(33), 1);
    ASSERT_EQ(wrapper.SaveToFile(folder.File("one.mtl").c_str()), 1);
    Material back(New_SGFMaterial());
    EXPECT_EQ(CGFMaterial(back.get()).LoadFromFile(folder.File("one.mtl").c_str()), 1);
    EXPECT_EQ(back->m_wID, 33);
    // The file is valid but holds a container, and the material reader does not search inside it
    // for the material.
    EXPECT_EQ(CGFMaterial(back.get()).LoadFromFile(folder.File("m.mat").c_str()), 0);
}

// The index 0xFFFF marks an unused container. One stands at the head and one at the end of the
// list, the two places where unlinking is easiest to get wrong.
TEST_F(GFMaterialTest, MaterialListsAreSearchedAndCleared) {
    std::vector<_SGFMaterialContainer*> containers;
    for (int index : {0xFFFF, 1, 2, 0xFFFF}) {
        containers.push_back(New_SGFMaterialContainer());
        containers.back()->m_wRefIndex = static_cast<unsigned short>(index);
    }
    // The loop stops one short, so the last container keeps its null link and ends the list.
    for (size_t i = 0; i + 1 < containers.size(); ++i) {
        containers[i]->m_pNext = containers[i + 1];
    }
    // The head itself may be deleted, so the caller must go on with the returned pointer. After
    // this call containers[0] and containers[3] are gone, and their entries in the vector must not
    // be followed.
    _SGFMaterialContainer* head = CGFMaterialManager::DeleteNoUsedMaterials(containers[0]);
    EXPECT_EQ(head, containers[1]);
    EXPECT_EQ(containers[2]->m_pNext, nullptr);
    EXPECT_EQ(CGFMaterialManager::FindMaterial(head, 2), containers[2]);
    EXPECT_EQ(CGFMaterialManager::FindMaterial(head, 5), nullptr);
    // The head is passed by address because removing the first container has to move it. The
    // container comes back unlinked but alive, and the caller has to free it; an index that is not
    // in the list gives null.
    _SGFMaterialContainer* removed = CGFMaterialManager::RemoveMaterial(&head, 1);
    EXPECT_EQ(removed, containers[1]);
    EXPECT_EQ(head, containers[2]);
    EXPECT_EQ(CGFMaterialManager::RemoveMaterial(&head, 7), nullptr);
    Delete_1_SGFMaterialContainer(removed);
    Delete_N_SGFMaterialContainer(head);
}

TEST_F(GFMaterialTest, PointerArraysResizeKeepingTheirFirstRecords) {
    struct Case {
        int oldCount;
        int newCount;
        bool sameArray;
        bool null;
    };
    // An equal count returns the same array, growing and shrinking return a new one, and a count
    // of 0 gives null. The caller must take the returned pointer in each case.
    const Case cases[] = {
        {3, 3, true, false}, {3, 5, false, false}, {3, 1, false, false}, {3, 0, false, true}};
    for (const Case& c : cases) {
        _SGFTextureFile** array = New_SGFTextureFile_PtrArray(c.oldCount);
        for (int i = 0; i < c.oldCount; ++i) {
            array[i] = New_SGFTextureFile();
            // The ids mark the records, so the loop below can tell that each one kept its place:
            // growing from 3 to 5 keeps ids 0, 1 and 2 and leaves two null entries.
            array[i]->m_wID = static_cast<unsigned short>(i);
        }
        _SGFTextureFile** resized = Resize_SGFTextureFile_PtrArray(array, c.oldCount, c.newCount);
        EXPECT_EQ(resized == array, c.sameArray);
        EXPECT_EQ(resized == nullptr, c.null);
        for (int i = 0; i < c.newCount; ++i) {
            if (i < c.oldCount) {
                EXPECT_EQ(resized[i]->m_wID, i);
            } else {
                EXPECT_EQ(resized[i], nullptr);
            }
        }
        // The new count has to be passed, as it is the length of the array now held. For 0 the
        // array is null, which the function accepts.
        Delete_SGFTextureFile_PtrArray(resized, c.newCount);
    }
    EXPECT_EQ(New_SGFTextureMap_PtrArray(0), nullptr);
    // A null array is accepted even with a count of 3, so cleanup code need not set the count back
    // to 0 first.
    EXPECT_EQ(Delete_SGFTextureStageStates_PtrArray(nullptr, 3), nullptr);
}

}  // namespace
