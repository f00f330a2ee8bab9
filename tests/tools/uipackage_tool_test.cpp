// The uipackage program run as a program: the help text, one-line errors with a non-zero exit that
// leave any earlier package in place, a layout with PNG pictures that becomes a package the UI
// readers load, and one layout of included files, expressions and orientation blocks with drawn
// pictures that serves a landscape and a portrait screen in either palette, and the listing of the
// objects' rectangles for a screen.
#include <gtest/gtest.h>

#include <png.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "databuilder/screen_art_sheet.h"
#include "foundation/gfile.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "raster/dib.h"
#include "tests/service/program_runner.h"
#include "ui/controls/object_param.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_string_source.h"
#include "ui/controls/ui_text.h"
#include "ui/packages/ui_file.h"
#include "ui/packages/ui_group_seeker.h"
#include "ui/views/ui_view.h"

namespace {

using service_tests::ProgramResult;
using service_tests::RunProgram;

// A 2 × 2 PNG, RGBA when withAlpha: red, green / blue, white top-down, alpha 0, 85, 170, 255.
bool WritePng(const std::string& path, bool withAlpha) {
    // Four pixels of four bytes each, the top row first.
    const unsigned char rgba[] = {255, 0, 0, 0, 0, 255, 0, 85, 0, 0, 255, 170, 255, 255, 255, 255};
    std::vector<unsigned char> pixels;
    for (size_t i = 0; i < sizeof(rgba); ++i) {
        // Without alpha every fourth byte is left out, so 16 bytes become the 12 of an RGB
        // picture.
        if (withAlpha || i % 4 != 3) {
            pixels.push_back(rgba[i]);
        }
    }
    png_image image;
    // libpng's simplified interface wants the struct zeroed and its version set before any call.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 2;
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // The zero stride tells libpng that the rows are packed with no padding. A non-zero result
    // means success.
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

class UIPackageToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WritePng(m_dir.File("button.png"), true));
        ASSERT_TRUE(WritePng(m_dir.File("plain.png"), false));
    }

    // Starts the real program with these arguments and hands back its exit status, standard output
    // and standard error, so the tests see what a caller at a shell would see.
    ProgramResult Run(const std::vector<std::string>& args) { return RunProgram(UIPACKAGE_TOOL_PATH, args); }

    // Writes the text as layout.txt, which is why expected errors begin with that name, and asks
    // for out.psu beside it. Both names are the same on every call, so a later build meets
    // whatever an earlier one left. No --size is passed, so W and H take the program's defaults; W
    // is then 800.
    ProgramResult Build(const std::string& layout) {
        return Run({m_dir.Write("layout.txt", layout), m_dir.File("out.psu")});
    }

    fixtures::ScratchDir m_dir;
};

TEST_F(UIPackageToolTest, HelpAndBadCommandLines) {
    const ProgramResult help = Run({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.out.find("object KIND ID NAME X Y WIDTH HEIGHT"), std::string::npos);
    EXPECT_NE(help.out.find("draw SLOT RECIPE"), std::string::npos);
    EXPECT_NE(help.out.find("button              style="), std::string::npos) << help.out;
    // In order: no names at all, one name too many, an unknown option, a width of zero, a size
    // with no height, an unknown palette, a sheet given a layout as well, and an option without
    // its value.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"a", "b", "c"}, {"--frobnicate", "a", "b"}, {"--size", "0x480", "a", "b"},
          {"--size", "800", "a", "b"}, {"--palette", "dusk", "a", "b"}, {"--sheet", "s.png", "a"}, {"--size"}}) {
        const ProgramResult bad = Run(args);
        // Status 2 stands for a bad command line; a layout that fails gives 1.
        EXPECT_EQ(bad.exitStatus, 2);
        // Searching backwards from position 0 can match only at the start, so this checks a
        // prefix.
        EXPECT_EQ(bad.err.rfind("uipackage: ", 0), 0u) << bad.err;
    }
}

