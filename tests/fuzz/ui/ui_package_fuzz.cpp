// Opens arbitrary bytes as a UI resource package: indexes the group and every UI file, loads each
// UI file through the stdio file and the block-cached file, seeks every indexed object by id and
// makes a button and an animation of it, makes a scroll bar of each UI file as a layout and drives
// its thumb, and loads the whole group, reading every picture and parameter string handed over.
#include <cstddef>
#include <cstdint>

#include "foundation/block_cache.h"
#include "foundation/gfile.h"
#include "foundation/gmm_file.h"
#include "tests/fixtures/ui_package_samples.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"
#include "ui/fonts/log_font.h"
#include "ui/controls/object_param.h"
#include "ui/controls/ui_animation.h"
#include "ui/controls/ui_button.h"
#include "ui/packages/ui_file.h"
#include "ui/packages/ui_file_seeker.h"
#include "ui/packages/ui_group.h"
#include "ui/packages/ui_group_seeker.h"
#include "ui/controls/ui_scroll_bar.h"

namespace {

void ReadObjects(const CUIFile& uiFile) {
    for (const CGPtrList::CNode* node = uiFile.GetObjects().GetHead(); node != nullptr; node = node->pNext) {
        const auto* object = static_cast<const CUIObject*>(node->data);
        if (const tagUIOBJECTINFO* info = object->GetInfo()) {
            tagLOGFONTW font{};
            UIFilter_TXT_set_font_Param(&font, info->params);
            UIFilter_TXT_get_color_Param(info->params);
            UIFilter_TXT_get_string_Param(info->params);
            UIFilter_LSTBTN_check_Param(info->params);
            uiFile.FindByTypeIDName(info->kind, "bar");
        }
        for (int slot = 0; slot < 16; ++slot) {
            if (const CUIImage* image = object->GetImageAt(slot)) {
                fixtures::SumPictureBytes(image->GetDib());
            }
        }
    }
    uiFile.GetUIFileSize();
}

// The controls a screen makes of an object: a button and an animation, hit-tested where the
// object says it lies.
void MakeControls(CUIObject& object) {
    const tagUIOBJECTINFO* info = object.GetInfo();
    if (info == nullptr) {
        return;
    }
    CUIButton button;
    button.Create(info->x, info->y, info->width, info->height, &object, 0);
    button.HitTest(info->x, info->y);
    auto* animation = new CUIAnimation();
    animation->Create(info->x, info->y, info->width, info->height);
    animation->SetData(&object, 1);
    animation->HitTest(info->x, info->y);
    animation->Release();
}

// Every object of the UI file at the file's position, found again by id.
void SeekObjects(CUIGroupSeeker& groups, CGFile& file, unsigned short uiFileId) {
    CUIFileSeeker objects;
    if (objects.AttachFile(&file, 0) == 0) {
        return;
    }
    for (int i = 0; i < objects.GetCount(); ++i) {
        UIOBJECTSEEKINFO info{};
        if (objects.GetInfoAt(i, &info) == 1 && SeekGUIObjectByID(&groups, uiFileId, info.id) == 1) {
            CUIObject object;
            if (object.LoadUIObject(&file) == 1) {
                MakeControls(object);
            }
        }
    }
}

// The UI file as a scroll bar's layout, its thumb placed and dragged along whatever parts it has.
void MakeScrollBar(CGFile& file, unsigned short uiFileId) {
    CUIScrollBar bar;
    if (bar.LoadLayout(&file, uiFileId) == 0) {
        return;
    }
    bar.SetDirect(CUIScrollBar::SCROLL_VERTICAL);
    bar.SetScrollRange(0, 10, 1);
    bar.SetScrollPos(5, 1);
    const tagPOINT start{bar.GetX(), bar.GetY()};
    bar.OnLButtonDown(1, start);
    bar.OnMouseMove(1, tagPOINT{start.x, start.y + bar.GetHeight()});
    bar.OnLButtonUp(0, start);
}

void ReadIndexedFiles(CGFile& file, CGMMFile& cached) {
    CUIGroupSeeker groups;
    if (groups.AttachFile(&file, 0) == 0) {
        return;
    }
    for (int i = 0; i < groups.GetCount(); ++i) {
        UIFILESEEKINFO info{};
        if (groups.GetInfoAt(i, &info) == 0 || groups.SeekByIndex(i) != 0) {
            continue;
        }
        CUIFile uiFile(1, 0);
        uiFile.LoadUIFile(&file);
        ReadObjects(uiFile);
        cached.GetMMFile().SetCurrentPos(info.position);
        CUIFile cachedFile(1, 0);
        cachedFile.LoadUIFile(&cached.GetMMFile());
        ReadObjects(cachedFile);
        groups.SeekByIndex(i);
        SeekObjects(groups, file, info.id);
        MakeScrollBar(file, info.id);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MFileSystemInit(0x100000);
    fuzz::WriteSeedsWhenAsked(fixtures::SampleUIPackages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    const std::vector<unsigned short> path = fuzz::InputFilePathUtf16();
    CGFile file(path.data(), GFILE_READ | GFILE_BINARY);
    CGMMFile cached(path.data(), GFILE_READ);
    ReadIndexedFiles(file, cached);
    file.Seek(0, GFILE_SEEK_BEGIN);
    CUIGroup group(0);
    group.LoadUIGroup(&file);
    return 0;
}
