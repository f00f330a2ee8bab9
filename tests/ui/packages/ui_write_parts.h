#pragma once
// Parts shared by the package and array file writer tests: pictures laid out so that every row
// fills its stride (the system's writer pads the last row with 0x30, the fixture writer with 0, so
// equal bytes need rows without padding), bytes written through a CGFile and read back, parts of a
// package loaded from bytes, and a file whose writes fail from a chosen one on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "databuilder/ui_package_writer.h"
#include "foundation/gfile.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "ui/controls/ui_object.h"

namespace ui_writes {

// A patterned picture; width × bitCount a multiple of 32 and width a multiple of 4 when withMask.
inline fixtures::PackageBitmap Picture(int width, int height, int bitCount, bool withMask, uint32_t opacity,
                                       int seed = 1) {
    fixtures::PackageBitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.bitCount = bitCount;
    bitmap.pixels.resize(static_cast<size_t>((width * bitCount + 31) / 32 * 4 * height));
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
        bitmap.pixels[i] = static_cast<unsigned char>(i * 7 + seed);
    }
    for (int i = 0; bitCount <= 8 && i < (1 << bitCount); ++i) {
        bitmap.palette.push_back(static_cast<uint32_t>(i * 0x030201 + seed));
    }
    if (withMask) {
        bitmap.mask.resize(static_cast<size_t>(width * height));
        for (size_t i = 0; i < bitmap.mask.size(); ++i) {
            bitmap.mask[i] = static_cast<unsigned char>(i * 31 + seed);
        }
    }
    bitmap.opacity = opacity;
    bitmap.placeX = -2 * seed;
    bitmap.placeY = 3 * seed;
    return bitmap;
}

inline std::string BitmapFile(const fixtures::PackageBitmap& bitmap) {
    return fixtures::BitmapFileWithTrailer(bitmap);
}

// A scratch file written through a CGFile and read back whole.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& bytes = "")
        : m_path(m_dir.Write("file.bin", bytes)), m_wide(m_path.c_str()) {}

    // Opens the file for writing (emptied), runs write on it, closes it; write's answer.
    int WriteWith(const std::function<int(CGFile*)>& write) {
        CGFile file(m_wide, GFILE_WRITE | GFILE_CREATE | GFILE_BINARY);
        return write(&file);
    }
    // Opens the file for reading at position, runs read on it; read's answer.
    int ReadWith(const std::function<int(CGFile*)>& read, long long position = 0) {
        CGFile file(m_wide, GFILE_READ | GFILE_BINARY);
        file.Seek(position, GFILE_SEEK_BEGIN);
        return read(&file);
    }
    std::string Bytes() const { return fixtures::ScratchDir::Read(m_path); }
    unsigned short* Path() { return m_wide; }
    const std::string& NarrowPath() const { return m_path; }

private:
    fixtures::ScratchDir m_dir;
    std::string m_path;
    fixtures::WideText m_wide;
};

// The bytes write puts into a fresh file, or "FAILED" when it answers other than 1.
inline std::string WrittenBytes(const std::function<int(CGFile*)>& write) {
    ScratchFile file;
    return file.WriteWith(write) == 1 ? file.Bytes() : std::string("FAILED");
}

// The object the package reader loads from the bytes of a package object.
inline std::unique_ptr<CUIObject> LoadedObject(const fixtures::PackageObject& object) {
    ScratchFile file(fixtures::BuildUIObject(object));
    auto loaded = std::make_unique<CUIObject>();
    return file.ReadWith([&](CGFile* f) { return loaded->LoadUIObject(f); }) == 1 ? std::move(loaded)
                                                                                  : nullptr;
}

// A file whose writes succeed until the one numbered failAt (from 0), which and all later ones
// fail; it counts the writes asked of it.
class FailingFile : public CGFile {
public:
    explicit FailingFile(int failAt) : m_failAt(failAt) {}
    unsigned int Write(const void*, unsigned int n) override { return m_writes++ < m_failAt ? n : 0; }
    int Writes() const { return m_writes; }

private:
    int m_failAt;
    int m_writes = 0;
};

// A saver over a file, named for the failure messages.
using NamedSaver = std::pair<const char*, std::function<int(CGFile*)>>;

// Each saver succeeds on a file that takes every write, and returns 0 when any one of its writes
// fails, whichever it is.
inline void ExpectEveryFailedWriteFailsTheSave(const std::vector<NamedSaver>& savers) {
    for (const NamedSaver& saver : savers) {
        FailingFile counting(1 << 30);
        ASSERT_EQ(saver.second(&counting), 1) << saver.first;
        for (int failAt = 0; failAt < counting.Writes(); ++failAt) {
            FailingFile failing(failAt);
            EXPECT_EQ(saver.second(&failing), 0) << saver.first << ", write " << failAt;
        }
    }
}

}  // namespace ui_writes
