// The route-failure report: the planning result route control hands over from the planning
// thread, kept until the frame thread dispatches it, and the handler that clears the route and
// shows the failure dialog with the node's name and the reason.
#include <atomic>
#include <cstddef>
#include <cstring>

#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/core/load_string.h"
#include "app/functions/scene_function_app.h"
#include "app/core/wendax_core_data.h"
#include "foundation/mstring.h"
#include "foundation/text_convert.h"
#include "ui/views/dialog_base.h"
#include "ui/scenes/scene_base.h"

namespace {

constexpr int kMessageDialogScene = 3170;
constexpr long kMessagePatternString = 10029;
constexpr unsigned short kPatternUnits = 255;
constexpr unsigned short kReasonUnits = 127;
// The message as 8-bit text: at most 127 bytes and the terminator.
constexpr unsigned kMessageBytes = 128;

// The planning result waiting for the frame thread. The code and its context are written before
// the flag is raised, and read after it is taken down.
std::atomic<int> s_pendingCode{0};
std::atomic<uint32_t> s_pendingContext{0};
std::atomic<bool> s_resultPending{false};

// The language string of the reason of code; 0 for none (empty reason).
long ReasonString(int code, const SRouteFailedParam& node) {
    switch (code) {
        case -6:
            return 10028;
        case -5:
            return 10025;
        case -4:
            return node.kind ? 10027 : 10026;
        case -3:
            return 10026;
        case -2:
            return 10024;
        case -1:
        case 2:
            return 10023;
        default:
            return 0;
    }
}

// 8-bit form of a text into out (kMessageBytes bytes); empty for null.
void ToNarrow(const unsigned short* text, char* out) {
    out[0] = 0;
    if (const char* narrow = Ext_Multibyte(text)) {
        std::strncpy(out, narrow, kMessageBytes - 1);
        out[kMessageBytes - 1] = 0;
    }
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Appends n bytes of text to out (holding used bytes) as far as whole UTF-8 characters fit before
// the last byte.
void AppendBounded(char* out, unsigned& used, const char* text, size_t n) {
    if (used + n > kMessageBytes - 1) {
        n = kMessageBytes - 1 - used;
        while (n > 0 && IsContinuationByte(text[n])) {
            --n;
        }
    }
    std::memcpy(out + used, text, n);
    used += static_cast<unsigned>(n);
    out[used] = 0;
}

// The pattern with its first "%s" replaced by name and its second by reason; every other byte of
// the pattern stands as it is (the pattern comes from a data file and is never used as a format).
// Cut at 127 bytes, between characters.
void ComposeMessage(const char* pattern, const char* name, const char* reason, char* out) {
    const char* arguments[2] = {name, reason};
    unsigned used = 0;
    out[0] = 0;
    const char* p = pattern;
    for (const char* argument : arguments) {
        const char* mark = std::strstr(p, "%s");
        if (!mark) {
            break;
        }
        AppendBounded(out, used, p, static_cast<size_t>(mark - p));
        AppendBounded(out, used, argument, std::strlen(argument));
        p = mark + 2;
    }
    AppendBounded(out, used, p, std::strlen(p));
}

void ShowMessageDialog(const unsigned short* message) {
    CSceneBase* scene =
        g_obSceneFunctionApp.OpenParamScene(static_cast<_ESceneID>(kMessageDialogScene),
                                            const_cast<unsigned short*>(message), nullptr, 1, SCENE_ROOT);
    if (!scene) {
        return;
    }
    scene->SetTopMost(1);
    scene->SetVisible(1);
    scene->SetModal(1);
    if (auto* dialog = dynamic_cast<CDialogBase*>(scene)) {
        dialog->StartDialog(nullptr, DIALOG_CLOSE_DESTROY);
    }
}

}  // namespace

void RecordRouteResult(int code, uint32_t context) {
    s_pendingCode.store(code, std::memory_order_relaxed);
    s_pendingContext.store(context, std::memory_order_relaxed);
    s_resultPending.store(true, std::memory_order_release);
}

int CDataFunctionApp::DispatchRouteResult() {
    if (!s_resultPending.exchange(false, std::memory_order_acquire)) {
        return 0;
    }
    const int code = s_pendingCode.load(std::memory_order_relaxed);
    const uint32_t context = s_pendingContext.load(std::memory_order_relaxed);
    RouteFailedHandler(code, context ? &g_paramRouteFailedHandler : nullptr);
    return 1;
}

void RouteFailedHandler(int code, void* param) {
    if (code == 1 || !param || !g_pCoreData) {
        return;
    }
    const auto& node = *static_cast<const SRouteFailedParam*>(param);
    ClearRouteWithFile(g_pCoreData->m_RouteCtrl);

    unsigned short pattern[kPatternUnits + 1] = {};
    unsigned short reason[kReasonUnits + 1] = {};
    LoadString(kMessagePatternString, pattern, kPatternUnits);
    if (const long reasonString = ReasonString(code, node)) {
        LoadString(reasonString, reason, kReasonUnits);
    }
    unsigned short name[SRouteFailedParam::kNameUnits];
    std::memcpy(name, node.name, sizeof(name));
    name[SRouteFailedParam::kNameUnits - 1] = 0;

    // Each conversion is copied at once: the converter's buffers are reused.
    char narrowPattern[kMessageBytes];
    char narrowName[kMessageBytes];
    char narrowReason[kMessageBytes];
    ToNarrow(pattern, narrowPattern);
    ToNarrow(name, narrowName);
    ToNarrow(reason, narrowReason);
    char composed[kMessageBytes];
    ComposeMessage(narrowPattern, narrowName, narrowReason, composed);

    // The dialog keeps reading the message: it lives here until the next report.
    static unsigned short s_message[kMessageBytes];
    std::memset(s_message, 0, sizeof(s_message));
    if (const unsigned short* wide = Ext_Text(composed)) {
        MStrNCpy(s_message, wide, kMessageBytes - 1);
    }
    ShowMessageDialog(s_message);
}
