// The uipackage program run as a program: the help text, one-line errors with a non-zero exit that
// leave any earlier package in place, and a layout with PNG pictures that becomes a package the UI
// readers load.
#include <gtest/gtest.h>

#include <png.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/gfile.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/service/program_runner.h"
#include "ui/controls/object_param.h"
#include "ui/packages/ui_file.h"
#include "ui/packages/ui_group_seeker.h"

namespace {

using service_tests::ProgramResult;
using service_tests::RunProgram;

// A 2 × 2 PNG, RGBA when withAlpha: red, green / blue, white top-down, alpha 0, 85, 170, 255.
bool WritePng(const std::string& path, bool withAlpha) {
    const unsigned char rgba[] = {255, 0, 0, 0, 0, 255, 0, 85, 0, 0, 255, 170, 255, 255, 255, 255};
    std::vector<unsigned char> pixels;
    for (size_t i = 0; i < sizeof(rgba); ++i) {
        if (withAlpha || i % 4 != 3) {
            pixels.push_back(rgba[i]);
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 2;
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

class UIPackageToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WritePng(m_dir.File("button.png"), true));
        ASSERT_TRUE(WritePng(m_dir.File("plain.png"), false));
    }

    ProgramResult Run(const std::vector<std::string>& args) { return RunProgram(UIPACKAGE_TOOL_PATH, args); }

    ProgramResult Build(const std::string& layout) {
        return Run({m_dir.Write("layout.txt", layout), m_dir.File("out.psu")});
    }

    fixtures::ScratchDir m_dir;
};

TEST_F(UIPackageToolTest, HelpAndBadCommandLines) {
    const ProgramResult help = Run({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.out.find("object KIND ID NAME X Y WIDTH HEIGHT"), std::string::npos);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"a", "b", "c"}, {"--frobnicate", "a", "b"}}) {
        const ProgramResult bad = Run(args);
        EXPECT_EQ(bad.exitStatus, 2);
        EXPECT_EQ(bad.err.rfind("uipackage: ", 0), 0u) << bad.err;
    }
}

TEST_F(UIPackageToolTest, BadLayoutsFailOnOneLineAndKeepTheEarlierPackage) {
    const std::string before = "earlier package";
    m_dir.Write("out.psu", before);
    using namespace std::string_literals;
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
        {"", "layout.txt:0: no group statement"},
        {"group 1 g\nfile 2 f\nfile 2 h\n", "layout.txt:3: file id 2 is given twice"},
        {"group 1 g\nfile 2 f\nobject 10 1 a 0 0 1 1\nobject 1011 1 b 0 0 1 1\n",
         "layout.txt:4: object id 1 is given twice in the file"},
        {"group 1 g\nfile 2 f\0x\n"s, "layout.txt:2: a NUL character"},
        {"group 1 g\nfile 2 f\nobject 10 1 b 0 0 1 1\nimage 0 plain.png\0/etc/passwd\n"s,
         "layout.txt:4: a NUL character"},
    };
    for (const auto& c : cases) {
        const ProgramResult result = Build(c.layout);
        EXPECT_EQ(result.exitStatus, 1) << c.layout;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        EXPECT_EQ(fixtures::ScratchDir::Read(m_dir.File("out.psu")), before);
    }
    const ProgramResult params =
        Build("group 1 g\nfile 2 f\nobject 10 1 b 0 0 1 1\nparams " + std::string(256, 'p'));
    EXPECT_NE(params.err.find("layout.txt:4: the parameter string is longer than 255"), std::string::npos);
}

// A package that cannot take its place says why, not what the clean-up after it said.
TEST_F(UIPackageToolTest, AnOutputThatIsAFolderFailsWithItsReason) {
    const std::string folder = m_dir.File("folder.psu");
    std::filesystem::create_directory(folder);
    const ProgramResult result = Run({m_dir.Write("layout.txt", "group 1 g\n"), folder});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "uipackage: cannot write " + folder + ": Is a directory\n");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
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

    CGFile file(fixtures::WideText(m_dir.File("out.psu").c_str()), GFILE_READ | GFILE_BINARY);
    CUIGroupSeeker groups;
    ASSERT_EQ(groups.AttachFile(&file, 0), 1);
    EXPECT_EQ(groups.GetCount(), 2);
    ASSERT_EQ(groups.SeekByID(3002), 0);
    CUIFile screen(1, 0);
    ASSERT_EQ(screen.LoadUIFile(&file), 1);
    ASSERT_EQ(screen.GetObjectCount(), 2);
    const CUIObject* button = screen.FindByID(101);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetInfo()->x, -4);
    EXPECT_EQ(button->GetInfo()->imageMask, 0x5);
    EXPECT_EQ(UIFilter_TXT_get_color_Param(button->GetInfo()->params), 0xFFFFFFu);
    EXPECT_EQ(UIFilter_TXT_get_format_Param(button->GetInfo()->params), 1);

    const M_DIB& masked = button->GetImageAt(2)->GetDib();
    ASSERT_NE(masked.lpMask, nullptr);
    EXPECT_EQ(masked.alpha, 255u);
    // Bottom-up: the bottom row (blue, white) comes first; mask rows are 4 bytes.
    EXPECT_EQ(masked.lpMask[0], 170);
    EXPECT_EQ(masked.lpMask[4 + 1], 85);
    EXPECT_EQ(masked.lpBits[0], 255);      // blue of the blue pixel
    EXPECT_EQ(masked.lpBits[8 + 2], 255);  // red of the top-left pixel (rows of 8 bytes)
    EXPECT_EQ(masked.lpbi->bmiHeader.biXPelsPerMeter, 3);
    EXPECT_EQ(masked.lpbi->bmiHeader.biYPelsPerMeter, -2);

    const M_DIB& faded = button->GetImageAt(0)->GetDib();
    EXPECT_EQ(faded.lpMask, nullptr);
    EXPECT_EQ(faded.alpha, 128u);
    EXPECT_EQ(screen.FindByID(102)->GetInfo()->kind, 1011);
}

}  // namespace
