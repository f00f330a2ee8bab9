/*
 * Checks how the encrypted map header file is read, decrypted and judged. The helpers build a
 * plain header with known fields and encrypt it with OpenSSL in the wrapped order the reader
 * expects; the fixture stores it in a scratch folder. CMapHrdaya::Open publishes the decrypted
 * record through a static pointer until Close, while Map_ReadFileHead fills a record owned by the
 * caller. Both need the file system started and the map keys set beforehand, which SetUp does.
 */
#include "mapengine/database/map_header.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstring>
#include <string>

#include "foundation/block_cache.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_builder_bytes.h"
#include "mapengine/database/map_filename.h"
#include "mapengine/database/rijndael.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

constexpr std::size_t kHeaderBytes = SMmfFileHead::kBytes;
// Header offset at which the cipher stream begins. It equals 352 blocks of 16 bytes, so the wrap
// falls between cipher blocks.
constexpr std::size_t kStreamStart = 5632;

// Encrypts in one CBC pass from the initial chain block. Padding is off and no final call is made,
// so the input must be non-empty and a multiple of 16 bytes long; a trailing partial block would
// be left as zeros in the result.
std::string Cbc(const std::string& plain) {
    std::string out(plain.size(), '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int written = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, fixtures::kMapTestKey, fixtures::kMapTestChain);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(&out[0]), &written,
                      reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size()));
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

// The stored form: one CBC stream over the bytes from 5632 to the end, then from 0 to 5631.
std::string EncryptHeader(const std::string& plain) {
    const std::string stream = Cbc(plain.substr(kStreamStart) + plain.substr(0, kStreamStart));
    // The first tail bytes of the stream belong at offset 5632 and the rest at offset 0. Swapping
    // the two parts puts each encrypted byte back at the offset of its plain byte.
    const std::size_t tail = kHeaderBytes - kStreamStart;
    return stream.substr(tail) + stream.substr(0, tail);
}

// A plain header with every byte distinct from its neighbours and the read fields set.
std::string PlainHeader(uint32_t validity) {
    std::string plain(kHeaderBytes, '\0');
    for (std::size_t i = 0; i < kHeaderBytes; ++i) {
        plain[i] = static_cast<char>(i * 13 + 5);
    }
    // Replaces exactly four bytes, so the header keeps its size and the fill pattern around each
    // field stays in place.
    auto put = [&](std::size_t at, uint32_t v) {
        std::string word;
        fixtures::map_build::ByteWriter(word).U32(v);
        plain.replace(at, 4, word);
    };
    put(24, validity);
    put(228, 0xFFFF0007);  // low 16 bits 7, the whole word negative
    put(236, 0xABCD0102);  // u16 0x0102
    put(268, 42);
    put(992, 116400000);
    put(996, 39900000);
    put(1256, 110000);
    // Index 1023 is the last city code: 1256 + 4 * 1023 = 5348. The negative value shows that
    // codes are read as signed.
    put(1256 + 4 * 1023, static_cast<uint32_t>(-5));
    return plain;
}

class MapHeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(1, MFileSystemInit(0x100000));
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
        m_names.setFolder(m_dir.File("").c_str(), "J8_Q2_");
    }
    // Runs after failed assertions too, so no published record and no keys carry over into the
    // next test.
    void TearDown() override {
        m_header.Close();
        CRijndael::ClearKeys();
        MFileSystemExit();
    }

    void WriteHeader(const std::string& stored) { m_dir.Write("J8_Q2_SSC.hdr", stored); }

    fixtures::ScratchDir m_dir;
    CMapFilename m_names;
    CMapHrdaya m_header;
};

TEST_F(MapHeaderTest, DecryptsTheWrappedStreamAndReadsItsFields) {
    const std::string plain = PlainHeader(1);
    WriteHeader(EncryptHeader(plain));
    ASSERT_EQ(1, m_header.Open(m_names));
    const SMmfFileHead* head = CMapHrdaya::m_psMapHrdaya;
    ASSERT_NE(nullptr, head);
    EXPECT_EQ(0, std::memcmp(plain.data(), head->bytes, kHeaderBytes));

    EXPECT_EQ(1u, head->Validity());
    EXPECT_EQ(7, head->HighestRoadLayer() & 0xFFFF);
    // The accessor returns the whole word as a signed value, here 0xFFFF0007 = -65529; only the
    // low 16 bits hold the 7.
    EXPECT_GT(0, head->HighestRoadLayer());
    EXPECT_EQ(0x0102, head->CityTownSwitch());
    EXPECT_EQ(42, head->SubFolderNumber());
    EXPECT_EQ(116400000, head->InitialCentre().x);
    EXPECT_EQ(39900000, head->InitialCentre().y);
    EXPECT_EQ(110000, head->CityCode(0));
    EXPECT_EQ(-5, head->CityCode(1023));
    // One past the last code. The bytes there hold the fill pattern, which is not zero, so the 0
    // comes from a range check and not from the data.
    EXPECT_EQ(0, head->CityCode(1024));

    EXPECT_EQ(0, m_header.Close());
    EXPECT_EQ(nullptr, CMapHrdaya::m_psMapHrdaya);
}