TEST_F(UIPackageToolTest, BadLayoutsFailOnOneLineAndKeepTheEarlierPackage) {
    const std::string before = "earlier package";
    // The old content sits under the very name Build writes to, so a failed run that touched its
    // output would show.
    m_dir.Write("out.psu", before);
    using namespace std::string_literals;
    // The layout is a std::string because two cases hold a NUL in the middle; with the s suffix
    // the literal keeps its full length, where a plain C string would end at the NUL. Some
    // messages depend on the default width of 800: W*100 is 80000 and size=W+1,10 is 801 wide. The
    // case with file 25252 collides because the generated navi-panel files include that id.
    const struct {
        std::string layout;
        const char* message;
    } cases[] = {
        {"group 1 g\nwidget 3\n", "layout.txt:2: unknown statement \"widget\""},
        {"group 1 g\nobject 10 1 b 0 0 1 1\n", "layout.txt:2: an object before the first file statement"},
        {"file 1 f\n", "layout.txt:1: a file before the group statement"},
        {"group 1 g\nfile 2 f\nobject 10 1 b 0 0 1 1\nimage 16 button.png\n",
         "layout.txt:4: the slot must be"},
        {"group 1 g\nfile 2 f\nobject 10 1 b 0 0 1 1\nimage 0 missing.png\n", "missing.png"},
        {"group 1 g\nfile 2 f\nobject 10 1 b 0 0 1 1\nimage 0 plain.png opacity=300\n",
         "layout.txt:4: the opacity"},
        {"group 1 g\nfile 2 f\nobject 1011 1 t 0 0 1 1\nimage 0 plain.png\n",
         "layout.txt:4: objects of kind 1000"},
        {"group 1 g\nfile 70000 f\n", "layout.txt:2: the file id must be a number from 0 to 65535"},
        {"", "layout.txt: no group statement"},
        {"group 1 g\nfile 2 f\nobject 1011 1 t (W-10 0 1 1\n", "layout.txt:3: \"(W-10\": a missing \")\""},
        {"group 1 g\nfile 2 f\nobject 1011 1 t W/0 0 1 1\n", "layout.txt:3: \"W/0\": a division by zero"},
        {"group 1 g\nfile 2 f\nobject 1011 1 t GAP 0 1 1\n", "layout.txt:3: \"GAP\": the unknown name GAP"},
        {"group 1 g\nfile 2 f\nobject 1011 1 t 0 0 W*100 1\n", "layout.txt:3: the width \"W*100\" is 80000"},
        {"group 1 g\nfile 2 f\nobject 1011 1 t 0 0 1 1\nobject 1011 1 u 0 0 1 1\n",
         "layout.txt:4: a second object 1 in file 2"},
        {"group 1 g\nfile 2 f\nfile 2 h\n", "layout.txt:3: a second file 2"},
        {"let W 3\n", "layout.txt:1: W is defined already"},
        {"let 3a 3\n", "layout.txt:1: \"3a\" is not a name"},
        {"group 1 g\nif landscape\n", "layout.txt:2: an if without its end"},
        {"group 1 g\nif sideways\nend\n", "layout.txt:2: expected: if landscape | if portrait"},
        {"group 1 g\nelse\n", "layout.txt:2: else without its if"},
        {"group 1 g\nif portrait\nelse\nelse\nend\n", "layout.txt:4: a second else"},
        {"group 1 g\ninclude layout.txt\n", "layout.txt includes itself"},
        {"group 1 g\ninclude nothing.layout\n", "layout.txt:2: cannot read "},
        {"group 1 g\nfile 2 f\nobject 21 1 b 0 0 10 10\ndraw 0 sparkle\n", "layout.txt:4: no recipe named"},
        {"group 1 g\nfile 2 f\nobject 21 1 b 0 0 10 10\ndraw 0 button colour=red\n",
         "layout.txt:4: draw button: no setting \"colour\""},
        {"group 1 g\nfile 2 f\nobject 21 1 b 0 0 10 10\ndraw 0 button state=up\n",
         "layout.txt:4: draw button: state must be one of normal, pressed, disabled"},
        {"group 1 g\nfile 2 f\nobject 21 1 b 0 0 10 10\ndraw 0 button size=W+1,10\n",
         "layout.txt:4: a picture of 801 x 10 does not fit the screen"},
        {"group 1 g\nfile 2 f\nobject 21 1 b 0 0 10 10\ndraw 0 button state\n",
         "layout.txt:4: \"state\" is not a setting KEY=VALUE given once"},
        {"group 1 g\ngenerated clouds\n", "layout.txt:2: no generated files \"clouds\""},
        {"generated navi-panel\n", "layout.txt:1: generated files before the group statement"},
        {"group 13 g\nfile 25252 f\ngenerated navi-panel\n", "layout.txt:3: a second file 25252"},
        {"group 1 g\nfile 2 f\0x\n"s, "layout.txt:2: a NUL character"},
        {"group 1 g\nfile 2 f\nobject 10 1 b 0 0 1 1\nimage 0 plain.png\0/etc/passwd\n"s,
         "layout.txt:4: a NUL character"},
    };
    for (const auto& c : cases) {
        const ProgramResult result = Build(c.layout);
        EXPECT_EQ(result.exitStatus, 1) << c.layout;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // The first line break is also the last character, so the error is a single finished line.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        EXPECT_EQ(fixtures::ScratchDir::Read(m_dir.File("out.psu")), before);
    }
    // 256 characters, one more than the limit. The string is built at run time, so this case
    // stands outside the table.
    const ProgramResult params =
        Build("group 1 g\nfile 2 f\nobject 10 1 b 0 0 1 1\nparams " + std::string(256, 'p'));
    EXPECT_NE(params.err.find("layout.txt:4: the parameter string is longer than 255"), std::string::npos);
}

