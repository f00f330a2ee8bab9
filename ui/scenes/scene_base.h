#pragma once
// CSceneBase: the node of the scene tree and the unit of drawing and input. Every screen, dialog,
// list and panel is a scene: it draws into its back buffer (its device, or its flip surface) and
// presents that buffer into its parent's, once per frame, so that the root scene's buffer, the
// host's frame buffer, ends up holding the composed frame. There are no dirty rectangles.
//
// List order is drawing order: the first child is drawn first, the last lies on top and is hit
// first; topmost scenes stay behind all other siblings. A scene is destroyed in two steps: marked
// (hidden, skipped by every walk), then deleted by the next frame walk over its list.
//
// Everything here belongs to the host's frame thread; nothing is locked.
#include "foundation/object_ptr_list.h"
#include "host/process_target.h"
#include "ui/scenes/device.h"
#include "ui/tools/mouse_base.h"
#include "ui/tools/mouse_tool.h"
#include "ui/containers/rect_base.h"

struct SUIFocusObject;

enum EUserFocusAction : int {
    FOCUS_ACTION_NONE = 0,
    FOCUS_ACTION_SET = 1,
    FOCUS_ACTION_KILL = 2,
};

// How a scene switches between its device surface and its flip surface.
enum EFlipMode : int {
    FLIP_DRAW_HIDDEN = 0,  // draw into the flip surface, do not present it (virtual scenes)
    FLIP_BLIT = 1,         // blit the flip surface through the current icon routine
    FLIP_TOGGLE = 2,       // normal and presented flip surface swap
    FLIP_NORMAL = 3,
    FLIP_NORMAL_AGAIN = 4,
    FLIP_PRESENT = 5,  // draw into the flip surface and present it
};

// The failure code of the render steps.
constexpr int SCENE_E_FAIL = static_cast<int>(0x80004005u);

class CSceneBase : public CDevice, public CMoveRect, public CMouseBase {
public:
    enum : unsigned char { FLIP_STATE_HIDDEN = 0, FLIP_STATE_NORMAL = 1, FLIP_STATE_PRESENTED = 2 };
    enum : unsigned char { CLASS_SCENE = 1, CLASS_VIEW = 2 };

    // With link set the scene joins its sibling list (the parent's children, or the top-level
    // list without a parent) at the end; without it the scene stays out of every list until
    // ConnectRenderChain.
    CSceneBase(CSceneBase* parent, int sceneID, int link);
    // Destroys every child at once, leaves its list, clears the pointer scene and the focus when
    // they are this scene, releases the flip surface; the device part then releases the device.
    ~CSceneBase() override;

    // --- Tree -------------------------------------------------------------------------------------
    CObjectPtrList<CSceneBase>::Node* InsertAfter();
    CObjectPtrList<CSceneBase>::Node* InsertBefore();
    void Remove();
    void DisconnectRenderChain();
    int IsConnected() const;
    void ConnectRenderChain();
    void SetParent(CSceneBase* parent);
    CSceneBase* GetParent() const { return m_pParent; }
    CSceneBase* GetRoot() const { return m_pRoot; }
    int GetDepth() const { return m_nDepth; }
    int GetSceneID() const { return m_nSceneID; }
    unsigned char GetSceneClass() const { return m_bySceneClass; }
    CObjectPtrList<CSceneBase>& GetChildren() { return m_Children; }
    // The first scene with that id, depth first in list order, skipping destroyed subtrees.
    static CSceneBase* Find(int sceneID);
    static CSceneBase* Find(CObjectPtrList<CSceneBase>* list, int sceneID);

    // --- Drawing order ----------------------------------------------------------------------------
    int MoveToEnd();
    int MoveToHead();
    int MoveAfter(CSceneBase* sibling);
    int MoveBefore(CSceneBase* sibling);
    void SetTopMost(int on);
    int IsTopMost() const { return m_bTopMost; }

