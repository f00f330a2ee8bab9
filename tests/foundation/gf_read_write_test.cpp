/*
 * Checks the static helpers of CGFReadWrite: scalars and strings on a stream, block copies,
 * whole-file copies, and calls on paths and open files. Stream tests go through a MemoryStream,
 * which supplies input bytes or hands back what was written, and path tests work in a ScratchDir.
 * The write, copy, create and delete calls return 1 for success, whereas Seek and CloseFile return
 * 0.
 */
#include "foundation/gf_read_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

using fixtures::ScratchDir;
using fixtures::WideText;

namespace {

using Bytes = std::vector<unsigned char>;

// A stream over memory that is written and then read back from the start.
class MemoryStream {
public:
    MemoryStream() : m_stream(tmpfile()) {}
    ~MemoryStream() { std::fclose(m_stream); }
    FILE* get() { return m_stream; }

    Bytes Contents() {
        std::fflush(m_stream);
        // The current position is taken as the length, so the stream must stand at the end of what
        // was written. The rewind below is also what the C library requires between writing and
        // reading one stream.
        long end = std::ftell(m_stream);
        Bytes bytes(end);
        std::rewind(m_stream);
        if (end > 0) {
            EXPECT_EQ(1u, std::fread(bytes.data(), end, 1, m_stream));
        }
        return bytes;
    }