// A package that cannot take its place says why, not what the clean-up after it said.
TEST_F(UIPackageToolTest, AnOutputThatIsAFolderFailsWithItsReason) {
    const std::string folder = m_dir.File("folder.psu");
    // A folder under the output's name makes the final step fail although the layout itself is
    // good.
    std::filesystem::create_directory(folder);
    const ProgramResult result = Run({m_dir.Write("layout.txt", "group 1 g\n"), folder});
    EXPECT_EQ(result.exitStatus, 1);
    // The whole text is compared, so a second message or a different reason would fail here.
    EXPECT_EQ(result.err, "uipackage: cannot write " + folder + ": Is a directory\n");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // No partial output may stay behind under the name with .part added.
    EXPECT_FALSE(std::filesystem::exists(folder + ".part"));
}

TEST_F(UIPackageToolTest, LayoutBecomesAPackageTheReadersLoad) {
    const ProgramResult result = Build(
        "# the map screen\n"
        "group 7 main\n"
        "file 3002 map_screen\n"
        "object 10 101 ok_button -4 20 80 40\n"
        "params \\a1  \\c255,255,255 \\H24\n"
        "image 2 button.png place=3,-2\n"
        "image 0 plain.png opacity=128\n"
        "object 1011 102 title 0 0 100 20\n"
        "file 3003 other\n"
        "object 1011 101 same_id_in_another_file 0 0 1 1\n");
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(result.out.find("group 7, 2 UI files, 3 objects, 2 images"), std::string::npos) << result.out;

    // From here the package goes through the UI's own readers: the seeker attaches to the open
    // file, finds the UI file by its id, and LoadUIFile then reads from that same file.
    CGFile file(fixtures::WideText(m_dir.File("out.psu").c_str()), GFILE_READ | GFILE_BINARY);
    CUIGroupSeeker groups;
    ASSERT_EQ(groups.AttachFile(&file, 0), 1);
    EXPECT_EQ(groups.GetCount(), 2);
    // Success is 0 here but 1 for AttachFile and LoadUIFile, so the checks can't be written alike.
    ASSERT_EQ(groups.SeekByID(3002), 0);
    CUIFile screen(1, 0);
    ASSERT_EQ(screen.LoadUIFile(&file), 1);
    // The third object lies in file 3003 and repeats the id 101, which shows that an id must be
    // unique only within its file.
    ASSERT_EQ(screen.GetObjectCount(), 2);
    const CUIObject* button = screen.FindByID(101);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetInfo()->x, -4);
    // One bit for each filled slot: slots 0 and 2 give 1 + 4 = 5.
    EXPECT_EQ(button->GetInfo()->imageMask, 0x5);
    EXPECT_EQ(UIFilter_TXT_get_color_Param(button->GetInfo()->params), 0xFFFFFFu);
    EXPECT_EQ(UIFilter_TXT_get_format_Param(button->GetInfo()->params), 1);

    const M_DIB& masked = button->GetImageAt(2)->GetDib();
    // The alpha of button.png becomes a separate mask with one byte a pixel. No opacity was given
    // for this picture, so its overall alpha stays at 255.
    ASSERT_NE(masked.lpMask, nullptr);
    EXPECT_EQ(masked.alpha, 255u);
    // Bottom-up: the bottom row (blue, white) comes first; mask rows are 4 bytes.
    EXPECT_EQ(masked.lpMask[0], 170);
    // The top row of the picture is the second mask row, and its second pixel had alpha 85.
    EXPECT_EQ(masked.lpMask[4 + 1], 85);
    EXPECT_EQ(masked.lpBits[0], 255);      // blue of the blue pixel
    // This pixel's alpha is 0, yet its red is still 255: colours are stored as they were and not
    // multiplied by alpha.
    EXPECT_EQ(masked.lpBits[8 + 2], 255);  // red of the top-left pixel (rows of 8 bytes)
    // The placement relative to the object becomes the picture's place in the file: (-4 + 3, 20 - 2).
    EXPECT_EQ(masked.lpbi->bmiHeader.biXPelsPerMeter, -1);
    EXPECT_EQ(masked.lpbi->bmiHeader.biYPelsPerMeter, 18);

    const M_DIB& faded = button->GetImageAt(0)->GetDib();
    // A picture without alpha gets no mask; opacity=128 is kept as one value for the whole
    // picture.
    EXPECT_EQ(faded.lpMask, nullptr);
    EXPECT_EQ(faded.alpha, 128u);
    EXPECT_EQ(screen.FindByID(102)->GetInfo()->kind, 1011);
}

