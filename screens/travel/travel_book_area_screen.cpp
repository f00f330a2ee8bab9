/*
 * Searches the travel book by area: the parameter 100 puts the chooser over the screen,
 * SearchChoice turns its answer into a name and a kind, and initList runs the find from these two.
 * Both are static, so they outlast the screen object and a later screen can search again without a
 * new choice. The job code reaches InitFindParam through a slot filled during static
 * initialisation.
 */
#include "screens/travel/travel_book_area_screen.h"

#include "app/core/wendax_core_data.h"
#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "foundation/mstring.h"
#include "screens/screen_dialogs.h"
#include "screens/screen_job_calls.h"
#include "screens/screen_registration.h"
#include "screens/travel/travel_area_choice.h"

unsigned short CUIFindTravelBookArea::m_wsName[kNameUnits] = {};
int CUIFindTravelBookArea::m_bIsProvSelected = 1;

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIFindTravelBookArea>({SCENE_TRAVEL_BOOK_AREA});

void InitAreaFind(CSceneBase* screen, void* param) {
    if (auto* area = dynamic_cast<CUIFindTravelBookArea*>(screen)) {
        area->InitFindParam(reinterpret_cast<intptr_t>(param));
    }
}
[[maybe_unused]] const bool g_jobCall = (ScreenJobCallSlots().initTravelBookAreaFind = &InitAreaFind, true);

}  // namespace

void CUIFindTravelBookArea::ResetStatics() {
    m_wsName[0] = 0;
    m_bIsProvSelected = 1;
}

void CUIFindTravelBookArea::InitFindParam(intptr_t parameter) {
    if (parameter != kInteractive) {
        initList();
        return;
    }
    OpenScreenDialog(*this, *this, kAreaChooserScene, static_cast<CUIFindTravelBookBase*>(this),
                     reinterpret_cast<void*>(kAreaChooserReducedForm));
}

void CUIFindTravelBookArea::initList() {
    CTravelBook* book = GetTravelBook();
    if (!book) {
        return;
    }
    // The title name has to be set before ShowNamedResults, which builds the title from it.
    SafeCopyWSZ(m_wszTitleName, kTitleUnits, m_wsName);
    ShowNamedResults(m_bIsProvSelected ? book->FindByProvName(m_wsName) : book->FindByCityName(m_wsName));
}

int CUIFindTravelBookArea::DoMouseLUpFunction(CUIBase* object) {
    if (object && object->GetID() == kBackButtonID) {
        InitFindParam(kInteractive);
        return 0;
    }
    return CUIFindTravelBookBase::DoMouseLUpFunction(object);
}

int CUIFindTravelBookArea::DialogEndCallback(CSceneBase* dialog, unsigned int result) {
    CUIFindTravelBookBase::DialogEndCallback(dialog, result);
    // The no-result message box ends here too. Its scene differs, so closing it neither searches
    // again nor goes back a job.
    if (!dialog || dialog->GetSceneID() != kAreaChooserScene) {
        return 0;
    }
    if (result != 1) {
        g_obSystemFunctionApp.GoBackJob();
        return 0;
    }
    if (const auto* answer = dynamic_cast<const IAreaChooserAnswer*>(dialog)) {
        SearchChoice(AreaChoiceOf(*answer));
    } else {
        initList();  // a chooser that gives no answer: the name kept
    }
    return 0;
}

void CUIFindTravelBookArea::SearchChoice(const STravelAreaChoice& choice) {
    const unsigned short* city = nullptr;
    // The default index of -1 leaves the city null, and a city choice then empties the name
    // instead of keeping the old one.
    if (g_pCoreData && choice.cityIndex >= 0) {
        city = g_pCoreData->m_MapEngine.GetCityName(static_cast<uint32_t>(choice.cityIndex));
    }
    ApplyAreaChoice(choice, city, m_wsName, kNameUnits, &m_bIsProvSelected);
    initList();
}