    // --- State switches ---------------------------------------------------------------------------
    virtual void SetVisible(int visible);
    int IsVisible() const { return m_bVisible; }
    void SetActive(int active);
    int IsActive() const { return m_bActive; }
    void EnableRender(int on, int release);
    void SetDynamicVisibleRes(int on);
    void EnableInput(int on) { m_bInputEnabled = on ? 1 : 0; }
    void SetModal(int modal) { m_bModal = modal ? 1 : 0; }
    int IsModal() const { return m_bModal; }
    int IsRenderEnabled() const { return m_bRenderEnabled; }
    void SetPresentFirst(int on) { m_bPresentFirst = on ? 1 : 0; }
    void EnablePresent(int on) { m_bPresentEnabled = on ? 1 : 0; }
    int IsPresentEnabled() const { return m_bPresentEnabled; }
    int IsResReady() const { return m_bResReady; }
    int IsDestroyed() const { return m_bDestroyed; }
    void SetToolShape(ToolShape shape) { m_eToolShape = shape; }
    ToolShape GetToolShape() const { return m_eToolShape; }
    CSceneBase* SetFocus();
    static void KillFocus() { m_pFocus = nullptr; }
    static CSceneBase* GetFocus() { return m_pFocus; }
    void Update();
    void UpdateParent();
    void UpdateChild();
    int IsUpdateMarked() const { return m_bUpdate; }

    // --- Rendering --------------------------------------------------------------------------------
    // The frame walk of this scene and its subtree; 0 or SCENE_E_FAIL.
    int UpdateRenderEnvironment();
    virtual int BeginRender();
    virtual int RenderBackground() { return 0; }
    virtual int Render() { return 0; }
    virtual int EndRender() { return 0; }
    virtual int Present();
    int SyncPresent();
    int RenderEnvironment(int force);
    void UpdateNotify(unsigned int msg, int a, int b);
    static void UpdateNotifyEnvironment(unsigned int msg, int a, int b);

    // --- Surfaces ---------------------------------------------------------------------------------
    M_DIB* GetBackBuffer();
    void* GetDibDC() const { return UsesFlipSurface() ? nullptr : m_hDibDC; }
    // A flip surface: a copy of the caller's record (adopt: the caller's new-allocated record is
    // deleted and its blocks now belong to the scene), or, without one, an own surface of the
    // device's size and depth. 0 when the scene already holds an own flip surface or allocation
    // fails. The flip state is left as it was.
    int CreateFlip(M_DIB* dib, int adopt);
    void Flip(EFlipMode mode);
    void ReleaseFlip();
    // The flip surface record, for scenes that draw into another scene's flip surface.
    M_DIB* GetFlipRecord() { return &m_FlipDib; }
    unsigned char GetFlipState() const { return m_eFlipState; }
    int ResetDevice() override;
    void BeforeResetDevice() override;
    int InitScene() override;
    // Keeps copies of count rectangles and points; while a copy list is held Present draws
    // nothing. 0 (and no list) without a count or either array.
    int LoadCopyArray(const tagRECT* rects, const tagPOINT* points, unsigned count);

    // --- Geometry ---------------------------------------------------------------------------------
    void GetSourceRect(tagRECT* rc) const;
    void GetDestRect(tagRECT* rc) const;
    void GetScreenRect(tagRECT* rc) const;
    tagPOINT SceneToScreen(tagPOINT point) const;
    tagPOINT ScreenToScene(tagPOINT point) const;
    tagPOINT GetViewDivPoint(tagPOINT point) const;
    int HitTest(int x, int y) override;
    float GetScaleX() const { return m_fScaleX; }
    float GetScaleY() const { return m_fScaleY; }

    // --- Input: each handler passes the message to the tool of the scene's tool shape -----------
    int OnRepeatDown(unsigned int flags, tagPOINT point) override;
    int OnRButtonDown(unsigned int flags, tagPOINT point) override;
    int OnRButtonUp(unsigned int flags, tagPOINT point) override;
    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    int OnLButtonUp(unsigned int flags, tagPOINT point) override;
    int OnMButtonDown(unsigned int flags, tagPOINT point) override;
    int OnMButtonUp(unsigned int flags, tagPOINT point) override;
    int OnMouseEnter(unsigned int flags, tagPOINT point) override;
    int OnMouseLeave(unsigned int flags, tagPOINT point) override;
    int OnMouseMove(unsigned int flags, tagPOINT point) override;
    int OnMouseDragging(unsigned int flags, tagPOINT point) override;
    int OnMouseWheel(unsigned int flags, short delta, tagPOINT point) override;
    int OnSize(unsigned int, int, int) override { return 0; }
    int OnKeyUp(unsigned int key, unsigned char* state) override;
    int OnKeyDown(unsigned int key, unsigned char* state) override;
    int OnSizing(unsigned int flags, tagRECT* rc) override;
    int OnBeginShowHint(unsigned int flags, tagPOINT point) override;
    int OnEndShowHint(unsigned int flags, tagPOINT point) override;
    int OnCancel() override;
    int OnInputChar(unsigned short* text) override;
    virtual void OnFocusChange(EUserFocusAction, SUIFocusObject*) {}
    virtual void ReleaseCapture() {}
    // The topmost scene under the point among the top-level scenes, or in a list (excluded is
    // never returned itself); null when none.
    static CSceneBase* GetTopScene(int x, int y);
    static CSceneBase* FindTopInXY(CObjectPtrList<CSceneBase>* list, int x, int y, CSceneBase* excluded);