// The navigation scene package: the panel's layouts drawn in code beside the files of the layout.
TEST_F(UIPackageToolTest, GeneratedPanelLayoutsJoinTheLayoutsOwnFiles) {
    const ProgramResult result = Build(
        "group 13 NaviSence\n"
        "generated navi-panel\n"
        "file 25236 progress\n"
        "object 1011 25237 description 0 0 100 20\n");
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    CGFile file(fixtures::WideText(m_dir.File("out.psu").c_str()), GFILE_READ | GFILE_BINARY);
    CUIGroupSeeker groups;
    ASSERT_EQ(groups.AttachFile(&file, 0), 1);
    // The layout itself has one file, so more than two means that the generated statement added at
    // least two.
    EXPECT_GT(groups.GetCount(), 2);
    // The first id comes from the generated files and the second from the layout's own file
    // statement.
    for (int id : {25252, 25236}) {
        EXPECT_EQ(groups.SeekByID(id), 0) << id;
    }
}

// The package the layout becomes for the screen and palette, read back: its UI file 3002.
std::unique_ptr<CUIFile> LoadScreenFile(const std::string& package) {
    CGFile file(fixtures::WideText(package.c_str()), GFILE_READ | GFILE_BINARY);
    CUIGroupSeeker groups;
    auto screen = std::make_unique<CUIFile>(1, 0);
    // The order matters, since each step relies on the one before and || stops at the first
    // failure. The caller gets null and must check it before looking up objects. The CGFile is
    // gone once this returns, so the tests use the loaded file without it.
    if (groups.AttachFile(&file, 0) != 1 || groups.SeekByID(3002) != 0 || screen->LoadUIFile(&file) != 1) {
        return nullptr;
    }
    return screen;
}

