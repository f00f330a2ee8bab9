// The frame walk: each visible scene draws into its back buffer, walks its children and presents
// its buffer into its parent's.
#include "drawing/batch_draw.h"
#include "raster/dib_fill.h"
#include "raster/icon_select.h"
#include "raster/icon_state.h"
#include "ui/scenes/scene_base.h"

namespace {

// A rectangle turned inside out, with right less than left, counts as empty too.
bool IsEmpty(const tagRECT& rc) {
    return rc.right - rc.left <= 0 || rc.bottom - rc.top <= 0;
}

// Steps through the children in list order, deleting those marked destroyed on the way; stops at
// the first step that answers non-zero and returns that answer (0 when every step answered 0).
template <class Step>
int WalkLiveChildren(CObjectPtrList<CSceneBase>& children, Step step) {
    for (auto* node = children.GetHead(); node;) {
        CSceneBase* child = node->object;
        // The next node is taken before the child can be deleted, because the child's destructor
        // removes its node from this list.
        node = node->next;
        if (child->IsDestroyed()) {
            CSceneBase::DeleteDestroyed(child);
            continue;
        }
        // A non-zero answer ends the walk, so later siblings are neither stepped nor, if
        // destroyed, deleted until another walk.
        if (const int result = step(child); result != 0) {
            return result;
        }
    }
    return 0;
}

}  // namespace

// Copies between two surfaces by making dst the batch target and src the selected icon, then
// ending both in reverse order. When either cannot be begun, nothing is copied and no error is
// reported.
void CSceneBase::BlitPlain(M_DIB* dst, M_DIB* src, int x, int y, int srcX, int srcY, int width, int height) {
    // Without their mask planes both surfaces take the plain routine: the copy is opaque.
    unsigned char* dstMask = dst->lpMask;
    unsigned char* srcMask = src->lpMask;
    // Both masks are saved before either is cleared, so the restore below is right even if both
    // pointers name one surface. The restore stands outside the conditions, so a failed begin does
    // not lose the masks.
    dst->lpMask = nullptr;
    src->lpMask = nullptr;
    if (MBeginBatchDraw(dst)) {
        if (MDibBeginIcon(src)) {
            MDibBitBlt(x, y, srcX, srcY, width, height);
            MDibEndIcon();
        }
        MEndBatchDraw();
    }
    dst->lpMask = dstMask;
    src->lpMask = srcMask;
}

// One frame of this scene and its subtree. Disabled rendering skips only the scene's own drawing
// steps; the children are still walked and the buffer is still presented. A non-zero answer from a
// drawing step ends the frame at once with SCENE_E_FAIL.
int CSceneBase::UpdateRenderEnvironment() {
    if (!m_bVisible) {
        return 0;
    }
    if (!m_bResReady) {
        InitRes();
    }
    if (m_bRenderEnabled && BeginRender() != 0) {
        return SCENE_E_FAIL;
    }
    if (m_bRenderEnabled && RenderBackground() != 0) {
        return SCENE_E_FAIL;
    }
    if (m_bRenderEnabled && Render() != 0) {
        return SCENE_E_FAIL;
    }
    // With m_bPresentFirst the buffer reaches the parent before the children run, so what they
    // draw into this buffer afterwards is not in that copy. Otherwise the copy at the end includes
    // it.
    if (m_bPresentFirst && Present() != 0) {
        return SCENE_E_FAIL;
    }
    const int pending =
        WalkLiveChildren(m_Children, [](CSceneBase* child) { return child->UpdateRenderEnvironment(); });
    if (m_bRenderEnabled && EndRender() != 0) {
        return SCENE_E_FAIL;
    }
    // The children's result is returned only in the present-first case; in the other it is dropped
    // in favour of Present's.
    return m_bPresentFirst ? pending : Present();
}

int CSceneBase::BeginRender() {
    // A virtual scene without a flip surface draws into an ancestor's surface; clearing it here
    // would wipe what the ancestor has already drawn.
    if (m_byDeviceKind == KIND_VIRTUAL && !m_bFlipCreated) {
        return 0;
    }
    M_DIB* back = GetBackBuffer();
    if (m_bClearBack && back && back->lpbi) {
        MDibFillRect(back, 0, 0, MDibWidth(back), MDibHeight(back), m_crBackColor);
    }
    if (!m_bInheritBack || !m_pParent || !MDibIsExist(back)) {
        return 0;
    }
    M_DIB* parentBack = m_pParent->GetBackBuffer();
    // When both names lead to one surface, the parent's picture is already there and needs no
    // copy.
    if (!MDibIsExist(parentBack) || parentBack == back) {
        return 0;
    }
    // The inherit rectangle counts only when both its sizes are positive. Otherwise an area as
    // large as the back buffer is taken from the parent at the inherit source offset and put at 0,
    // 0.
    if (m_nInheritWidth > 0 && m_nInheritHeight > 0) {
        BlitPlain(back, parentBack, m_nInheritDstX, m_nInheritDstY, m_nInheritSrcX, m_nInheritSrcY,
                  m_nInheritWidth, m_nInheritHeight);
    } else {
        BlitPlain(back, parentBack, 0, 0, m_nInheritSrcX, m_nInheritSrcY, MDibWidth(back), MDibHeight(back));
    }
    return 0;
}

