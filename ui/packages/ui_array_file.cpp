// Object array files (CDBObjectArray) and image array files (CDBImageArray), read and written
// through the shared header and table of array_file_layout.h.
#include "ui/packages/ui_array_file.h"

#include <memory>

#include "raster/byte_source.h"
#include "ui/packages/array_file_layout.h"
#include "ui/packages/package_write_blocks.h"

namespace {

// The most entries the u16 count of an array file can name.
constexpr int kMaxArrayEntries = 0xFFFF;

// Reads every entry of the array file at the file's position into array through readEntry(file),
// which answers a new element read at the file's position, or null when the entry does not read. Slots of
// offset 0 stay empty. On failure the array is emptied through clear and 0 returned.
template <class Array, class ReadEntry, class Clear>
int LoadArrayFile(CGFile* file, Array& array, ReadEntry readEntry, Clear clear) {
    clear();
    ArrayFileTable table;
    if (file == nullptr || !ReadArrayFileTable(file, &table)) {
        return 0;
    }
    array.SetSize(static_cast<int>(table.offsets.size()), -1);
    if (array.GetSize() != static_cast<int>(table.offsets.size())) {
        clear();
        return 0;
    }
    for (int i = 0; i < array.GetSize(); ++i) {
        if (table.offsets[i] == 0) {
            continue;
        }
        auto* element = SeekToArrayEntry(file, table, i) ? readEntry(file) : nullptr;
        if (element == nullptr) {
            clear();
            return 0;
        }
        array.SetAt(i, element);
    }
    return 1;
}

CUIObject* ReadObjectEntry(CGFile* file) {
    auto object = std::make_unique<CUIObject>();
    return object->LoadUIObjectStd(file) != 0 ? object.release() : nullptr;
}

CUIImage* ReadImageEntry(CGFile* file) {
    unsigned char format[2];
    auto image = std::make_unique<CUIImage>();
    return GFileSource(file).Read(format, sizeof(format)) && image->LoadImageFileStd(file) != 0
               ? image.release()
               : nullptr;
}

}  // namespace

CDBObjectArray::~CDBObjectArray() {
    DeleteContents();
}

int CDBObjectArray::LoadFromFile(CGFile* file) {
    return LoadArrayFile(file, *this, ReadObjectEntry, [this] { DeleteContents(); });
}

int CDBObjectArray::SaveToFile(CGFile* file, int) {
    if (file == nullptr || GetSize() > kMaxArrayEntries) {
        return 0;
    }
    std::vector<uint32_t> sizes(static_cast<size_t>(GetSize()));
    for (int i = 0; i < GetSize(); ++i) {
        if (GetAt(i) != nullptr && (sizes[i] = GetAt(i)->GetFileSizeStd()) == 0) {
            return 0;  // an object without an info record cannot be written
        }
    }
    return WriteArrayFile(file, sizes, [this, file](int i) { return GetAt(i)->SaveToFileStd(file, 1); });
}

int CDBObjectArray::ReadObject(int index, CUIObject* object, CGFile* file) {
    if (object == nullptr) {
        return 0;
    }
    object->DeleteContents();
    ArrayFileTable table;
    if (file == nullptr || !ReadArrayFileTable(file, &table) || index < 0 ||
        index >= static_cast<int>(table.offsets.size()) || !SeekToArrayEntry(file, table, index)) {
        return 0;
    }
    return object->LoadUIObjectStd(file);
}

void CDBObjectArray::DeleteContents() {
    for (int i = 0; i < GetSize(); ++i) {
        delete GetAt(i);
    }
    RemoveAll();
}

void CDBImageArray::DeleteImages() {
    for (int i = 0; i < GetSize(); ++i) {
        delete GetAt(i);
        SetAt(i, nullptr);
    }
}

void CDBImageArray::DeleteContents() {
    DeleteImages();
    RemoveAll();
}

int CDBImageArray::LoadFromFile(CGFile* file) {
    return LoadArrayFile(file, *this, ReadImageEntry, [this] { DeleteContents(); });
}

int CDBImageArray::SaveToFile(CGFile* file, int) {
    if (file == nullptr || GetSize() > kMaxArrayEntries) {
        return 0;
    }
    std::vector<uint32_t> sizes(static_cast<size_t>(GetSize()));
    for (int i = 0; i < GetSize(); ++i) {
        if (GetAt(i) != nullptr && (sizes[i] = GetAt(i)->GetEntrySizeStd()) == 0) {
            return 0;  // an image without pixels cannot be written
        }
    }
    return WriteArrayFile(file, sizes, [this, file](int i) {
        return WriteImageFormatWord(file) != 0 && GetAt(i)->SaveToFileStd(file) != 0 ? 1 : 0;
    });
}

int CDBImageArray::CopyTo(CGTypedPtrArray<CGPtrArray, CUIImage*>* target) const {
    if (target == nullptr || target == this) {
        return 0;
    }
    for (int i = 0; i < target->GetSize(); ++i) {
        delete target->GetAt(i);
        target->SetAt(i, nullptr);
    }
    target->SetSize(GetSize(), -1);
    if (target->GetSize() != GetSize()) {
        return 0;
    }
    int copied = 1;
    for (int i = 0; i < GetSize(); ++i) {
        auto copy = GetAt(i) != nullptr ? std::make_unique<CUIImage>() : nullptr;
        if (copy != nullptr && copy->LoadImageDib(&GetAt(i)->GetDib()) == 0) {
            copy.reset();
            copied = 0;
        }
        target->SetAt(i, copy.release());
    }
    return copied;
}
