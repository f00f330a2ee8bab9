/*
 * Indexes the UI files of a group file by reading their headers, then answers lookups by index or
 * id with file positions from those records, so a file has to be attached before a lookup can find
 * something.
 */
#include "ui/packages/ui_group_seeker.h"

int CUIGroupSeeker::Load() {
    return LoadRecords(kUIGroupMagic, [](ByteSource& source) -> UIFILESEEKINFO* {
        tagUIFILEHEADER header;
        int64_t position = 0;
        if (!ReadPackageHeader(source, &header, sizeof(header), kUIFileMagic, &position)) {
            return nullptr;
        }
        // The values follow the field order of UIFILESEEKINFO; attribute and id are both 16-bit,
        // so swapping them would compile but break lookup by id.
        return new UIFILESEEKINFO{static_cast<uint32_t>(position), header.size, header.attribute, header.id};
    });
}

int CUIGroupSeeker::AttachFile(CGFile* file, int owns) {
    if (!TakeFile(file, [this] { return Load(); })) {
        return 0;
    }
    m_bOwnsFile = owns;
    return 1;
}

long long CUIGroupSeeker::PosByIndex(int index) const {
    const UIFILESEEKINFO* record = RecordAt(index);
    return record != nullptr ? record->position : 0;
}

long long CUIGroupSeeker::SeekByIndex(int index) {
    return SeekTo(PosByIndex(index));
}

long long CUIGroupSeeker::PosByID(unsigned short id, int& index) const {
    const int found = seek_records::IndexOfId<UIFILESEEKINFO>(m_records, id);
    if (found < 0) {
        return 0;
    }
    index = found;
    return RecordAt(found)->position;
}
