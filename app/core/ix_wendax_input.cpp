// The host's text input box and the external commands.
#include "app/core/ime_prcs_owner.h"
#include "app/core/ix_wendax.h"
#include "app/core/wendax_core_data.h"
#include "foundation/mstring.h"
#include "host/host_bridge.h"

CImePrcsOwner* g_pparnEditInput = nullptr;
unsigned short g_wszTemp[32] = {};

namespace {

constexpr int kCommandTextUnits = 63;
constexpr int kTempUnits = 32;
// The host's answer when the user cancelled the input box.
const char16_t kCancelled[] = u"**1**";

bool IsCancel(const unsigned short* text) {
    return MStrCmp(text, reinterpret_cast<const unsigned short*>(kCancelled)) == 0;
}

}  // namespace

CImePrcsOwner::~CImePrcsOwner() {
    if (g_pparnEditInput == this) {
        g_pparnEditInput = nullptr;
    }
}

void CIxWendax::ShowInput(void* receiver) {
    g_pparnEditInput = static_cast<CImePrcsOwner*>(receiver);
    if (g_pparnEditInput) {
        Ext_ShowInput(g_pparnEditInput->GetBuffer(), g_pparnEditInput->GetCapacity());
    }
}

void CIxWendax::EditInput(const unsigned short* title, void* receiver) {
    g_pparnEditInput = static_cast<CImePrcsOwner*>(receiver);
    if (g_pparnEditInput) {
        Ext_EditText(title, g_pparnEditInput->GetBuffer(), g_pparnEditInput->GetCapacity());
    } else {
        Ext_EditText(title, g_wszTemp, kTempUnits);
    }
}

int CIxWendax::EndEditInput(const unsigned short* text) {
    if (!g_pparnEditInput) {
        return 0;
    }
    if (text && IsCancel(text)) {
        g_pparnEditInput->EndCallback(-1);
        return 1;
    }
    g_pparnEditInput->SetResult(text);
    g_pparnEditInput->EndCallback(0);
    return 1;
}

void CIxWendax::DiscardInput(void* /*receiver*/) {
    Ext_HideInput();
}

void CIxWendax::commandX(int id, const unsigned short* text, int x, int y) {
    if (g_pCoreData) {
        g_pCoreData->SaveCommandData(id, text, tagPOINT{x, y});
    }
}

void CIxWendax::SavecommandX(int id, const unsigned short* text) {
    m_wszCommand[0] = 0;
    if (text) {
        MStrNCpy(m_wszCommand, text, kCommandTextUnits);
    }
    m_nCommandId = id;
}
