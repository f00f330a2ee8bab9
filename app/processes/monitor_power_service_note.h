#pragma once
// The power-notification observers: every object of the class is listed, oldest first, for as
// long as it lives. Nothing sends power notifications yet.
#include "foundation/object_ptr_list.h"

class CPowerServiceNote {
public:
    CPowerServiceNote() { m_ServicePtrList.AddTail(this); }
    virtual ~CPowerServiceNote() { m_ServicePtrList.Remove(this); }
    CPowerServiceNote(const CPowerServiceNote&) = delete;
    CPowerServiceNote& operator=(const CPowerServiceNote&) = delete;

    static CObjectPtrList<CPowerServiceNote> m_ServicePtrList;
};
