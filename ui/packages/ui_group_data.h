#pragma once
// CUIGroupData: the controls made from one UI file of a package (a screen page, dialog or panel)
// in drawing order. The group holds one reference to each control and is itself
// reference-counted, so one loaded group can be shown by several views and kept in a cache after
// its view is gone: Share adds a reference, Release drops one and deletes the group at 0.
#include "foundation/object_ptr_list.h"
#include "ui/controls/ui_base.h"

class CGFile;
class CUIFile;
class CUIView;

class CUIGroupData {
public:
    CUIGroupData() = default;
    // Releases every control.
    virtual ~CUIGroupData();
    CUIGroupData(const CUIGroupData&) = delete;
    CUIGroupData& operator=(const CUIGroupData&) = delete;

    CUIGroupData* Share() {
        ++m_nRefs;
        return this;
    }
    // Drops a reference; at 0 the controls are released and the group deleted. Returns 0.
    int Release();
    int GetRefCount() const { return m_nRefs; }

    // Releases every control and empties the list.
    virtual void DeleteAll();
    // The first control with the id, or null.
    virtual CUIBase* FindID(unsigned short id);
    // The first control of the type, or null.
    CUIBase* Find(EUIObjectType type) const;
    // Gives every control the value when it differs from the one stored last.
    void SetVisible(int visible);
    // Gives every control the value (hit when disabled), changed or not.
    void SetEnable(int enabled);

    // Makes the controls of a loaded UI file at the view's position (the origin without a view),
    // skipping objects whose id is among the first skipCount entries of skipIDs; take is handed
    // to the image loaders. 0 when the file holds no object, else 1.
    int LoadUIResource(CUIFile* file, CUIView* view, int take, int* skipIDs, int skipCount);
    // Reads the UI file with the id from a package and makes its controls; the group takes the
    // UI file's id and size. 0 when the package, the UI file or (with a view) its objects are
    // missing.
    int LoadUIResource(CGFile* file, unsigned short id, CUIView* view, int take, int* skipIDs, int skipCount);
    // The same from a package on disk; 0 when it does not open.
    int LoadUIResource(unsigned short* path, unsigned short id, CUIView* view, int take, int* skipIDs,
                       int skipCount);

    CObjectPtrList<CUIBase>& GetObjects() { return m_Objects; }
    unsigned short GetID() const { return static_cast<unsigned short>(m_nGroupID); }
    void SetID(unsigned short id) { m_nGroupID = id; }
    int GetDataSize() const { return m_nDataSize; }
    void SetDataSize(int size) { m_nDataSize = size; }
    // Takes the UI file's id and its size in the package.
    void TakeUIFile(const CUIFile& file);
    int GetVisible() const { return m_bVisible; }
    int GetEnable() const { return m_bEnabled; }
    // True when a control of the group has the id (used to drop a hover object with its group).
    bool HoldsID(unsigned short id) const;

protected:
    CObjectPtrList<CUIBase> m_Objects;
    int m_nDataSize = 0;

private:
    int m_nRefs = 1;
    unsigned int m_nGroupID = 0;
    int m_bVisible = 1;
    int m_bEnabled = 1;
};