    void Reset(const Bytes& bytes) {
        // A new temporary file replaces the old one, so that bytes of an earlier, longer content
        // cannot follow a shorter one.
        std::fclose(m_stream);
        m_stream = tmpfile();
        if (!bytes.empty()) {
            std::fwrite(bytes.data(), bytes.size(), 1, m_stream);
        }
        std::rewind(m_stream);
    }

private:
    FILE* m_stream;
};

TEST(GFReadWrite, ScalarsAreLittleEndian) {
    struct Case {
        const char* what;
        int (*write)(FILE*);
        Bytes bytes;
    };
    const Case cases[] = {
        {"byte", [](FILE* s) { return CGFReadWrite::WriteByte(0xAB, s); }, {0xAB}},
        {"char", [](FILE* s) { return CGFReadWrite::WriteChar('\xfe', s); }, {0xFE}},
        {"word", [](FILE* s) { return CGFReadWrite::WriteWord(0x1234, s); }, {0x34, 0x12}},
        {"short", [](FILE* s) { return CGFReadWrite::WriteShort(-2, s); }, {0xFE, 0xFF}},
        {"dword", [](FILE* s) { return CGFReadWrite::WriteDword(0x12345678u, s); }, {0x78, 0x56, 0x34, 0x12}},
        {"long", [](FILE* s) { return CGFReadWrite::WriteLong(-2L, s); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"float", [](FILE* s) { return CGFReadWrite::WriteFloat(1.0f, s); }, {0x00, 0x00, 0x80, 0x3F}},
    };
    // WriteLong stores four bytes even where long has eight, so -2 becomes FE FF FF FF.
    for (const Case& c : cases) {
        MemoryStream stream;
        EXPECT_EQ(1, c.write(stream.get())) << c.what;
        EXPECT_EQ(c.bytes, stream.Contents()) << c.what;
    }
}

TEST(GFReadWrite, ScalarReaders) {
    MemoryStream stream;
    stream.Reset({0xFE, 0xFF});
    EXPECT_EQ(-2, CGFReadWrite::ReadShort(stream.get()));
    stream.Reset({0xFE, 0xFF});
    EXPECT_EQ(65534, CGFReadWrite::ReadWord(stream.get()));
    // One byte, then four each for the long, the dword and the float, read in this order. 0x80
    // must come back as 128 and not as a negative value, while the long keeps its sign.
    stream.Reset({0x80, 0xFE, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12, 0x00, 0x00, 0xC0, 0xBF});
    EXPECT_EQ(0x80, CGFReadWrite::ReadChar(stream.get()));
    EXPECT_EQ(-2L, CGFReadWrite::ReadLong(stream.get()));
    EXPECT_EQ(0x12345678u, CGFReadWrite::ReadDword(stream.get()));
    EXPECT_EQ(-1.5f, CGFReadWrite::ReadFloat(stream.get()));
    EXPECT_EQ(0u, CGFReadWrite::ReadDword(stream.get())) << "past the end";
    stream.Reset({0x01});
    EXPECT_EQ(0, CGFReadWrite::ReadWord(stream.get())) << "the stream ends inside the value";
    // Reaching the end is not a stream error, so neither this nor the 0 from the reader tells a
    // missing value from a stored zero.
    EXPECT_EQ(0, CGFReadWrite::Error(stream.get()));
}

TEST(GFReadWrite, Strings) {
    MemoryStream stream;
    EXPECT_EQ(1, CGFReadWrite::WriteString("ab", stream.get()));
    EXPECT_EQ(1, CGFReadWrite::WriteString(WideText("a"), stream.get()));
    EXPECT_EQ((Bytes{'a', 'b', 0, 'a', 0, 0, 0}), stream.Contents());

    struct Case {
        Bytes bytes;
        int max;
        int result;
        std::string text;
    };
    const Case narrow[] = {
        {{'a', 'b', 'c', 0}, 3, 1, "abc"},
        {{'a', 'b', 'c', 'd', 0}, 3, 0, ""},
        {{'a', 'b'}, 3, 0, ""},
        {{0}, 0, 1, ""},
    };
    for (const Case& c : narrow) {
        stream.Reset(c.bytes);
        // max leaves out the terminator: "abc" fits max 3 in four bytes, "abcd" fails. The extra
        // element at max + 1 is a guard that must keep its 'z'. Input that ends before its
        // terminator fails too.
        std::vector<char> buf(c.max + 2, 'z');
        EXPECT_EQ(c.result, CGFReadWrite::ReadString(buf.data(), c.max, stream.get())) << c.bytes.size();
        EXPECT_EQ('z', buf[c.max + 1]) << "wrote beyond max + 1 bytes";
        if (c.result) {
            EXPECT_EQ(c.text, std::string(buf.data()));
        }
    }
    // Here max counts 16-bit units, and the last row ends in the middle of one. The text field is
    // not compared for these rows; the read after the loop checks a unit's value.
    const Case wide[] = {
        {{'a', 0, 0x2D, 0x4E, 0, 0}, 2, 1, ""},
        {{'a', 0, 'b', 0, 'c', 0, 0, 0}, 2, 0, ""},
        {{'a', 0, 0}, 2, 0, ""},
    };
    for (const Case& c : wide) {
        stream.Reset(c.bytes);
        std::vector<unsigned short> buf(c.max + 2, 0xEEEE);
        EXPECT_EQ(c.result, CGFReadWrite::ReadString(buf.data(), c.max, stream.get())) << c.bytes.size();
        EXPECT_EQ(0xEEEE, buf[c.max + 1]) << "wrote beyond max + 1 units";
    }
    stream.Reset({'a', 0, 0x2D, 0x4E, 0, 0});
    unsigned short buf[3];
    ASSERT_EQ(1, CGFReadWrite::ReadString(buf, 2, stream.get()));
    EXPECT_EQ(0x4E2D, buf[1]);
}

TEST(GFReadWrite, CopiesInBlocksOf4096) {
    struct Case {
        size_t available;
        int n;
        int result;
        size_t written;  // whole blocks reach the target before a failed read
    };
    const Case cases[] = {
        {4096, 4096, 1, 4096},  // exactly one block: no tail read that could fail
        {4097, 4097, 1, 4097}, {9000, 8193, 1, 8193}, {10, 0, 1, 0},    {10, -5, 1, 0},
        {4096, 4097, 0, 4096}, {5000, 8192, 0, 4096}, {100, 101, 0, 0},
    };
    // Whole blocks are copied first, then the remainder: n = 8193 is two blocks and one byte. With
    // 5000 bytes for n = 8192 the second block finds only 904, so the call fails with 4096 bytes
    // already in the target. A zero or negative n succeeds and copies nothing.
    for (const Case& c : cases) {
        MemoryStream in, out;
        in.Reset(Bytes(c.available, 'q'));
        EXPECT_EQ(c.result, CGFReadWrite::VCopyFile(out.get(), in.get(), c.n)) << c.available << " " << c.n;
        EXPECT_EQ(c.written, out.Contents().size()) << c.available << " " << c.n;
    }
    MemoryStream in, out;
    in.Reset(Bytes(10, 'r'));
    EXPECT_EQ(1, CGFReadWrite::ReadFile(out.get(), in.get(), 10));
    EXPECT_EQ(Bytes(10, 'r'), out.Contents());
}

TEST(GFReadWrite, CopyFailsWhenTheTargetTakesNoBytes) {
    ScratchDir dir;
    FILE* readOnly = std::fopen(dir.Write("target", "").c_str(), "rb");
    ASSERT_NE(nullptr, readOnly);
    MemoryStream in;
    in.Reset(Bytes(10, 's'));
    // The target is open for reading only, so the write is refused although the source holds
    // enough bytes.
    EXPECT_EQ(0, CGFReadWrite::VCopyFile(readOnly, in.get(), 10));
    std::fclose(readOnly);
}

TEST(GFReadWrite, CopyFileMakesAnIndependentCopy) {
    ScratchDir dir;
    std::string from = dir.Write("from", "source bytes");
    std::string to = dir.Write("to", "old target");
    // The copy must end up with this mode, which is set explicitly so that the umask has no say in
    // it.
    ASSERT_EQ(0, chmod(from.c_str(), 0640));
    EXPECT_EQ(1, CGFReadWrite::CopyFile(WideText(from.c_str()), WideText(to.c_str())));
    EXPECT_EQ("source bytes", ScratchDir::Read(to));
    struct stat st;
    ASSERT_EQ(0, stat(to.c_str(), &st));
    EXPECT_EQ(1u, st.st_nlink) << "a copy, not a link";
    EXPECT_EQ(0640u, st.st_mode & 0777);
    dir.Write("to", "changed");
    EXPECT_EQ("source bytes", ScratchDir::Read(from));

    std::string fresh = dir.File("fresh");
    EXPECT_EQ(1, CGFReadWrite::CopyFile(WideText(from.c_str()), WideText(fresh.c_str())));
    EXPECT_EQ("source bytes", ScratchDir::Read(fresh));

    // A missing source must fail before the target is touched, so the target keeps its content.
    EXPECT_EQ(0, CGFReadWrite::CopyFile(WideText(dir.File("missing").c_str()), WideText(to.c_str())));
    EXPECT_EQ("changed", ScratchDir::Read(to));
    EXPECT_EQ(0, CGFReadWrite::CopyFile(WideText(from.c_str()), WideText(dir.File("no/such/dir").c_str())));
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.File(""))) {
        (void)entry;
        ++entries;
    }
    // The three are from, to and fresh.
    EXPECT_EQ(3, entries) << "no temporary file is left behind";
}

