/*
 * Searches the travel book by scenery name with a keyword typed in the host's text input.
 * InitFindParam either opens that input through ShowInput or searches at once; when the input
 * ends, EndCallback stores the text and calls initList. The keyword is static and so outlives the
 * screen, while the host writes into a buffer of the instance.
 */
#include "screens/travel/travel_book_keyword_screen.h"

#include "app/core/load_string.h"
#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "foundation/mstring.h"
#include "screens/screen_job_calls.h"
#include "screens/screen_registration.h"

unsigned short CUIFindTravelBookKeyword::m_wsKeyword[kTextUnits] = {};

namespace {

[[maybe_unused]] const bool g_registered =
    RegisterScreenClass<CUIFindTravelBookKeyword>({SCENE_TRAVEL_BOOK_KEYWORD});

// The parameter is a number carried in a pointer and is never dereferenced. A screen of another
// class, or null, is ignored.
void InitKeywordFind(CSceneBase* screen, void* param) {
    if (auto* keyword = dynamic_cast<CUIFindTravelBookKeyword*>(screen)) {
        keyword->InitFindParam(reinterpret_cast<intptr_t>(param));
    }
}
[[maybe_unused]] const bool g_jobCall = (ScreenJobCallSlots().initTravelBookKeywordFind = &InitKeywordFind, true);

// The prompt: at most 63 units.
constexpr int kPromptUnits = 64;

}  // namespace

// The base receives only the buffer's address here. Members are initialised after the bases, so
// the array is zeroed once that constructor has finished.
CUIFindTravelBookKeyword::CUIFindTravelBookKeyword(CSceneBase* parent, int sceneID, int link)
    : CUIFindTravelBookBase(parent, sceneID, link), CImePrcsOwner(m_wszHostInput, kTextUnits) {}

void CUIFindTravelBookKeyword::InitFindParam(intptr_t parameter) {
    if (parameter == kInteractive) {
        ShowInput();
    } else {
        initList();
    }
}

// Rendering stays off while the input is open, and EndCallback turns it on again. The last keyword
// is preset in both places so that the user can edit it.
void CUIFindTravelBookKeyword::ShowInput() {
    EnableRender(0, 0);
    CImeInput::SetResult(m_wsKeyword, 1);
    CImeInput::m_nMaxLength = kMaxCharacters;
    CImePrcsOwner::SetResult(m_wsKeyword);
    unsigned short prompt[kPromptUnits] = {};
    LoadString(kPromptString, prompt, kPromptUnits - 1);
    g_obFindFunctionApp.SwitchEditText(prompt, static_cast<CImePrcsOwner*>(this));
}

void CUIFindTravelBookKeyword::EndCallback(int code) {
    EnableRender(1, 0);
    if (code != 0) {
        g_obSystemFunctionApp.GoBackJob();
        return;
    }
    // The copy must come before initList, which reads m_wsKeyword. A cancelled input returns
    // earlier and so keeps the previous keyword.
    SafeCopyWSZ(m_wsKeyword, kTextUnits, m_wszHostInput);
    initList();
}

void CUIFindTravelBookKeyword::initList() {
    CTravelBook* book = GetTravelBook();
    if (!book) {
        return;
    }
    ShowNamedResults(book->FindBySceneryName(m_wsKeyword));
}

// Back does not reach the base here. It reopens the input, and ending that with a non-zero code
// goes back a job.
int CUIFindTravelBookKeyword::DoMouseLUpFunction(CUIBase* object) {
    if (object && object->GetID() == kBackButtonID) {
        ShowInput();
        return 0;
    }
    return CUIFindTravelBookBase::DoMouseLUpFunction(object);
}

int CUIFindTravelBookKeyword::DoMouseLDownFunction(CUIBase* object) {
    if (object && object->GetID() == kChooseButtonID) {
        ShowInput();
        return 0;
    }
    return CUIFindTravelBookBase::DoMouseLDownFunction(object);
}