TEST_F(UIPackageToolTest, OneLayoutServesBothOrientationsAndBothPalettes) {
    // The shared measures sit in a file of their own beside the layout, so GAP and TITLE_H reach
    // the expressions only through the include.
    m_dir.Write("metrics.layout", "# shared measures\nlet GAP 8\nlet TITLE_H 56\n");
    m_dir.Write("screen.layout",
                "include metrics.layout\n"
                "group 4 Share\n"
                "file 3002 screen\n"
                "object 1 1 ground 0 0 W H\n"
                "draw 0 background\n"
                "if landscape\n"
                "  let SIDE (W-2*GAP)/3\n"
                "else\n"
                "  let SIDE W-2*GAP\n"
                "end\n"
                "object 21 2 ok W-GAP-SIDE H-GAP-48 SIDE 48\n"
                "params \\a5 \\H20 \\c255,255,255 \\L300001\n"
                "draw 0 button style=primary\n"
                "draw 1 button style=primary state=pressed place=0,1\n"
                "draw 3 button state=disabled opacity=200\n"
                "object 1 3 mark GAP TITLE_H+GAP 1 1\n"
                "draw 0 logo size=64,64\n");
    // Expected place and width of the ok button. At 800x480 SIDE is (800 - 16) / 3 = 261, the
    // fraction dropped, so x is 800 - 8 - 261 = 531 and y is 480 - 8 - 48 = 424. At 480x800 SIDE
    // is 480 - 16 = 464, so x is 8 and y is 744.
    struct SCase {
        const char* size;
        const char* palette;
        int okX, okY, okWidth;
    };
    std::vector<unsigned> buttonColours;
    // The third case repeats the first with only the palette changed, so a difference in colour
    // between them can come from nothing else.
    for (const SCase& c : {SCase{"800x480", "day", 800 - 8 - 261, 480 - 56, 261},
                           SCase{"480x800", "day", 8, 800 - 56, 464}, SCase{"800x480", "night", 531, 424, 261}}) {
        SCOPED_TRACE(std::string(c.size) + " " + c.palette);
        // Size and palette are part of the name, so each case reads the package it has just built.
        const std::string package = m_dir.File(std::string(c.size) + c.palette + ".psu");
        const ProgramResult result =
            Run({"--size", c.size, "--palette", c.palette, m_dir.File("screen.layout"), package});
        ASSERT_EQ(result.exitStatus, 0) << result.err;
        const std::unique_ptr<CUIFile> screen = LoadScreenFile(package);
        ASSERT_NE(screen, nullptr);
        const tagUIOBJECTINFO& ok = *screen->FindByID(2)->GetInfo();
        EXPECT_EQ(ok.x, c.okX);
        EXPECT_EQ(ok.y, c.okY);
        EXPECT_EQ(ok.width, c.okWidth);
        // Slots 0, 1 and 3 give 1 + 2 + 8 = 11, which is 0xB; slot 2 is left empty.
        EXPECT_EQ(ok.imageMask, 0xB);  // normal, selected (shown while pressed) and disabled
        EXPECT_EQ(UIFilter_TXT_get_string_Param(ok.params), 300001);
        const M_DIB& normal = screen->FindByID(2)->GetImageAt(0)->GetDib();
        // A draw statement without a size takes the size of its object, so the picture is as wide
        // as the expression made the button.
        EXPECT_EQ(MDibWidth(&normal), c.okWidth);
        EXPECT_EQ(MDibHeight(&normal), 48);
        ASSERT_NE(normal.lpMask, nullptr);  // rounded corners
        EXPECT_EQ(normal.lpMask[0], 0);     // the bottom-left corner is outside the button
        // Row 24 of 48 and column 16, at three bytes a pixel. The spot is the same in both widths,
        // so the day samples can be compared exactly.
        const int64_t middle = (24 * MDibRowStride(c.okWidth, 24)) + 3 * 16;  // one cell of the dither
        buttonColours.push_back(MRGB(normal.lpBits[middle + 2], normal.lpBits[middle + 1], normal.lpBits[middle]));
        EXPECT_EQ(screen->FindByID(2)->GetImageAt(0)->GetDib().lpbi->bmiHeader.biYPelsPerMeter, c.okY);
        // The pressed picture was placed at 0,1, so it lies one pixel lower than the normal one.
        EXPECT_EQ(screen->FindByID(2)->GetImageAt(1)->GetDib().lpbi->bmiHeader.biYPelsPerMeter, c.okY + 1);
        EXPECT_EQ(screen->FindByID(2)->GetImageAt(3)->GetDib().alpha, 200u);
        const M_DIB& ground = screen->FindByID(1)->GetImageAt(0)->GetDib();
        EXPECT_EQ(ground.lpMask, nullptr);  // opaque
        // The object is only 1 x 1; size=64,64 sets the size of the picture on its own.
        EXPECT_EQ(MDibWidth(&screen->FindByID(3)->GetImageAt(0)->GetDib()), 64);
        // TITLE_H+GAP is 56 + 8 = 64.
        EXPECT_EQ(screen->FindByID(3)->GetInfo()->y, 64);
    }
    // Index 0 is landscape by day, 1 portrait by day and 2 landscape by night. A failed ASSERT in
    // the loop would have left the test, so all three are present here.
    EXPECT_EQ(buttonColours[0], buttonColours[1]);  // the same recipe, the same palette
    EXPECT_NE(buttonColours[0], buttonColours[2]);  // the night's accent
}

