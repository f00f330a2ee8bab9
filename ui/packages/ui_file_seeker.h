#pragma once
// CUIFileSeeker: an index of the objects of one UI file, built from their headers and info
// records alone, so single objects can be loaded on demand without reading any image.
#include <cstdint>

#include "ui/packages/package_seeker.h"
#include "ui/packages/ui_package_format.h"

class CUIGroupSeeker;

struct UIOBJECTSEEKINFO {
    uint32_t position;  // file position of the object header
    uint32_t size;      // the object header's total size
    uint16_t kind;
    uint16_t imageMask;
    uint16_t id;
};

class CUIFileSeeker : public CPackageSeeker<UIOBJECTSEEKINFO, tagUIFILEHEADER> {
public:
    CUIFileSeeker() = default;
    // Builds the index from the UI file at the base position; 1 on success, 0 when a header, the
    // table or an info record does not read (records built so far stay).
    virtual int Load();
    ~CUIFileSeeker() override = default;

    // Closes a file owned from an earlier attach, then takes the file with its current position
    // as the base and indexes it. 0 (the file is not kept; the caller still owns it) when it is
    // not available or does not index.
    int AttachFile(CGFile* file, int owns);
    // Closes and deletes an owned file; an unowned one stays attached and open.
    void CloseFile() { ReleaseOwnedFile(); }

    // Position of record i; -1 when there is no such record.
    long long PosByIndex(int index) const;
    // Makes i the current index and seeks there; -1 (nothing done) when there is no record i.
    long long SeekByIndex(int index);
    // Position of the first object with the id, its index into index; -1 into index and 0 back
    // when there is none. SeekByID seeks there (file position 0 for an absent id: test the
    // current index).
    long long PosByID(unsigned short id, int& index) const override;
};

// Positions the group seeker's file at the header of the object with objectId in the UI file with
// uiFileId. 1 when it is there; 0 when the seeker has no file or the UI file or the object is
// absent (the file's position is then unspecified).
int SeekGUIObjectByID(CUIGroupSeeker* groupSeeker, unsigned short uiFileId, unsigned short objectId);
