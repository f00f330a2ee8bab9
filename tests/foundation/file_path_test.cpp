/*
 * Checks the path helpers on 16-bit strings: joining, splitting and comparing paths, picking
 * entries from filter lists, handling names with a scheme, and probing or numbering files on disk.
 * Wide turns text into a terminated array of units, and Text turns a result back for comparison.
 * Some output buffers are filled beforehand, to show that a failing call leaves them alone. The
 * disk tests share a fixture that gives each test its own temporary folder.
 */
#include "foundation/file_path.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include "tests/fixtures/wide_text.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using fixtures::Text;
using fixtures::Wide;

using Units = std::vector<unsigned short>;

// Widens byte by byte, so the input must be ASCII.
std::u16string FromAscii(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

// Strings laid end to end, each with its terminator.
template <size_t N>
Units List(const char16_t (&s)[N]) {
    // N counts the literal's own terminator, which after a trailing \0 adds one more, empty
    // string.
    return Units(s, s + N);
}

std::u16string Repeat(const std::u16string& s, int n) {
    std::u16string out;
    for (int i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

std::string RepeatBytes(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

TEST(PathJoining, FullPath) {
    struct Case {
        const char16_t* dir;
        const char16_t* name;
        const char16_t* ext;
        const char16_t* expected;
    } cases[] = {
        {u"/sdcard/RedoRE", u"wendax", u"ini", u"/sdcard/RedoRE/wendax.ini"},
        {u"/sdcard/RedoRE/", u"wendax", u"ini", u"/sdcard/RedoRE//wendax.ini"},
        {u"\\sdcard\\RedoRE", u"wendax", u".ini", u"/sdcard/RedoRE/wendax.ini"},
        {u"/sdcard/RedoRE\\", u"wendax", u"ini", u"/sdcard/RedoRE/wendax.ini"},
        {u"/sdcard/Map", u"SSC", u"", u"/sdcard/Map/SSC"},
        {u"", u"wendax", u"ini", u"wendax.ini"},
        {nullptr, u"wendax", u"ini", u"wendax.ini"},
    };
    // Backslashes become '/'. A folder ending in '/' still gets a separator, hence the double
    // slash in the second row, while a final backslash yields a single one. The extension may come
    // with or without its dot, and a null folder acts like an empty one.
    for (const Case& c : cases) {
        const Units name = Wide(c.name);
        const Units ext = Wide(c.ext);
        unsigned short out[64];
        if (c.dir) {
            FnFullPath(out, Wide(c.dir).data(), name.data(), ext.data());
        } else {
            FnFullPath(out, nullptr, name.data(), ext.data());
        }
        EXPECT_EQ(Text(out), c.expected);
    }
}

TEST(PathJoining, SplittingIntoParts) {
    struct Case {
        const char16_t* path;
        const char16_t* dir;
        const char16_t* filename;
        const char16_t* title;
        const char16_t* ext;
    } cases[] = {
        {u"a/b/c.txt", u"a/b/", u"c.txt", u"c", u".txt"},
        {u"a\\b\\c", u"a/b/", u"c", u"c", u""},
        {u"c.tar.gz", u"", u"c.tar.gz", u"c.tar", u".gz"},
        {u"a/b/", u"a/b/", u"", u"", u""},
    };
    // Folder and filename part after the last separator, title and extension before the last dot:
    // "c.tar.gz" gives "c.tar" and ".gz". Each pair put together gives back its whole, with '/'
    // for backslashes.
    for (const Case& c : cases) {
        const Units path = Wide(c.path);
        unsigned short out[32];
        FnSplitDir(out, path.data());
        EXPECT_EQ(Text(out), c.dir);
        FnSplitFilename(out, path.data());
        EXPECT_EQ(Text(out), c.filename);
        FnGetFileTitle(out, path.data());
        EXPECT_EQ(Text(out), c.title);
        FnGetFileExt(out, path.data());
        EXPECT_EQ(Text(out), c.ext);
    }
}

TEST(PathJoining, ChangingAndComparing) {
    struct Change {
        const char16_t* path;
        const char16_t* ext;
        int result;
        const char16_t* expected;
    } changes[] = {
        {u"a/b/c.txt", u"ini", 1, u"a/b/c.ini"},
        {u"a\\c", u"bak", 1, u"a/c.bak"},
        {u"c.txt", u"", 1, u"c"},
        {u"a/b/", u"ini", 0, u"a/b/"},
    };
    for (const Change& c : changes) {
        Units path = Wide(c.path);
        // The extension is changed in place, so the array needs room beyond the original text.
        path.resize(32, 0);
        // A path that ends in a separator has no filename to change, so the result is 0 and the
        // text stays.
        EXPECT_EQ(FnChangeFileExt(path.data(), Wide(c.ext).data()), c.result);
        EXPECT_EQ(Text(path.data()), c.expected);
    }

    struct Compare {
        const char16_t* a;
        const char16_t* b;
        bool equal;
    } paths[] = {{u"a\\B.TXT", u"a/b.txt", true}, {u"a/b.txt", u"a/c.txt", false}, {u"a/b", u"a/b/", false}};
    for (const Compare& c : paths) {
        // Case and the kind of slash do not matter, but a trailing slash does.
        EXPECT_EQ(FnComparePath(Wide(c.a).data(), Wide(c.b).data()) == 0, c.equal);
    }
    Compare exts[] = {{u"x.PAK", u"pak", true},
                      {u"x.pak", u"pa", false},
                      {u"dir.d/x", u"", true},
                      {u"x.", u".", true},
                      {u"x.bmp", u".bmp", false}};
    // The second string is an extension without its dot, so ".bmp" does not match "x.bmp". A dot
    // in a folder name starts no extension, which makes "dir.d/x" equal to the empty one.
    for (const Compare& c : exts) {
        EXPECT_EQ(FnCompareExt(Wide(c.a).data(), Wide(c.b).data()) == 0, c.equal);
    }
}

// Texts sit at even positions, each followed by its pattern. FnGetFileFilterExt takes the position
// of the text and returns the string after it without the leading '*': index 2 reads string 3,
// "*.jpg;*.bmp", and gives ".jpg;*.bmp". A lone "*" is kept.
TEST(FilterLists, TextAndExtensionByIndex) {
    const Units list = List(u"Text\0*.txt\0Pic\0*.jpg;*.bmp\0Raw\0*\0");
    const int count = 7;  // the last string is empty
    struct Case {
        void (*get)(unsigned short*, const unsigned short*, int, int);
        int index;
        const char16_t* expected;
    } cases[] = {
        {FnGetTextFilterExt, 0, u"Text"},    {FnGetTextFilterExt, 2, u"Pic"},
        {FnGetTextFilterExt, 6, u"(alone)"}, {FnGetTextFilterExt, 7, u"(alone)"},
        {FnGetFileFilterExt, 0, u".txt"},    {FnGetFileFilterExt, 2, u".jpg;*.bmp"},
        {FnGetFileFilterExt, 4, u"*"},       {FnGetFileFilterExt, 5, u""},
        {FnGetFileFilterExt, 6, u"(alone)"}, {FnGetFileFilterExt, -1, u"(alone)"},
    };
    for (const Case& c : cases) {
        Units out = Wide(u"(alone)");
        out.resize(32, 0);
        // With 7 strings, index 5 is the last that has a string after it. Index 6 leaves the
        // output alone, for the text getter too, although string 6 exists.
        c.get(out.data(), list.data(), c.index, count);
        EXPECT_EQ(Text(out.data()), c.expected) << "index " << c.index;
    }
}

TEST(SchemeNames, SchemeRemoteAndRest) {
    struct Case {
        const char16_t* name;
        int cap;
        const char16_t* scheme;
        int remote;
        const char16_t* rest;
    } cases[] = {
        {u"net://host/x.bin", 16, u"net", 1, u"host/x.bin"},
        {u"file://sdcard/x", 16, u"file", 0, u"sdcard/x"},
        {u"SLOT://a", 16, u"SLOT", 0, u"a"},
        {u"simulator://a", 16, u"simulator", 0, u"a"},
        {u"/sdcard/x", 16, u"file", 0, u"/sdcard/x"},
        {u"c:/x", 16, u"file", 0, u"c:/x"},
        {u"verylongscheme://x", 5, u"very", 1, u"x"},
    };
    for (const Case& c : cases) {
        const Units name = Wide(c.name);
        unsigned short scheme[16];
        int remote = -1;
        // Without "://" the scheme is "file" and the whole name is the rest, so "c:/x" has no
        // scheme "c". The cap counts the terminator: 5 leaves the four letters "very", and the cut
        // does not move the start of the rest.
        const unsigned short* rest = GetMime(name.data(), scheme, c.cap, &remote);
        EXPECT_EQ(Text(scheme), c.scheme);
        EXPECT_EQ(remote, c.remote);
        EXPECT_EQ(Text(rest), c.rest);
    }
    const Units name = Wide(u"net://x");
    EXPECT_EQ(Text(GetMime(name.data(), nullptr, 0, nullptr)), u"x") << "scheme and remote are optional";
}

TEST(SchemeNames, SetFileExtension) {
    struct Case {
        const char16_t* name;
        int cap;
        int result;
        const char16_t* expected;
    } cases[] = {
        {u"file:///sdcard/a.txt", 32, 1, u"file:///sdcard/a.bmp"},
        {u"net://host/dir/a", 32, 1, u"net://host/dir/a.bmp"},
        {u"net://host/dir/a.b.c", 32, 1, u"net://host/dir/a.bmp"},
        {u"a.b.c", 32, 1, u"a.bmp"},
        {u"net://host", 32, 0, u"net://host"},
        {u"net://host/", 32, 0, u"net://host/"},
        {u"file:///a.txt", 13, 0, u"file:///a.txt"},
        {u"file:///a.txt", 14, 1, u"file:///a.bmp"},
    };
    for (const Case& c : cases) {
        Units name = Wide(c.name);
        name.resize(40, 0);
        EXPECT_EQ(SetFileExt(name.data(), c.cap, Wide(u"bmp").data()), c.result);
        EXPECT_EQ(Text(name.data()), c.expected);
    }
}

TEST(SchemeNames, SplitIntoFourParts) {
    struct Case {
        const char16_t* url;
        const char16_t* scheme;
        const char16_t* host;
        const char16_t* path;
        const char16_t* ext;
    } cases[] = {
        {u"net://host/dir/file.ext", u"net", u"host", u"/dir/file", u"ext"},
        {u"/sdcard/map.dat", u"file", u"", u"/sdcard/map", u"dat"},
        {u"net://host", u"net", u"host", u"", u""},
        {u"sdcard", u"file", u"", u"sdcard", u""},
    };
    for (const Case& c : cases) {
        unsigned short scheme[16], host[16], path[16], ext[16];
        SplitURL(Wide(c.url).data(), scheme, 16, host, 16, path, 16, ext);
        EXPECT_EQ(Text(scheme), c.scheme);
        EXPECT_EQ(Text(host), c.host);
        EXPECT_EQ(Text(path), c.path);
        EXPECT_EQ(Text(ext), c.ext);
    }

    unsigned short shared[16], tail[16];
    // One buffer given for two parts leaves them unsplit. Scheme and host together run from the
    // start up to the first '/', giving "net:"; path and extension together take what follows, dot
    // included.
    SplitURL(Wide(u"net://host/a.b").data(), shared, 16, shared, 16, tail, 16, tail);
    EXPECT_EQ(Text(shared), u"net:") << "host read from the start of the url";
    EXPECT_EQ(Text(tail), u"//host/a.b") << "path takes the whole remainder";

    unsigned short scheme[2], host[3], path[4], ext[16];
    // The capacities count the terminator, so 2, 3 and 4 units hold "n", "ho" and "/lo". The
    // extension has no capacity argument, so its buffer must be large enough by itself.
    SplitURL(Wide(u"net://hostname/longpath.x").data(), scheme, 2, host, 3, path, 4, ext);
    EXPECT_EQ(Text(scheme) + u"|" + Text(host) + u"|" + Text(path) + u"|" + Text(ext), u"n|ho|/lo|x")
        << "parts stay within their capacities";
}

class FileSystem : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/navcore_paths_XXXXXX";
        // mkdtemp writes the unique name into its argument, so the pattern must be a writable
        // array and is copied only afterwards.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
    }
    void TearDown() override {
        std::string command = "rm -rf '" + m_root + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    void Touch(const std::string& relative) {
        FILE* file = std::fopen((m_root + "/" + relative).c_str(), "wb");
        ASSERT_NE(file, nullptr) << relative;
        std::fclose(file);
    }
    Units Path(const std::u16string& relative) const { return Wide(FromAscii(m_root) + u"/" + relative); }
    Units Root() const { return Wide(FromAscii(m_root)); }

    std::string m_root;
};

TEST_F(FileSystem, ExistenceTests) {
    Touch("map.dat");
    ASSERT_EQ(mkdir((m_root + "/Save").c_str(), 0777), 0);
    char before[4096];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    struct Case {
        const char* name;
        Units path;
        int dir;
        int file;
    } cases[] = {
        {"folder", Path(u"Save"), 1, 1},
        {"folder with its slash", Path(u"Save/"), 1, 1},
        {"file", Path(u"map.dat"), 0, 1},
        {"missing file", Path(u"none.dat"), 0, 0},
        {"file in a missing folder", Path(u"none/map.dat"), 0, 0},
        {"bare name", Wide(u"map.dat"), 0, 0},
    };
    // FnIsFileExist also answers 1 for a folder; FnIsDirExist is what tells the two apart. The
    // bare name is looked up from the working directory, not from the scratch folder, and so is
    // missing.
    for (const Case& c : cases) {
        EXPECT_EQ(FnIsDirExist(c.path.data()), c.dir) << c.name;
        EXPECT_EQ(FnIsFileExist(c.path.data()), c.file) << c.name;
    }
    EXPECT_EQ(FnIsFileExist(nullptr), 0);
    char after[4096];
    ASSERT_NE(getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(before, after) << "the working directory is never changed";
}

// A long name must never be tested (or opened) as the shorter name it would be cut to.
TEST_F(FileSystem, OverLongPathsFailInsteadOfNamingAnotherFile) {
    // Names of 1 to 39 characters, three bytes each in UTF-8, so that a longer name cut to any of
    // these lengths would be found and wrongly reported as present.
    for (int n = 1; n < 40; ++n) {
        Touch(RepeatBytes("名", n));
    }
    EXPECT_EQ(FnIsFileExist(Path(Repeat(u"名", 39)).data()), 1);
    EXPECT_EQ(FnIsFileExist(Path(Repeat(u"名", 40)).data()), 0) << "146 bytes and more, not there";
    EXPECT_EQ(FnIsFileExist(Path(Repeat(u"名", 1400)).data()), 0) << "beyond what a path can hold";
}

TEST_F(FileSystem, NumberedFileNames) {
    const Units root = Root();
    struct Case {
        const char16_t* base;
        int result;
        const char16_t* name;
    } cases[] = {
        {u"photo", 1, u"photo_003.jpg"},  // 001 and 002 are taken
        {u"photo_007", 1, u"photo_007.jpg"}, {u"photo_002", 1, u"photo_003.jpg"}, {u"photo_5000", 0, nullptr},
        {u"photo_", 1, u"photo__001.jpg"},   {u"a_b", 1, u"a_b_001.jpg"},
    };
    // Both must exist before the loop, since the search passes over numbers whose file is present.
    Touch("photo_001.jpg");
    Touch("photo_002.jpg");
    for (const Case& c : cases) {
        Units out = Wide(u"unchanged");
        out.resize(160, 0);
        // A base that ends in '_' and digits starts at that number: "photo_002" is taken, so it
        // gives 003. "a_b" and "photo_" carry no number and get "_001" added. The call picks a
        // name but creates no file, which is why "photo" and "photo_002" can both get 003.
        EXPECT_EQ(FnConstructValidFileName(out.data(), root.data(), Wide(c.base).data(), Wide(u"jpg").data()),
                  c.result);
        const std::u16string expected = c.name ? FromAscii(m_root) + u"/" + c.name : u"unchanged";
        EXPECT_EQ(Text(out.data()), expected);
    }
}

TEST_F(FileSystem, NumberedDirectoryNamesAndLimits) {
    const Units root = Root();
    unsigned short out[160];
    ASSERT_EQ(FnConstructNewDirName(out, root.data(), Wide(u"trip").data()), 1);
    EXPECT_EQ(Text(out), FromAscii(m_root) + u"/trip_001/");
    // This mkdir can succeed only because the call before it returned a name without making the
    // folder. Number 001 is now taken, so the next call must move on to 002.
    ASSERT_EQ(mkdir((m_root + "/trip_001").c_str(), 0777), 0);
    ASSERT_EQ(FnConstructNewDirName(out, Wide(FromAscii(m_root) + u"\\").data(), Wide(u"trip").data()), 1);
    EXPECT_EQ(Text(out), FromAscii(m_root) + u"/trip_002/") << "'/' separators throughout";

    EXPECT_EQ(FnConstructNewDirName(out, nullptr, Wide(u"trip").data()), 0);
    Units kept = Wide(u"kept");
    kept.resize(160, 0);
    // The root's 25 units, a slash and 100 characters already make 126, before "/photo_001.jpg" is
    // added.
    const Units deep = Wide(FromAscii(m_root) + u"/" + Repeat(u"目", 100));
    EXPECT_EQ(FnConstructValidFileName(kept.data(), deep.data(), Wide(u"photo").data(), Wide(u"jpg").data()),
              0)
        << "a name longer than 126 units is no name";
    EXPECT_EQ(Text(kept.data()), u"kept");
}

}  // namespace
