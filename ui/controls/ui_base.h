#pragma once
// CUIBase: every control a view shows (pictures, animations, buttons, lists, radio buttons,
// scroll bars, texts, plain rectangles). A positioned rectangle with the pointer handlers of
// CMouseBase, a row of state flags, the scene that owns it and a reference count: Share adds a
// reference, Release drops one and destroys the control at 0. A control starts with one.
#include "ui/tools/mouse_base.h"
#include "ui/containers/rect_base.h"

class CPicData;
class CSceneBase;
class CUIView;
struct M_DIB;

// The control type of a CUIBase.
enum EUIObjectType : unsigned short {
    UI_OBJECT_PLAIN_PICTURE = 0,  // also the part buttons of composite controls
    UI_OBJECT_BUTTON = 3,
    UI_OBJECT_ANIMATION = 5,
    UI_OBJECT_SCROLL_BAR = 7,
    UI_OBJECT_PICTURE = 8,
    UI_OBJECT_TYPE_9 = 9,  // pressed with tool shape 9, which no tool answers
    UI_OBJECT_RECTANGLE = 10,
    UI_OBJECT_TEXT = 11,
    UI_OBJECT_RADIO_GROUP = 4098,
    UI_OBJECT_LIST = 4099,
};

class CUIBase : public CRectBase, public CMouseBase {
public:
    explicit CUIBase(EUIObjectType type) : m_eType(type) {}
    virtual ~CUIBase() = default;
    CUIBase(const CUIBase&) = delete;
    CUIBase& operator=(const CUIBase&) = delete;

    void SetWidth(int width) override { m_nCX = width; }
    void SetHeight(int height) override { m_nCY = height; }

    // A copy with one reference; null for controls that cannot be copied.
    virtual CUIBase* Duplicate() { return nullptr; }
    CUIBase* Share() {
        ++m_nRefs;
        return this;
    }
    // Drops one reference; at 0 the control is destroyed. Returns 0.
    virtual int Release();
    int GetRefCount() const { return m_nRefs; }
    // Around a device or layout change: BeforeReset before it, Reset (marks dirty) after it.
    virtual void BeforeReset() {}
    virtual int Reset() {
        m_bDirty = 1;
        return 1;
    }

    virtual int GetEnabled() const { return m_bEnabled; }
    virtual void SetEnabled(int enabled, int hitWhenDisabled) {
        m_bEnabled = enabled;
        m_bHitWhenDisabled = hitWhenDisabled;
    }
    int GetHitWhenDisabled() const { return m_bHitWhenDisabled; }
    virtual int GetVisible() const { return m_bVisible; }
    virtual void SetVisible(int visible) { m_bVisible = visible; }
    virtual int GetTransparent() const { return m_bTransparent; }
    virtual void SetTransparent(int transparent) { m_bTransparent = transparent; }
    virtual int IsAlpha() const { return m_bHasAlpha; }
    virtual void SetHasAlpha(int hasAlpha) { m_bHasAlpha = hasAlpha; }
    virtual void SetOpacity(unsigned char opacity) { m_byOpacity = opacity; }
    unsigned char GetOpacity() const { return m_byOpacity; }
    virtual int GetCanDrop() const { return m_bCanDrop; }
    virtual void SetCanDrop(int canDrop) { m_bCanDrop = canDrop; }
    virtual int GetDirty() const { return m_bDirty; }
    virtual void SetDirty(int dirty) { m_bDirty = dirty; }
    virtual void SetRedraw(int redraw) { m_bDirty = redraw; }
    virtual void Redraw() { m_bDirty = 1; }
    virtual unsigned short GetID() const { return m_nID; }
    virtual void SetID(unsigned short id) { m_nID = id; }
    virtual void SetMouseOver(int over) { m_bMouseOver = over; }
    virtual int GetMouseOver() const { return m_bMouseOver; }
    virtual void SetSelected(int selected) { m_bSelected = selected; }
    virtual int GetSelected() const { return m_bSelected; }
    virtual CPicData* GetDropPicData() { return nullptr; }
    // Left and top edges inclusive, right and bottom exclusive; the draw offset does not count.
    int HitTest(int x, int y) override;
    virtual int Create(int x, int y, int width, int height);
    // Clear dirty and tell an owning view that the control is drawn; 1. Derived controls draw
    // first and then end the same way.
    virtual int Draw(CPicData* target);
    virtual int Draw(CUIBase* target);
    virtual int Draw(M_DIB* target);

    unsigned char GetBeep() const { return m_byBeep; }
    void SetBeep(unsigned char beep) { m_byBeep = beep; }
    EUIObjectType GetType() const { return m_eType; }
    CSceneBase* GetSceneOwner() const { return m_pOwner; }
    void SetSceneOwner(CSceneBase* owner) { m_pOwner = owner; }
    // The owner when it is a view, else null.
    CUIView* GetViewOwner() const;

protected:
    // The end of every Draw form.
    int DrawEnd();
    // For Duplicate: takes the rectangle, state flags and owner of `other`; the reference count
    // and the type stay.
    void CopyBaseFrom(const CUIBase& other);

    int m_bDirty = 0;
    unsigned short m_nID = 0;
    int m_bEnabled = 1;
    int m_bVisible = 1;
    int m_bMouseOver = 0;
    int m_bSelected = 0;
    int m_bTransparent = 1;
    int m_bHasAlpha = 0;
    int m_bCanDrop = 0;
    unsigned char m_byOpacity = 255;
    int m_bHitWhenDisabled = 1;
    unsigned char m_byBeep = 0;
    CSceneBase* m_pOwner = nullptr;
    int m_nRefs = 1;
    EUIObjectType m_eType;
};
