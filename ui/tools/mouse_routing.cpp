// Routing of host input messages: keys to the focus scene, characters to SetInputChar, pointer
// messages to the capture holder or the scene under the point, with enter and leave sent before
// the message whenever the receiving scene changes.
#include <cstdint>

#include "host/host_entry.h"
#include "ui/views/focus_manager.h"
#include "ui/tools/mouse_tool.h"
#include "ui/scenes/scene_base.h"

namespace {

constexpr unsigned int kKeyDown = 0x100;
constexpr unsigned int kKeyUp = 0x101;
constexpr unsigned int kChar = 0x102;
constexpr unsigned int kMouseMove = 0x200;
constexpr unsigned int kLButtonDown = 0x201;
constexpr unsigned int kLButtonUp = 0x202;
constexpr unsigned int kLeftButton = 1;

int RouteKey(const tagMSG& msg) {
    CSceneBase* focus = CSceneBase::GetFocus();
    if (!focus) {
        g_obFocusManager.FocusDefault();
        return 1;
    }
    if (!focus->IsVisible()) {
        return 1;
    }
    const auto key = static_cast<unsigned int>(msg.wParam);
    if (msg.message == kKeyDown) {
        focus->OnKeyDown(key, nullptr);
    } else {
        focus->OnKeyUp(key, nullptr);
    }
    return 1;
}

// x is the low half read unsigned (0 to 65535), y the high half read signed.
tagPOINT PointOf(intptr_t lParam) {
    const auto bits = static_cast<uint32_t>(lParam);
    return tagPOINT{static_cast<int32_t>(bits & 0xFFFFu), static_cast<int16_t>(static_cast<uint16_t>(bits >> 16))};
}

CSceneBase* Receiver(CSceneBase* scene, tagPOINT point) {
    if (CSceneBase* holder = FGEGetCapture()) {
        return holder;
    }
    return scene ? scene : CSceneBase::GetTopScene(point.x, point.y);
}

int RoutePointer(const tagMSG& msg, CSceneBase* scene) {
    const tagPOINT point = PointOf(msg.lParam);
    CMouseTool::SetMousePoint(point.x, point.y);
    CSceneBase* receiver = Receiver(scene, point);
    if (!receiver) {
        return 0;
    }
    const auto flags = static_cast<unsigned int>(msg.wParam);
    if (receiver != CMouseTool::c_pNowMouseScene) {
        CSceneBase* former = CMouseTool::c_pNowMouseScene;
        // Set first: a scene destroyed by its enter or leave handler clears it again, and then
        // receives nothing more.
        CMouseTool::c_pNowMouseScene = receiver;
        if (former) {
            former->OnMouseLeave(flags, point);
        }
        receiver->OnMouseEnter(flags, point);
        if (CMouseTool::c_pNowMouseScene != receiver) {
            return 1;
        }
    }
    if (msg.message == kLButtonDown) {
        receiver->OnLButtonDown(flags, point);
    } else if (msg.message == kLButtonUp) {
        receiver->OnLButtonUp(flags, point);
    } else {
        if (flags & kLeftButton) {
            receiver->OnMouseDragging(flags, point);
        }
        receiver->OnMouseMove(flags, point);
    }
    return 1;
}

}  // namespace

int CMouseTool::DoMouseTool(tagMSG& msg, CSceneBase* scene, int) {
    switch (msg.message) {
    case kKeyDown:
    case kKeyUp:
        return RouteKey(msg);
    case kChar: {
        unsigned short text[2] = {static_cast<unsigned short>(msg.wParam & 0xFFFFu), 0};
        SetInputChar(text);
        return 1;
    }
    case kMouseMove:
    case kLButtonDown:
    case kLButtonUp:
        return RoutePointer(msg, scene);
    default:
        return 0;
    }
}
