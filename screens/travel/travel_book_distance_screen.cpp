/*
 * Searches the travel book by distance from a reference point that the job code sets through a
 * slot. The chooser hands back a label pointer, ClassBounds turns it into a range in metres, and
 * initList runs the find and fills the list. InitParam has to come before a search, since it makes
 * both the labels and the book.
 */
#include "screens/travel/travel_book_distance_screen.h"

#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "screens/screen_dialogs.h"
#include "screens/screen_job_calls.h"
#include "screens/screen_registration.h"
#include "screens/travel/travel_distance_dialog.h"
#include "screens/travel/travel_item_list_box.h"

tagPOINT CUIFindTravelBookDistance::m_ptReferenceGis{0, 0};
const unsigned short* g_strDistance[CUIFindTravelBookDistance::kClassCount] = {};

namespace {

[[maybe_unused]] const bool g_registered =
    RegisterScreenClass<CUIFindTravelBookDistance>({SCENE_TRAVEL_BOOK_DISTANCE});

void InitDistanceFind(CSceneBase* screen, void* param) {
    if (auto* distance = dynamic_cast<CUIFindTravelBookDistance*>(screen)) {
        distance->InitFindParam(reinterpret_cast<intptr_t>(param));
    }
}
// The point is static and the screen argument unused, so it can be set before a screen exists and
// stays for later ones.
void SetReferencePoint(CSceneBase*, tagPOINT gis) {
    CUIFindTravelBookDistance::m_ptReferenceGis = gis;
}
[[maybe_unused]] const bool g_jobCall = (ScreenJobCallSlots().initTravelBookDistanceFind = &InitDistanceFind,
                                         ScreenJobCallSlots().setTravelBookReferencePoint = &SetReferencePoint, true);

struct SDistanceClass {
    const char16_t* label;
    int32_t from;
    int32_t to;
};
constexpr SDistanceClass kClasses[CUIFindTravelBookDistance::kClassCount] = {
    {u"0km~20km", 0, 20000},
    {u"20km~50km", 20000, 50000},
    {u"50km~100km", 50000, 100000},
    {u"100km~200km", 100000, 200000},
};
unsigned short g_labels[CUIFindTravelBookDistance::kClassCount][CUIFindTravelBookDistance::kLabelUnits];

}  // namespace

void CUIFindTravelBookDistance::InitParam(void* param1, void* param2) {
    CUIFindTravelBookBase::InitParam(param1, param2);
    for (int i = 0; i < kClassCount; ++i) {
        int unit = 0;
        // The copy stops one unit early so that the terminator fits. The global table then holds
        // the addresses of these copies, by which ClassBounds knows a class.
        for (; kClasses[i].label[unit] && unit < kLabelUnits - 1; ++unit) {
            g_labels[i][unit] = kClasses[i].label[unit];
        }
        g_labels[i][unit] = 0;
        g_strDistance[i] = g_labels[i];
    }
}

// Compares addresses, not text: the pointer in g_strDistance[2] gives 50000 to 100000, while a
// copy of the same label elsewhere falls back to the first class, 0 to 20000.
void CUIFindTravelBookDistance::ClassBounds(const unsigned short* label, int32_t* from, int32_t* to) {
    *from = kClasses[0].from;
    *to = kClasses[0].to;
    for (int i = 0; i < kClassCount; ++i) {
        // Before InitParam the table holds nulls, which a null label would match without the first
        // test.
        if (label && label == g_strDistance[i]) {
            *from = kClasses[i].from;
            *to = kClasses[i].to;
        }
    }
}

void CUIFindTravelBookDistance::InitFindParam(intptr_t parameter) {
    if (parameter == kInteractive) {
        OpenChooser();
    } else {
        initList();
    }
}

void CUIFindTravelBookDistance::OpenChooser() {
    // The chooser covers the list only partly: the screen keeps rendering under it.
    if (OpenScreenDialog(*this, *this, kDistanceChooserScene, nullptr)) {
        EnableRender(1, 0);
    }
}

void CUIFindTravelBookDistance::initList() {
    CTravelBook* book = GetTravelBook();
    if (!book) {
        return;
    }
    int32_t from = 0;
    int32_t to = 0;
    ClassBounds(m_pChosenClass, &from, &to);
    TakeResults(book->FindByDistance(m_ptReferenceGis, from, to, m_Distances));
    // A null result counts as zero, so a search without results also clears the count of the one
    // before.
    SetItemCount(GetResultCount(), kListItemID);
    if (CNUIResultTravelItemListBox* list = TravelList()) {
        list->GotoPos(0);
        // The list gets the same point as the find, not the car's position that the named searches
        // use.
        list->SetReferencePoint(m_ptReferenceGis);
    }
    UpdateCtrlStatus();
    if (GetResultCount() == 0) {
        ShowNoResult();
    }
}

int CUIFindTravelBookDistance::DoMouseLUpFunction(CUIBase* object) {
    if (object && object->GetID() == kBackButtonID) {
        InitFindParam(kInteractive);
        return 0;
    }
    return CUIFindTravelBookBase::DoMouseLUpFunction(object);
}

int CUIFindTravelBookDistance::DoMouseLDownFunction(CUIBase* object) {
    if (object && object->GetID() == kChooseButtonID) {
        OpenChooser();
        return 0;
    }
    return CUIFindTravelBookBase::DoMouseLDownFunction(object);
}

int CUIFindTravelBookDistance::DialogEndCallback(CSceneBase* dialog, unsigned int result) {
    CUIFindTravelBookBase::DialogEndCallback(dialog, result);
    // The no-result message box also reports here. It is no chooser, so closing it leaves the
    // empty list in place and does not go back a job.
    auto* chooser = dynamic_cast<CUIFindByDistance*>(dialog);
    if (!chooser) {
        return 0;
    }
    if (result != 1) {
        g_obSystemFunctionApp.GoBackJob();
        return 0;
    }
    m_pChosenClass = chooser->GetData();
    initList();
    return 0;
}
