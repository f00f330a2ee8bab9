/*
 * Shows one stored travel-book entry as wrapped, paged lines and passes its point on to routing,
 * nearby search, favourites and the map. SetInfo copies the entry into a single static object,
 * which every other step reads, so it has to be filled before InitRes runs. InitRes loads the
 * groups and then calls InitInfo, which depends on the control pointers that CreateCallBack has
 * stored. InitInfo builds the lines and the page state; Render draws the current page from them,
 * and the page buttons only move that state.
 */
#include "screens/travel/travel_book_info.h"

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "app/stores/travel_book_item.h"
#include "drawing/batch_draw.h"
#include "foundation/mstring.h"
#include "screens/screen_registration.h"
#include "ui/controls/ui_text.h"
#include "ui/screenkit/my_poi_info.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUITravelBookInfo>({SCENE_TRAVEL_BOOK_INFO});

// The name of a favourite place made from an entry without a name.
const unsigned short kNewPlaceName[] = {'N', 'e', 'w', 'M', 'y', 'P', 'O', 'I', 0};
// The text the line pitch is measured with when the entry has no description.
const unsigned short kPitchSample[] = {0x56FD, 0};

// A null text leaves the field as it was, which in a zeroed record means empty.
void CopyField(unsigned short* field, int units, const unsigned short* text) {
    if (text) {
        SafeCopyWSZ(field, units, text);
    }
}

bool NonEmpty(const unsigned short* text) {
    return text && text[0];
}

}  // namespace

// One entry is shared by all instances of the screen. It is built on the first call and outlives
// the screen, so references and pointers to it stay valid after ReleaseRes.
STravelBookItem& CUITravelBookInfo::GetTravelBookData() {
    static STravelBookItem entry;
    return entry;
}

// The entry is copied, so the caller may drop its own afterwards. With null the previously stored
// entry stays and would be shown again.
void CUITravelBookInfo::SetInfo(const STravelBookItem* entry) {
    if (entry) {
        GetTravelBookData() = *entry;
    }
}

int CUITravelBookInfo::InitRes() {
    CSceneBase::InitRes();
    CGFile* share = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1);
    CGFile* book = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_TRAVEL_BOOK, 1);
    LoadUIResource(share, kFrameGroupID, 1, 1, nullptr, 0);
    LoadUIResource(share, kBodyGroupID, 0, 1, nullptr, 0);
    LoadUIResource(book, kDetailGroupID, 0, 1, nullptr, 0);
    LoadUIResource(book, kActionGroupID, 0, 1, nullptr, 0);
    LoadUIResource(share, kBackGroupID, 0, 1, nullptr, 0);
    // This comes last because it measures with the description control and sets the title and page
    // buttons, all of which are null until their groups are loaded.
    InitInfo();
    return 1;
}

// The pointers refer to controls owned by the view. Clearing them makes the null checks in Render,
// InitInfo and UpdatePageButtons skip the released controls.
void CUITravelBookInfo::ReleaseRes() {
    CUIView::ReleaseRes();
    m_pTitle = nullptr;
    m_pDescription = nullptr;
    m_pPageUp = nullptr;
    m_pPageDown = nullptr;
}

int CUITravelBookInfo::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    switch (object->GetID()) {
        case kTitleID:
            // The cast gives null when the object with this ID is not a text control, and the
            // users of the pointer check for that.
            m_pTitle = dynamic_cast<CUIText*>(object);
            break;
        case kDescriptionID:
            m_pDescription = dynamic_cast<CUIText*>(object);
            if (m_pDescription) {
                m_pDescription->Font().SetAlign(static_cast<EUIFontAlign>(0));
                m_pDescription->Font().SetWrap(1);
            }
            break;
        case kPageUpID:
            m_pPageUp = object;
            break;
        case kPageDownID:
            m_pPageDown = object;
            break;
        default:
            break;
    }
    return 0;
}

void CUITravelBookInfo::AddDescription(int width, const unsigned short* text, int length) {
    for (std::u16string& line : SplitTravelBookText(width, text, length)) {
        m_Lines.push_back(std::move(line));
    }
}

// The value goes directly behind the label and is cut to the room left. With a label of 4 units,
// 60 units remain for the value and its terminator. A null value still gives a line with the label
// alone.
void CUITravelBookInfo::AddLabelLine(long label, const unsigned short* value) {
    unsigned short line[kLabelLineUnits] = {};
    LoadString(label, line, kLabelLineUnits - 1);
    if (value) {
        const int used = MStrLen(line);
        SafeCopyWSZ(line + used, kLabelLineUnits - used, value);
    }
    AddDescription(kLineWidth, line, MStrLen(line));
}