TEST_F(UIPackageToolTest, RectsListEveryObjectWhereTheScreensOrientationPutsIt) {
    m_dir.Write("screen.layout",
                "group 4 Share\n"
                "file 3002 screen\n"
                "if landscape\n"
                "  let SIDE W/3\n"
                "else\n"
                "  let SIDE W-16\n"
                "end\n"
                "object 21 2 ok W-8-SIDE H-56 SIDE 48\n"
                "draw 0 button style=primary\n"
                "file 3003 drawer\n"
                "object 1001 7 bar 0 H-56 W 56\n");
    // One line for each object: file id and name, object id and name, then x, y, width and height.
    // In landscape SIDE is 800 / 3 = 266 and x is 800 - 8 - 266 = 526; in portrait SIDE is 480 -
    // 16 = 464 and x is 8.
    struct SCase {
        const char* size;
        const char* listing;
    };
    for (const SCase& c : {SCase{"800x480", "3002 screen 2 ok 526 424 266 48\n3003 drawer 7 bar 0 424 800 56\n"},
                           SCase{"480x800", "3002 screen 2 ok 8 744 464 48\n3003 drawer 7 bar 0 744 480 56\n"}}) {
        SCOPED_TRACE(c.size);
        const ProgramResult result = Run({"--rects", "--size", c.size, m_dir.File("screen.layout")});
        ASSERT_EQ(result.exitStatus, 0) << result.err;
        // The whole output is compared, so the order of the lines and the absence of other text
        // count too.
        EXPECT_EQ(result.out, c.listing);
        EXPECT_FALSE(std::filesystem::exists(m_dir.File("screen.psu"))) << "no package is written";
    }
    // With --rects the program takes exactly one layout and can't be combined with --sheet.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--rects"}, {"--rects", "a", "b"}, {"--rects", "--sheet", "s.png", "a"}}) {
        EXPECT_EQ(Run(args).exitStatus, 2);
    }
    // The command line is good but the layout puts an object before any file statement, so the
    // status is 1 and not 2.
    const ProgramResult broken = Run({"--rects", m_dir.Write("bad.layout", "object 21 2 ok 0 0 1 1\n")});
    EXPECT_EQ(broken.exitStatus, 1);
    EXPECT_EQ(broken.err.rfind("uipackage: ", 0), 0u) << broken.err;
}

// The language strings the lookup knows: 7 and 9.
int TwoStrings(long id, unsigned short* buffer, unsigned short units) {
    // An id other than 7 or 9 gives null, which the next check turns into the answer 0, no such
    // string.
    const char* text = id == 7 ? "Seven" : id == 9 ? "Nine" : nullptr;
    if (!text || units < 1) {
        return 0;
    }
    int i = 0;
    for (; text[i] && i < units; ++i) {
        buffer[i] = static_cast<unsigned char>(text[i]);
    }
    buffer[i] = 0;
    return 1;
}

