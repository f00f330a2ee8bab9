#pragma once
// CMouseBase: the pointer and key handlers every input receiver (scene or control) can override.
// Pointer handlers take the message's button flags (bit 0: left button down) and the point in
// the receiver's coordinates; each answers whatever its overrider reports, 0 by default.
#include "foundation/geometry_types.h"

class CMouseBase {
public:
    virtual int OnRepeatDown(unsigned int, tagPOINT) { return 0; }
    virtual int OnRButtonDown(unsigned int, tagPOINT) { return 0; }
    virtual int OnRButtonUp(unsigned int, tagPOINT) { return 0; }
    virtual int OnRButtonDblClk(unsigned int, tagPOINT) { return 0; }
    virtual int OnLButtonDown(unsigned int, tagPOINT) { return 0; }
    virtual int OnLButtonUp(unsigned int, tagPOINT) { return 0; }
    virtual int OnLButtonDblClk(unsigned int, tagPOINT) { return 0; }
    virtual int OnMButtonDown(unsigned int, tagPOINT) { return 0; }
    virtual int OnMButtonUp(unsigned int, tagPOINT) { return 0; }
    virtual int OnMButtonDblClk(unsigned int, tagPOINT) { return 0; }
    virtual int OnMouseEnter(unsigned int, tagPOINT) { return 0; }
    virtual int OnMouseLeave(unsigned int, tagPOINT) { return 0; }
    virtual int OnMouseMove(unsigned int, tagPOINT) { return 0; }
    virtual int OnMouseDragging(unsigned int, tagPOINT) { return 0; }
    virtual int OnMouseWheel(unsigned int, short, tagPOINT) { return 0; }
    virtual int OnSize(unsigned int, int, int) { return 0; }
    virtual int OnKeyUp(unsigned int, unsigned char*) { return 0; }
    virtual int OnKeyDown(unsigned int, unsigned char*) { return 0; }
    virtual int OnSizing(unsigned int, tagRECT*) { return 0; }
    virtual int OnBeginShowHint(unsigned int, tagPOINT) { return 0; }
    virtual int OnEndShowHint(unsigned int, tagPOINT) { return 0; }
    virtual int OnCancel() { return 0; }
    virtual int OnInputChar(unsigned short*) { return 0; }
    virtual int HitTest(int, int) { return 0; }

protected:
    CMouseBase() = default;
    ~CMouseBase() = default;
};