// Rebuilds everything from the stored entry, so it can be called again after SetInfo. The order
// matters: label lines first, then the description, then the line count, and the page buttons last
// because they depend on that count.
void CUITravelBookInfo::InitInfo() {
    m_Lines.clear();
    const STravelBookItem& entry = GetTravelBookData();
    if (m_pTitle) {
        m_pTitle->SetText(entry.GetSceneryName());
    }
    AddLabelLine(kNameLabel, entry.GetSceneryName());
    AddLabelLine(kAddressLabel, entry.GetAddressName());
    AddLabelLine(kTelephoneLabel, entry.GetTelephone());
    // Without a description area the pitch stays 1 and perPage stays 0, so no page holds any lines
    // and both page buttons are disabled.
    m_nLinePitch = 1;
    m_Pages = STravelBookPages{};
    unsigned short* description = nullptr;
    entry.GetDescriptionString(&description);
    const int length = description ? MStrLen(description) : 0;
    // The lines are measured from the description area's font, with or without a description,
    // so that the name, address and telephone lines show for every entry.
    if (m_pDescription) {
        const tagSIZE size = m_pDescription->Font().MeasureText(length > 0 ? description : kPitchSample,
                                                                length > 0 ? length : 1);
        m_nDescWidth = size.cx;
        m_nDescHeight = size.cy;
        // The pitch is the measured height plus a gap of 10. A measured height of 30 gives 40, and
        // an area 210 high then holds 210 / 40 = 5 lines; the rest is left blank, so no line is
        // cut at the bottom.
        m_nLinePitch = size.cy + 10;
        const int left = m_pDescription->GetX();
        const int top = m_pDescription->GetY();
        m_rcFirstLine = {left, top, left + m_pDescription->GetWidth(), top + m_nLinePitch};
        m_Pages.perPage = m_pDescription->GetHeight() / m_nLinePitch;
    }
    if (length > 0) {
        AddDescription(kLineWidth, description, length);
    }
    // The entry hands over a new array that this method must free. The lines hold their own
    // copies, so it can go now; deleting null does nothing.
    delete[] description;
    m_Pages.lines = static_cast<int>(m_Lines.size());
    UpdatePageButtons();
}

void CUITravelBookInfo::UpdatePageButtons() {
    if (m_pPageUp) {
        m_pPageUp->SetEnabled(m_Pages.CanPageUp() ? 1 : 0, 0);
    }
    if (m_pPageDown) {
        m_pPageDown->SetEnabled(m_Pages.CanPageDown() ? 1 : 0, 0);
    }
}

// The page state itself refuses to go below page 0, so a call on the first page changes nothing.
void CUITravelBookInfo::PageUp() {
    m_Pages.PageUp();
    UpdatePageButtons();
}

void CUITravelBookInfo::PageDown() {
    m_Pages.PageDown();
    UpdatePageButtons();
}

// The view draws its controls first and the lines go over them. The batch is ended only if it was
// begun, so the early return must stay ahead of the drawing.
int CUITravelBookInfo::Render() {
    CUIView::Render();
    M_DIB* back = GetBackBuffer();
    if (!back || !MBeginBatchDraw(back)) {
        return 0;
    }
    if (m_pDescription) {
        tagRECT line = m_rcFirstLine;
        // The range covers the current page only and stops at the last line, which keeps the index
        // inside m_Lines on a partly filled last page. The rectangle starts again at the top of
        // the area for each page.
        for (int i = m_Pages.First(); i < m_Pages.End(); ++i) {
            std::u16string text = m_Lines[static_cast<size_t>(i)];
            m_pDescription->Font().DrawString(line, reinterpret_cast<const unsigned short*>(text.c_str()), 0, 1,
                                              static_cast<EUIFontCut>(0));
            line.top += m_nLinePitch;
            line.bottom += m_nLinePitch;
        }
    }
    MEndBatchDraw();
    return 0;
}

// The point is written in either case; the result tells whether to use it. Only 0, 0 counts as
// having no position, so an entry with just one coordinate at zero is still located.
bool CUITravelBookInfo::EntryPoint(tagPOINT* point) const {
    const STravelBookItem& entry = GetTravelBookData();
    *point = {entry.x, entry.y};
    return entry.x != 0 || entry.y != 0;
}

// The record starts zeroed, so fields that are not copied stay empty. An entry without a name gets
// the default name and the point only, without its address or telephone.
void CUITravelBookInfo::AddFavourite() {
    const STravelBookItem& entry = GetTravelBookData();
    tagMYPOI_INFOQ3 record{};
    record.point = {entry.x, entry.y};
    if (NonEmpty(entry.GetSceneryName())) {
        CopyField(record.name, 64, entry.GetSceneryName());
        CopyField(record.address, 64, entry.GetAddressName());
        CopyField(record.telephone, 16, entry.GetTelephone());
    } else {
        CopyField(record.name, 64, kNewPlaceName);
    }
    g_obDataFunctionApp.MyPOI_AddNew(&record);
}

// The actions that need a point do nothing for an entry without one. Showing on the map, paging
// and going back work for every entry.
int CUITravelBookInfo::DoMouseLUpFunction(CUIBase* object) {
    if (!object) {
        return 0;
    }
    const unsigned short id = object->GetID();
    tagPOINT point{};
    const bool located = EntryPoint(&point);
    const STravelBookItem& entry = GetTravelBookData();
    if (id == kNavigateID && located) {
        // The old targets are removed before the new destination is added, so the route leads to
        // this entry alone. Setting the start below leaves the targets in place.
        g_obDataFunctionApp.Route_DeleteTargetNodes();
        g_obDataFunctionApp.Route_AddRouteNode(1, point, entry.GetSceneryName(), 1, -1);
        g_obNaviFunctionApp.StartNavigation(0);
    } else if (id == kStartID && located) {
        g_obDataFunctionApp.Route_AddRouteNode(0, point, entry.GetSceneryName(), 1, -1);
        g_obNaviFunctionApp.StartNavigation(0);
    } else if (id == kNearbyID && located) {
        g_obFindFunctionApp.JSFindQ9_Nearby(point);
    } else if (id == kFavouriteID && located) {
        AddFavourite();
    } else if (id == kMapID) {
        g_obFindFunctionApp.JSBrowserQ9_TravelBookResult(&entry);
    } else if (id == kPageUpID) {
        PageUp();
    } else if (id == kPageDownID) {
        PageDown();
    } else if (id == kBackID) {
        g_obSystemFunctionApp.GoBackJob();
    }
    return 0;
}

int CUITravelBookInfo::DialogEndCallback(CSceneBase*, unsigned int) {
    EnableRender(1, 0);
    return 0;
}
