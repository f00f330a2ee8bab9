#pragma once
// CUIGroupSeeker: an index of the UI files of a package's group file, built from their headers
// alone, so a screen finds its UI file by id without loading the others.
#include <cstdint>

#include "ui/packages/package_seeker.h"
#include "ui/packages/ui_package_format.h"

struct UIFILESEEKINFO {
    uint32_t position;  // file position of the UI file header
    uint32_t size;      // the header's total size
    uint16_t attribute;
    uint16_t id;
};

class CUIGroupSeeker : public CPackageSeeker<UIFILESEEKINFO, tagUIGROUPHEADER> {
public:
    CUIGroupSeeker() = default;
    ~CUIGroupSeeker() override = default;
    // Builds the index from the group file at the base position; 1 on success, 0 when the header,
    // the table or a UI file header does not read (records built so far stay).
    virtual int Load();

    // Takes the file, its current position as the base, and indexes it. 0 (and the file is not
    // kept, so the caller still owns it) when the file is not available or does not index.
    int AttachFile(CGFile* file, int owns);

    // Position of record i; 0 when there is no such record.
    long long PosByIndex(int index) const;
    // Seeks to record i (the current index stays); the seek result, 0 on success, -1 without a
    // file.
    long long SeekByIndex(int index);
    // Position of the first UI file with the id, its index into index; 0 when there is none (the
    // index is then untouched). SeekByID seeks there and keeps the found index as the current one.
    long long PosByID(unsigned short id, int& index) const override;
};