TEST_F(MapHeaderTest, AStraightCbcStreamIsNotTheHeader) {
    const std::string plain = PlainHeader(1);
    WriteHeader(Cbc(plain));
    // The result is not checked, because validity cannot expose this mistake. CBC decryption of a
    // block needs only the stored block before it, so just the blocks at 0 and 5632 come out
    // wrong. The validity word at 24 lies in the second block and still reads as 1; only comparing
    // the whole record shows the difference.
    m_header.Open(m_names);
    ASSERT_NE(nullptr, CMapHrdaya::m_psMapHrdaya);
    EXPECT_NE(0, std::memcmp(plain.data(), CMapHrdaya::m_psMapHrdaya->bytes, kHeaderBytes));
}

TEST_F(MapHeaderTest, ReadsTheHeaderTheBuilderWrites) {
    fixtures::MapScene scene;
    scene.lineLayers = {{"Road", 1, 0}};
    scene.header.highestRoadLayer = 3;
    scene.header.centre = tagPOINT{121470000, 31230000};
    scene.header.cityCodes = {310000, 320000};
    fixtures::MapWriteOptions options;
    options.prefix = "J8_Q2_";
    fixtures::WriteMapFolder(scene, m_dir.File("built"), fixtures::kMapTestKeys, options);

    SMmfFileHead head = {};
    // The prefix must match the one given to the builder, and the keys set in SetUp must be those
    // it encrypted with.
    ASSERT_EQ(1, Map_ReadFileHead(m_dir.File("built").c_str(), "J8_Q2_", &head));
    EXPECT_EQ(nullptr, CMapHrdaya::m_psMapHrdaya);  // the open map's header is left alone
    EXPECT_EQ(1u, head.Validity());
    EXPECT_EQ(3, head.HighestRoadLayer());
    EXPECT_EQ(121470000, head.InitialCentre().x);
    EXPECT_EQ(31230000, head.InitialCentre().y);
    EXPECT_EQ(320000, head.CityCode(1));
    // The scene gives two city codes, so the next entry reads as 0.
    EXPECT_EQ(0, head.CityCode(2));
}

TEST_F(MapHeaderTest, OpenRefusesMissingShortAndInvalidHeaders) {
    struct Case {
        const char* what;
        bool write;
        std::string stored;
        bool keys;
        int open;
        bool keptUntilClose;
        int offlineRead;
    } cases[] = {
        {"missing", false, "", true, 0, false, 0},
        {"one byte short", true, EncryptHeader(PlainHeader(1)).substr(0, kHeaderBytes - 1), true, 0, false,
         0},
        {"validity 0", true, EncryptHeader(PlainHeader(0)), true, 0, true, 1},
        {"validity 2", true, EncryptHeader(PlainHeader(2)), true, 0, true, 1},
        {"no map key set", true, EncryptHeader(PlainHeader(1)), false, 0, false, 0},
        {"valid", true, EncryptHeader(PlainHeader(1)), true, 1, true, 1},
    };
    // A header that decrypts but has a validity other than 1 makes Open return 0 and still leaves
    // the record published, so Close is needed after a failed Open too. The offline read succeeds
    // for these rows: it does not judge validity. A missing file, a short file or absent keys
    // publish nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each row keeps the file of an earlier row from being found by the
        // "missing" case or its successors.
        fixtures::ScratchDir dir;
        if (c.write) {
            dir.Write("SSC.hdr", c.stored);
        }
        if (!c.keys) {
            CRijndael::ClearKeys();
        }
        CMapFilename names;
        // A null prefix selects the bare name SSC.hdr.
        names.setFolder(dir.File("").c_str(), nullptr);
        EXPECT_EQ(c.open, m_header.Open(names));
        EXPECT_EQ(c.keptUntilClose, CMapHrdaya::m_psMapHrdaya != nullptr);
        SMmfFileHead head = {};
        EXPECT_EQ(c.offlineRead, Map_ReadFileHead(dir.File("").c_str(), nullptr, &head));
        m_header.Close();
        EXPECT_EQ(nullptr, CMapHrdaya::m_psMapHrdaya);
        // Restores the keys for the next row, since one row clears them.
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    }
}

TEST_F(MapHeaderTest, ASecondOpenReplacesTheRecord) {
    WriteHeader(EncryptHeader(PlainHeader(1)));
    ASSERT_EQ(1, m_header.Open(m_names));
    ASSERT_EQ(1, m_header.Open(m_names));  // the first record is freed, not leaked
    EXPECT_EQ(1u, CMapHrdaya::m_psMapHrdaya->Validity());
}

}  // namespace