TEST(GFReadWrite, FileSystemOperations) {
    ScratchDir dir;
    WideText sub(dir.File("sub").c_str());
    EXPECT_EQ(1, CGFReadWrite::CreateDirectory(sub));
    EXPECT_EQ(0, CGFReadWrite::CreateDirectory(sub));

    FILE* s = CGFReadWrite::OpenFile(WideText(dir.File("sub/f").c_str()), WideText("w+b"));
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(1, CGFReadWrite::WriteData("12345", 5, s));
    // FileLength works on the descriptor and cannot see bytes still held in the stdio buffer, so
    // they are flushed first.
    std::fflush(s);
    EXPECT_EQ(5, CGFReadWrite::FileLength(CGFReadWrite::FileNo(s)));
    EXPECT_EQ(5, CGFReadWrite::Tell(s));
    // The C library requires a reposition or flush between writing and reading an update stream;
    // from offset 1 the next four bytes are "2345", which uses up the file.
    EXPECT_EQ(0, CGFReadWrite::Seek(s, 1, SEEK_SET));
    char buf[8] = {};
    EXPECT_EQ(1, CGFReadWrite::ReadData(buf, 4, s));
    EXPECT_STREQ("2345", buf);
    EXPECT_EQ(0, CGFReadWrite::ReadData(buf, 1, s));
    EXPECT_EQ(0, CGFReadWrite::CloseFile(s));
    EXPECT_EQ(0, CGFReadWrite::FileLength(-1));

    EXPECT_EQ(1, CGFReadWrite::DeleteFile(WideText(dir.File("sub/f").c_str())));
    EXPECT_EQ(0, CGFReadWrite::DeleteFile(WideText(dir.File("sub/f").c_str())));
    EXPECT_EQ(nullptr, CGFReadWrite::OpenFile(WideText(dir.File("sub/f").c_str()), WideText("rb")));
    EXPECT_EQ(nullptr, CGFReadWrite::OpenFile(static_cast<const unsigned short*>(nullptr), WideText("rb")));
    // 5000 characters are more than a file name can have, so the open must fail rather than create
    // a file under a shortened name.
    std::string tooLong = dir.File(std::string(5000, 'x'));
    EXPECT_EQ(nullptr, CGFReadWrite::OpenFile(WideText(tooLong.c_str()), WideText("wb")));
    EXPECT_EQ(0, CGFReadWrite::OPEN_MEMFILE(nullptr, 10));
    EXPECT_EQ(0, CGFReadWrite::CLOSE_MEMFILE(nullptr));
    EXPECT_EQ(0, CGFReadWrite::IsVirtualFile(nullptr));
}

}  // namespace
