#pragma once
// Packages for the group and view tests, written with the package writer into a scratch folder
// and opened as the system opens them: a plain file or a block-cached one.
#include <memory>
#include <string>
#include <vector>

#include "databuilder/ui_package_writer.h"
#include "foundation/block_cache.h"
#include "foundation/gfile.h"
#include "foundation/gmm_file.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/ui/ui_object_loading.h"
#include "ui/views/ui_view.h"

namespace ui_packages {

// The block cache that cached files read through, for the length of a test; made before and
// dropped after every cached file of the test.
struct FileSystemScope {
    FileSystemScope() { MFileSystemInit(0x100000); }
    ~FileSystemScope() { MFileSystemExit(); }
    FileSystemScope(const FileSystemScope&) = delete;
    FileSystemScope& operator=(const FileSystemScope&) = delete;
};

// A package on disk, open through the kind of file the test asks for (a cached one
// within a FileSystemScope).
class PackageFile {
public:
    explicit PackageFile(const fixtures::PackageGroup& group, bool cached = false)
        : m_path(m_dir.Write("package.psu", fixtures::BuildUIPackage(group))), m_wide(m_path.c_str()) {
        m_file = cached ? std::unique_ptr<CGFile>(new CGMMFile()) : std::make_unique<CGFile>();
        m_file->Open(Path(), GFILE_READ | GFILE_BINARY);
    }
    CGFile* File() { return m_file.get(); }
    unsigned short* Path() { return m_wide; }

private:
    fixtures::ScratchDir m_dir;
    std::string m_path;
    fixtures::WideText m_wide;
    std::unique_ptr<CGFile> m_file;
};

// An object of a kind with one solid picture in slot 0 (for kinds below 1000).
inline fixtures::PackageObject Object(uint16_t kind, uint16_t id, int x, int y, int width, int height,
                                      std::string params = "", std::string name = "") {
    fixtures::PackageObject object =
        ui_objects::ObjectWithPictures(kind, id, std::move(name), x, y, width, height, std::move(params), {});
    if (kind < 1000) {
        object.images = {
            {0, fixtures::BitmapFileWithTrailer(ui_objects::SolidBitmap(width, height, 0x3060C0, x, y))}};
    }
    return object;
}

// A screen that logs the ids of the controls announced to it as they are made.
class AnnouncingScreen : public CUIView {
public:
    AnnouncingScreen() : CUIView(nullptr, 1, 0) {}
    int CreateCallBack(CUIBase* control) override {
        announced.push_back(control->GetID());
        return 0;
    }
    std::vector<int> announced;
};

}  // namespace ui_packages
