#include "platform/binder/parcel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/binder/ibinder.h"
#include "platform/binder/text_output.h"
#include "tests/service/hex_bytes.h"

namespace service_tests {
namespace {

using android::Parcel;
using android::String16;

std::string HexOf(const Parcel& parcel) {
    return ToHex(parcel.data(), parcel.dataSize());
}

Parcel ParcelOf(const std::string& hex) {
    const std::vector<uint8_t> bytes = FromHex(hex);
    Parcel parcel;
    parcel.setData(bytes.data(), bytes.size());
    return parcel;
}

struct WriteCase {
    const char* title;
    void (*write)(Parcel*);
    const char* hex;
};

const WriteCase kWrites[] = {
    {"int32", [](Parcel* p) { p->writeInt32(0x12345678); }, "78563412"},
    {"negative int32", [](Parcel* p) { p->writeInt32(-1); }, "ffffffff"},
    {"empty string", [](Parcel* p) { p->writeString16(String16("")); }, "00000000 00000000"},
    {"string of one unit", [](Parcel* p) { p->writeString16(String16("a")); }, "01000000 61000000"},
    {"string of two units is padded", [](Parcel* p) { p->writeString16(String16("ab")); },
     "02000000 61006200 00000000"},
    {"string outside ASCII", [](Parcel* p) { p->writeString16(String16("\xe4\xb8\xad")); },
     "01000000 2d4e0000"},
    {"interface token", [](Parcel* p) { p->writeInterfaceToken(String16("x")); },
     "00004000 01000000 78000000"},
    {"null binder", [](Parcel* p) { p->writeStrongBinder(nullptr); },
     "852a6273 00000000 00000000 00000000 00000000 00000000"},
    {"byte vector is padded",
     [](Parcel* p) {
         p->writeByteVector({1, 2, 3});
     },
     "03000000 01020300"},
    {"items follow each other",
     [](Parcel* p) {
         p->writeInt32(1);
         p->writeString16(String16("a"));
         p->writeInt32(2);
     },
     "01000000 01000000 61000000 02000000"},
};

TEST(ParcelTest, WritesItemsLittleEndianInWords) {
    for (const WriteCase& c : kWrites) {
        SCOPED_TRACE(c.title);
        Parcel parcel;
        c.write(&parcel);
        EXPECT_EQ(HexOf(parcel), HexOf(ParcelOf(c.hex)));
    }
}

TEST(ParcelTest, RefusesToFlattenALiveBinder) {
    struct LocalBinder : android::IBinder {
        android::status_t transact(uint32_t, const Parcel&, Parcel*, uint32_t) override {
            return android::NO_ERROR;
        }
    };
    Parcel parcel;
    EXPECT_EQ(parcel.writeStrongBinder(std::make_shared<LocalBinder>()), android::BAD_TYPE);
    EXPECT_EQ(parcel.dataSize(), 0u);
}

TEST(ParcelTest, ReadsBackWhatWasWritten) {
    const unsigned short surrogatePair[] = {0xD83D, 0xDE00};
    Parcel parcel;
    parcel.writeString16(String16(surrogatePair, 2));
    parcel.writeInt32(-7);
    parcel.writeByteVector({9, 8, 7, 6, 5});
    parcel.writeInt32(-1);  // a null string

    Parcel copy;
    copy.setData(parcel.data(), parcel.dataSize());
    EXPECT_EQ(copy.readString16(), String16(surrogatePair, 2));
    int32_t value = 0;
    EXPECT_EQ(copy.readInt32(&value), android::NO_ERROR);
    EXPECT_EQ(value, -7);
    std::vector<uint8_t> bytes;
    EXPECT_EQ(copy.readByteVector(&bytes), android::NO_ERROR);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{9, 8, 7, 6, 5}));
    String16 text("left alone?");
    EXPECT_EQ(copy.readString16(&text), android::NO_ERROR);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(copy.readInt32(&value), android::NOT_ENOUGH_DATA);
}

enum class Reader { kInt32, kString16, kByteVector };

struct BadReadCase {
    const char* title;
    Reader reader;
    const char* hex;
    android::status_t status;
};

const BadReadCase kBadReads[] = {
    {"int32 of three bytes", Reader::kInt32, "010203", android::NOT_ENOUGH_DATA},
    {"string longer than the parcel", Reader::kString16, "02000000 61006200", android::NOT_ENOUGH_DATA},
    {"string of the largest count", Reader::kString16, "ffffff7f 61000000", android::NOT_ENOUGH_DATA},
    {"string of negative count", Reader::kString16, "feffffff 00000000", android::BAD_VALUE},
    {"string without terminator", Reader::kString16, "01000000 61006200", android::BAD_VALUE},
    {"byte vector longer than the parcel", Reader::kByteVector, "08000000 01020304",
     android::NOT_ENOUGH_DATA},
    {"byte vector of negative count", Reader::kByteVector, "ffffffff 01020304", android::BAD_VALUE},
};

android::status_t Read(Reader reader, Parcel* parcel) {
    int32_t value;
    String16 text;
    std::vector<uint8_t> bytes;
    switch (reader) {
        case Reader::kInt32:
            return parcel->readInt32(&value);
        case Reader::kString16:
            return parcel->readString16(&text);
        case Reader::kByteVector:
            return parcel->readByteVector(&bytes);
    }
    return android::UNKNOWN_ERROR;
}

TEST(ParcelTest, BadItemsFailWithoutMovingTheReadPosition) {
    for (const BadReadCase& c : kBadReads) {
        SCOPED_TRACE(c.title);
        Parcel parcel = ParcelOf(c.hex);
        EXPECT_EQ(Read(c.reader, &parcel), c.status);
        if (parcel.dataSize() >= 4) {
            const uint8_t* bytes = parcel.data();
            const int32_t first = static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                                       static_cast<uint32_t>(bytes[3]) << 24);
            int32_t read = 0;
            EXPECT_EQ(parcel.readInt32(&read), android::NO_ERROR);
            EXPECT_EQ(read, first);
        }
    }
}

class StringOutput : public android::TextOutput {
public:
    void print(const char* text, size_t length) override { m_text.append(text, length); }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

TEST(ParcelTest, PrintsWordsAndText) {
    const struct {
        const char* hex;
        const char* printed;
    } cases[] = {
        {"", "Parcel(NULL)"},
        {"01000000", "Parcel(00000001 '....')"},
        {"414243", "Parcel(434241 'ABC')"},
        {"41424344 45464748 494a4b4c 4d4e4f50",
         "Parcel(44434241 48474645 4c4b4a49 504f4e4d 'ABCDEFGHIJKLMNOP')"},
        {"41424344 45464748 494a4b4c 4d4e4f50 51005253 54",
         "Parcel(\n"
         "  0x00000000: 44434241 48474645 4c4b4a49 504f4e4d 'ABCDEFGHIJKLMNOP'\n"
         "  0x00000010: 53520051 54 'Q.RST'\n"
         ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        StringOutput out;
        ParcelOf(c.hex).print(out, 0);
        EXPECT_EQ(out.text(), c.printed);
    }
}

}  // namespace
}  // namespace service_tests