// A view that shows the package's UI file 3002.
class PackageScreen : public CUIView {
public:
    // The id is the one the test also passes to LoadUIResource.
    PackageScreen() : CUIView(nullptr, 3002, 1) {}
};

TEST_F(UIPackageToolTest, TextsAndCaptionsShowTheLanguageStringsTheyNameWhenTheyAreMade) {
    const ProgramResult result = Build(
        "group 4 Share\n"
        "file 3002 screen\n"
        "object 1011 1 title 0 0 100 20\n"
        "params \\a5 \\H20 \\L7\n"
        "object 1011 2 unknown 0 20 100 20\n"
        "params \\L8\n"
        "object 21 3 ok 0 40 100 30\n"
        "params \\H18 \\L9\n"
        "draw 0 button\n"
        "object 21 4 back 0 80 100 30\n"
        "draw 0 button\n"
        "object 111 5 back_caption 30 80 70 30\n"
        "params \\a4 \\L7\n");
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    // UISetStringSource returns the source it replaces. The first call clears the source only to
    // learn what was set before, so that it can be put back at the end.
    const UIStringSource before = UISetStringSource(nullptr), installed = &TwoStrings;
    // The same package is shown twice, first with the lookup and then with none, where the texts
    // must come out empty.
    for (const UIStringSource source : {installed, UIStringSource{nullptr}}) {
        // Must come before the screen is loaded, because the controls fetch their strings when
        // they are made. That is also why each pass makes a new screen.
        UISetStringSource(source);
        PackageScreen screen;
        ASSERT_NE(screen.LoadUIResource(fixtures::WideText(m_dir.File("out.psu").c_str()), 3002, 1, 1, nullptr, 0),
                  nullptr);
        // The marker keeps a missing control, or one of another kind, apart from a text that is
        // there but empty.
        const auto text = [&](unsigned short id) {
            const auto* control = dynamic_cast<CUIText*>(screen.Find(id, 0));
            return control ? fixtures::Narrow(control->GetText()) : "(no text)";
        };
        // Likewise "(none)" means that there is no button or it has no caption, while an empty
        // result is a caption without text.
        const auto caption = [&](unsigned short id) {
            const auto* button = dynamic_cast<CUIButton*>(screen.Find(id, 0));
            return button && button->GetCaption() ? fixtures::Narrow(button->GetCaption()->GetText()) : "(none)";
        };
        const bool strings = source != nullptr;
        EXPECT_EQ(text(1), strings ? "Seven" : "");
        EXPECT_EQ(text(2), "");  // a string the lookup lacks
        // This string is named by \L9 in the button's own parameters.
        EXPECT_EQ(caption(3), strings ? "Nine" : "");
        // Button 4 has no parameters. Its caption comes from object 5, of kind 111, which lies
        // inside its rectangle: x 30 to 100 of 0 to 100, on the same rows.
        EXPECT_EQ(caption(4), strings ? "Seven" : "");  // through its label
    }
    // The source is shared by the whole process, so the earlier one goes back for the tests that
    // follow.
    UISetStringSource(before);
}

TEST_F(UIPackageToolTest, TheSheetShowsEveryPicture) {
    const std::string sheet = m_dir.File("sheet.png");
    // No layout is named: the sheet is drawn from the program's own recipes.
    const ProgramResult result = Run({"--sheet", sheet, "--palette", "night"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    // This reads only the header, which is enough for the size; the pixels are never decoded.
    ASSERT_NE(png_image_begin_read_from_file(&image, sheet.c_str()), 0);
    EXPECT_EQ(image.width, static_cast<unsigned>(databuilder::kArtSheetWidth));
    EXPECT_EQ(image.height, static_cast<unsigned>(databuilder::kArtSheetHeight));
    // The read was begun but not finished, so libpng's state has to be freed by hand.
    png_image_free(&image);
}

}  // namespace
