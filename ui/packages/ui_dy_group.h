#pragma once
// CUIDyGroupObject: a UI group over one UI file of a package whose objects are loaded one at a
// time, when first asked for by id, and kept under a byte budget: when the next object would pass
// it, every loaded control is dropped first. Packages with many small single pictures (the map
// display's) are used this way. Object ids of such a package run from the group id + 1 to the
// group id + 999.
#include "ui/packages/ui_file_seeker.h"
#include "ui/packages/ui_group_data.h"

class CUIDyGroupObject : public CUIGroupData {
public:
    static constexpr int kDefaultObjectBudget = 0x80000;
    static constexpr int kMaxObjectsPerGroup = 999;

    CUIDyGroupObject() = default;
    // Releases the loaded controls; closes the package only when it is owned.
    ~CUIDyGroupObject() override;

    // Drops the loaded controls and indexes the UI file with the id in the package; with owns
    // set the package is closed and deleted with this object (also when opening fails). 1 on
    // success, when the group id becomes id.
    int OpenUIResource(CGFile* file, unsigned short id, int owns);
    // Opens the package on disk (through the block cache when mapped is set) and owns it.
    int OpenUIResource(unsigned short* path, unsigned short id, int mapped);

    // The loaded control with the id; nothing is loaded. Null when none.
    CUIBase* TestFindID(unsigned short id) { return CUIGroupData::FindID(id); }
    // The control with the id, loading its object from the package when it is not loaded yet;
    // null when the package has no such object or it makes no control.
    CUIBase* FindID(unsigned short id) override;
    // Loads every object of the UI file.
    void ForceLoadAll();
    // Releases every loaded control; the loaded size is 0.
    void DeleteAll() override;

    int GetObjectBudget() const { return m_nObjectBudget; }
    void SetObjectBudget(int bytes) { m_nObjectBudget = bytes; }
    const CUIFileSeeker& GetFileSeeker() const { return m_FileSeeker; }

private:
    // Closes and deletes the package when it is owned; forgets it either way.
    void DropPackage();

    int m_bOwnsFile = 0;
    int m_nObjectBudget = kDefaultObjectBudget;
    CUIFileSeeker m_FileSeeker;
};