    // --- Life cycle -------------------------------------------------------------------------------
    virtual int InitRes() {
        m_bResReady = 1;
        return 1;
    }
    virtual void ReleaseRes() { m_bResReady = 0; }
    virtual int OnNotify(unsigned int, int, int) { return 0; }
    virtual int Run() { return 0; }
    virtual int MsgProc(void*, unsigned int, unsigned int, long) { return 1; }
    virtual void Pause(int) {}
    virtual void InitParam(void*, void*) {}
    // Hides and marks the scene, drops the pointer, the capture and the focus from it; with now
    // set releases its resources and deletes it at once, else the next frame walk over its list
    // deletes it.
    void DestroyScene(int now);
    // At shut-down: every top-level scene destroyed, deleted by the next top-level walk.
    static void Exit();
    // Releases the resources of a destroyed scene and deletes it (the walks' deletion step).
    static void DeleteDestroyed(CSceneBase* scene);

    CProcessTarget* GetProcessTarget() const { return m_TargetOwner.GetTarget(); }
    CProcessTargetOwner m_TargetOwner;

    static CObjectPtrList<CSceneBase> m_ScenePtrList;
    static CSceneBase* m_pFocus;
    static unsigned int m_global_com;
    static unsigned char m_eSavePresentMethod;
    static unsigned char m_eSavePresentMethod2;

protected:
    // The list the scene belongs to: its parent's children, or the top-level list.
    CObjectPtrList<CSceneBase>& SiblingList() const {
        return m_pParent ? m_pParent->m_Children : m_ScenePtrList;
    }
    bool UsesFlipSurface() const { return m_bFlipCreated && m_eFlipState != FLIP_STATE_NORMAL; }
    // Calls a pointer handler of the scene's tool with the point divided by the view scale.
    using PointerSlot = int (CMouseTool::*)(CSceneBase*, unsigned int, int, int);
    int ToTool(PointerSlot slot, unsigned int flags, tagPOINT point);
    // Links the scene after the last non-topmost sibling (the head when there is none).
    void LinkAfterLastNormal();
    int MoveBeside(CSceneBase* sibling, bool after);
    // Blits the source rectangle of src at (x, y) of dst without mask planes.
    static void BlitPlain(M_DIB* dst, M_DIB* src, int x, int y, int srcX, int srcY, int width, int height);

    int m_nSceneID;
    unsigned char m_bySceneClass = CLASS_SCENE;
    CObjectPtrList<CSceneBase> m_Children;
    CSceneBase* m_pRoot = nullptr;
    CSceneBase* m_pParent;
    int m_bUpdate = 0;
    int m_nDepth = 0;
    ToolShape m_eToolShape = 0;
    int m_bPresentFirst = 0;
    int m_bFlipOwnsDib = 0;
    int m_bFlipCreated = 0;
    unsigned char m_eFlipState = FLIP_STATE_NORMAL;
    M_DIB m_FlipDib{nullptr, 255, nullptr, nullptr};
    unsigned char* m_pFlipBits = nullptr;
    tagRECT* m_pCopyRects = nullptr;
    unsigned m_nCopyCount = 0;
    tagPOINT* m_pCopyPoints = nullptr;
    tagRECT m_rcSavedSource{};
    tagRECT m_rcSavedDest{};
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
    unsigned char m_byPresentMethod = 1;
    unsigned char m_bySavedPresentMethod = 1;
    int m_bPresentEnabled = 1;
    int m_bRenderEnabled = 1;
    int m_bModal = 0;
    int m_bDestroyed = 0;
    int m_bInputEnabled = 1;
    int m_bActive = 1;
    int m_bVisible = 1;
    int m_bTopMost = 0;
    int m_bReleaseWhenHidden = 0;
    int m_bResReady = 0;
    unsigned int m_nComStamp;
};