int CSceneBase::Present() {
    // A loaded copy array (see LoadCopyArray) turns this plain copy off, as does having no parent
    // to copy into.
    if (!m_bPresentEnabled || !m_pParent || m_nCopyCount != 0) {
        return 0;
    }
    if (m_byDeviceKind == KIND_VIRTUAL && (!m_bFlipCreated || m_eFlipState == FLIP_STATE_HIDDEN)) {
        return 0;
    }
    M_DIB* source = GetBackBuffer();
    M_DIB* target = m_pParent->GetBackBuffer();
    tagRECT dest;
    tagRECT src;
    GetDestRect(&dest);
    GetSourceRect(&src);
    // Equal bits mean the scene drew straight into its parent's surface, so there is nothing to
    // move.
    if (IsEmpty(dest) || IsEmpty(src) || !source || !target || source->lpBits == target->lpBits) {
        return 0;
    }
    // The source rectangle's size is copied; the destination gives only its top-left corner.
    BlitPlain(target, source, dest.left, dest.top, src.left, src.top, src.right - src.left, src.bottom - src.top);
    return 0;
}

// Presents all live children of the parent, then does the same one level up until a scene without
// a parent is reached, so a change travels through each buffer on the way to the root.
int CSceneBase::SyncPresent() {
    if (!m_pParent) {
        Present();
        return 0;
    }
    // Going from head to tail keeps the stacking: a sibling that overlaps this scene from above is
    // copied again after it.
    for (auto* node = m_pParent->m_Children.GetHead(); node; node = node->next) {
        if (!node->object->m_bDestroyed) {
            node->object->Present();
        }
    }
    return m_pParent->SyncPresent();
}

// Redraws on demand rather than each frame: only when forced or when m_global_com has moved since
// this scene's last pass. The outcome is handed to the children as their force, so a redrawn
// parent redraws the children it walks.
int CSceneBase::RenderEnvironment(int force) {
    int changed = (force || m_nComStamp != m_global_com) ? 1 : 0;
    // The stamp is taken even while the scene is hidden, so showing it later does not by itself
    // count as a change.
    m_nComStamp = m_global_com;
    if (m_bVisible) {
        if (!m_bResReady) {
            InitRes();
        }
        if (changed && (BeginRender() != 0 || RenderBackground() != 0 || Render() != 0)) {
            return SCENE_E_FAIL;
        }
    }
    const int result = WalkLiveChildren(m_Children, [this, changed](CSceneBase* child) {
        if (child->m_byPresentMethod == 0) {
            return 0;
        }
        m_eSavePresentMethod = m_byPresentMethod;
        m_eSavePresentMethod2 = m_bySavedPresentMethod;
        m_byPresentMethod = m_bySavedPresentMethod = 1;
        const int childResult = child->RenderEnvironment(changed);
        m_byPresentMethod = m_eSavePresentMethod;
        m_bySavedPresentMethod = m_eSavePresentMethod2;
        return childResult;
    });
    if (!changed || !m_bVisible) {
        return result;
    }
    if (EndRender() != 0) {
        return SCENE_E_FAIL;
    }
    // Methods 1 and 4 copy this scene alone; 2 and 5 copy its siblings and the ancestors' levels
    // too; others copy nothing here.
    switch (m_byPresentMethod) {
        case 1:
        case 4:
            Present();
            break;
        case 2:
        case 5:
            SyncPresent();
            break;
        default:
            break;
    }
    // Methods 3 to 5 last for one redraw: a scene set to 4 with 2 saved presents itself once and
    // then goes on with 2.
    if (m_byPresentMethod >= 3 && m_byPresentMethod <= 5) {
        m_byPresentMethod = m_bySavedPresentMethod;
    }
    return result;
}

// The scene hears the message before its children do. A child that is destroyed or not created is
// passed over together with its subtree.
void CSceneBase::UpdateNotify(unsigned int msg, int a, int b) {
    OnNotify(msg, a, b);
    for (auto* node = m_Children.GetHead(); node; node = node->next) {
        CSceneBase* child = node->object;
        if (!child->m_bDestroyed && child->m_bCreated) {
            child->UpdateNotify(msg, a, b);
        }
    }
}

void CSceneBase::UpdateNotifyEnvironment(unsigned int msg, int a, int b) {
    for (auto* node = m_ScenePtrList.GetHead(); node; node = node->next) {
        CSceneBase* scene = node->object;
        if (!scene->m_bDestroyed && scene->m_bCreated) {
            scene->UpdateNotify(msg, a, b);
        }
    }
}
