#pragma once
// The record arrays of the package seekers: owned records behind untyped pointers, looked up by
// index or by id.
#include "ui/containers/ptr_array.h"

namespace seek_records {

// Record i, or null when i is outside the array or its slot is empty.
template <class Record>
const Record* At(const CGPtrArray& records, int index) {
    return index >= 0 && index < records.GetSize() ? static_cast<const Record*>(records.GetAt(index))
                                                   : nullptr;
}

// The index of the first record with the id, -1 when none has it.
template <class Record>
int IndexOfId(const CGPtrArray& records, unsigned short id) {
    for (int i = 0; i < records.GetSize(); ++i) {
        const Record* record = At<Record>(records, i);
        if (record != nullptr && record->id == id) {
            return i;
        }
    }
    return -1;
}

template <class Record>
void Free(CGPtrArray& records) {
    for (int i = 0; i < records.GetSize(); ++i) {
        delete static_cast<Record*>(records.GetAt(i));
    }
    records.RemoveAll();
}

// Sizes the array to count empty slots; false when the memory is not there.
inline bool Reserve(CGPtrArray& records, int count) {
    records.SetSize(count, -1);
    return records.GetSize() == count;
}

}  // namespace seek_records
