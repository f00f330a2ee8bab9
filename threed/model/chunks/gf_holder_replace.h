#pragma once
// Replacing the record a holder keeps by a new one it owns.
#include "threed/model/chunks/gf_record_holder.h"

// The holder holds and owns record from now on; the record held before is destroyed when the
// holder owned it. Returns record.
template <typename Record>
Record* GFReplaceHeld(TGFRecordHolder<Record>* holder, Record* record) {
    const int owned = holder->m_bOwner;
    Record* before = holder->Attach(record, 1);
    if (owned) {
        delete before;
    }
    return record;
}
