/*
 * Builds a seek record for each object of a UI file and turns indexes or ids into file positions.
 * AttachFile takes the file and runs Load, which reads an object's header and info record; the
 * lookups then work from the records in memory.
 */
#include "ui/packages/ui_file_seeker.h"

int CUIFileSeeker::Load() {
    return LoadRecords(kUIFileMagic, [](ByteSource& source) -> UIOBJECTSEEKINFO* {
        tagUIOBJECTFILEHEADER header;
        tagUIOBJECTINFO info;
        int64_t position = 0;
        if (!ReadPackageHeader(source, &header, sizeof(header), kUIObjectMagic, &position) ||
            !source.SeekTo(position + header.infoOffset) || !source.Read(&info, sizeof(info))) {
            return nullptr;
        }
        return new UIOBJECTSEEKINFO{static_cast<uint32_t>(position), header.size, info.kind, info.imageMask,
                                    info.id};
    });
}

int CUIFileSeeker::AttachFile(CGFile* file, int owns) {
    // This closes an owned file, so one that is already attached must be detached before it is
    // passed again, as CUIDyGroupObject::OpenUIResource does.
    CloseFile();
    if (!TakeFile(file, [this] { return Load(); })) {
        return 0;
    }
    // Set only once the index is built, so a failure leaves the file with the caller.
    m_bOwnsFile = owns;
    return 1;
}

long long CUIFileSeeker::PosByIndex(int index) const {
    const UIOBJECTSEEKINFO* record = RecordAt(index);
    return record != nullptr ? record->position : -1;
}

long long CUIFileSeeker::SeekByIndex(int index) {
    const long long position = PosByIndex(index);
    if (position < 0) {
        return -1;
    }
    // An index without a record returns earlier and leaves the current index unchanged.
    m_nIndex = index;
    return SeekTo(position);
}

long long CUIFileSeeker::PosByID(unsigned short id, int& index) const {
    index = seek_records::IndexOfId<UIOBJECTSEEKINFO>(m_records, id);
    return index >= 0 ? RecordAt(index)->position : 0;
}
