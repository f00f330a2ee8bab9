// Browse actions: one place written into a browse target file, then the job whose screens show or
// edit it.
#include <cstring>

#include "app/search/find_function_app.h"
#include "app/search/find_searches.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "app/stores/travel_book_item.h"
#include "app/core/wendax_core_data.h"
#include "foundation/mstring.h"

// Consulted by the find-result, nearby and stored-favourite actions; the map, travel book and
// new-favourite actions ignore it, and none of them resets it.
uint32_t g_bAddNewRoutingPoint = 0;

namespace {

constexpr uint32_t kPathUnits = CWendaxCoreData::kPathUnits;

constexpr uint32_t kJobBrowseFindResult = 0x09020000;
constexpr uint32_t kJobBrowseNearby = 0x090B0000;
constexpr uint32_t kJobBrowseMyPOI = 0x09040000;
constexpr uint32_t kJobEditMyPOI = 0x40050000;
constexpr uint32_t kJobBrowseMap = 0x09010000;
constexpr uint32_t kJobNewRoutePoint = 0x090C0000;

void ChangeJob(uint32_t job) {
    g_obSystemFunctionApp.ChangeJob(job, -1, nullptr);
}

// The browse target file of type opened afresh, ready for its header.
class CBrowseTarget : public CIQ9FindBroswerJug {
public:
    // When no path can be built the file stays unopened and the caller is not told; Place still
    // fills the header in memory.
    explicit CBrowseTarget(EFQ9ResultType type) {
        unsigned short path[kPathUnits];
        if (g_obFindFunctionApp.GetPath_FindResult(type, path, kPathUnits)) {
            Open(path);
            CleanUp(1);
        }
    }
    // Fills m_Head only and writes nothing to the file. The position goes in twice, inside info
    // and as the header's own x and y, so both must come from the same point.
    void Place(tagPOINT point, const unsigned short* nameText, const unsigned short* address = nullptr,
               const unsigned short* telephone = nullptr) {
        m_Head.info.SetInfo(point, nameText, address, telephone);
        m_Head.x = point.x;
        m_Head.y = point.y;
        m_Head.reserved = 0;
    }
};

// The favourite-place edit file (18) with place at index.
int WriteMyPOIEdit(int index, const tagMYPOI_INFOQ3& place) {
    unsigned short path[kPathUnits];
    if (!g_obFindFunctionApp.GetPath_FindResult(FQ9_BROWSE_MYPOI, path, kPathUnits)) {
        return 0;
    }
    CIQ9FindBrswMyPOIJug file;
    file.Open(path);
    file.CleanUp(1);
    file.m_Head.poi.point = place.point;
    // The limits are one unit below the source fields of 64, 16 and 64 units, so a stored name
    // that fills all 64 units loses its last one here.
    MStrNCpy(file.m_Head.poi.name, place.name, 63);
    MStrNCpy(file.m_Head.poi.telephone, place.telephone, 15);
    MStrNCpy(file.m_Head.poi.address, place.address, 63);
    file.m_Head.reserved = 0;
    // The store index of an existing place, or -1 when JSBrowserQ9_MyPOINew passes a place that
    // has none yet.
    file.m_Head.index = index;
    return file.WriteHeader();
}

// Shared path of the find-result and nearby actions. A null object returns 0 before any file or
// job is touched; after that the result is 1 and the job changes even if the header could not be
// written.
int BrowseObject(EFQ9ResultType type, const SGisObject* object, uint32_t job) {
    if (!object) {
        return 0;
    }
    const SGisObject place = TerminatedCopy(*object);
    {
        // The inner block ends the life of target before the job changes, so the new job's screens
        // find the header written and this file object gone.
        CBrowseTarget target(type);
        target.Place({place.x, place.y}, place.name);
        target.WriteHeader();
    }
    ChangeJob(job);
    return 1;
}

// A text of a fixed field as a terminated copy (fields read from a store may fill their field).
template <size_t N>
void Terminated(const unsigned short (&field)[N], unsigned short (&out)[N + 1]) {
    // N comes from the field itself and out has one unit more: a 64-unit name needs a 65-unit
    // buffer, and a field without a terminator keeps all its units.
    MStrNCpy(out, field, N);
}

}  // namespace

int JSBrowser_AddNewRoutePoint(const SGisObject* object) {
    if (!object) {
        return 0;
    }
    const SGisObject place = TerminatedCopy(*object);
    ChangeJob(kJobNewRoutePoint);
    CBrowseTarget target(FQ9_BROWSE_ROUTE_POINT);
    target.Place({place.x, place.y}, place.name);
    return 1;
}

int CFindFunctionApp::JSBrowserQ9_FindResult(const SGisObject* object) {
    // The flag is tested before the object, but a null object returns 0 on either branch.
    if (g_bAddNewRoutingPoint) {
        return JSBrowser_AddNewRoutePoint(object);
    }
    return BrowseObject(FQ9_BROWSE_FIND, object, kJobBrowseFindResult);
}

int CFindFunctionApp::JSBrowserQ9_FindNearby(const SGisObject* object) {
    if (g_bAddNewRoutingPoint) {
        return JSBrowser_AddNewRoutePoint(object);
    }
    return BrowseObject(FQ9_BROWSE_NEARBY, object, kJobBrowseNearby);
}

int CFindFunctionApp::JSBrowserQ9_MyPOI(int index, const tagMYPOI_INFO_Q3* entry, int detail) {
    tagMYPOI_INFOQ3 stored;
    // entry only identifies the favourite; the data used below is what GetItem puts into stored,
    // so a failed read must stop here, before stored is used.
    if (!g_pCoreData || !entry || !g_pCoreData->m_MyPOICtrl.GetItem(entry, &stored)) {
        return 0;
    }
    const tagMYPOI_INFOQ3* place = &stored;
    unsigned short name[65];
    unsigned short telephone[17];
    unsigned short address[65];
    Terminated(place->name, name);
    Terminated(place->telephone, telephone);
    Terminated(place->address, address);
    // Adding a route point takes precedence over detail: while the flag is set, neither the edit
    // nor the browse job is started from here.
    if (g_bAddNewRoutingPoint) {
        SGisObject object;
        // Only position and name are filled in below, so the zero fill gives the remaining fields
        // a defined value and keeps the name terminated.
        std::memset(&object, 0, sizeof(object));
        object.x = place->point.x;
        object.y = place->point.y;
        MStrNCpy(object.name, name, SGisObject::kNameUnits - 1);
        return JSBrowser_AddNewRoutePoint(&object);
    }
    if (detail) {
        // The edit file gets the stored record itself, not the terminated copies, because
        // WriteMyPOIEdit applies its own length limits.
        WriteMyPOIEdit(index, *place);
        ChangeJob(kJobEditMyPOI);
        return 1;
    }
    {
        CBrowseTarget target(FQ9_BROWSE_MYPOI);
        target.Place(place->point, name, address, telephone);
        // Place does not set the index, so it has to be stored between Place and WriteHeader to
        // reach the file.
        target.m_Head.myPoiIndex = index;
        target.WriteHeader();
    }
    ChangeJob(kJobBrowseMyPOI);
    return 1;
}

int CFindFunctionApp::JSBrowserQ9_MyPOINew(const tagMYPOI_INFOQ3* place) {
    if (!place) {
        return 0;
    }
    WriteMyPOIEdit(-1, *place);
    ChangeJob(kJobEditMyPOI);
    return 1;
}

int CFindFunctionApp::JSBrowserQ9_Map() {
    // Without core data the view is centred on 0, 0 and the job still changes.
    const tagPOINT centre = g_pCoreData ? g_pCoreData->m_SystemConfig.GetGisPoint() : tagPOINT{0, 0};
    {
        CBrowseTarget target(FQ9_BROWSE_MAP);
        target.Place(centre, nullptr);
        target.WriteHeader();
    }
    ChangeJob(kJobBrowseMap);
    return 1;
}

// Packs name, telephone and address into one text for SetInfo, then uses the same target file and
// job as a find result.
int CFindFunctionApp::JSBrowserQ9_TravelBookResult(const STravelBookItem* item) {
    if (!item) {
        return 0;
    }
    const unsigned short* name = item->GetSceneryName();
    const unsigned short* telephone = item->GetTelephone();
    const unsigned short* address = item->GetAddressName();
    // name, then "|telephone" when there is an address or a telephone, then "|address" when there
    // is an address: SetInfo finds the telephone in field 1 and the address in field 2.
    const unsigned short separator[] = {'|', 0};
    // A null text and an empty one both count as absent.
    const bool hasTelephone = telephone && telephone[0];
    const bool hasAddress = address && address[0];
    unsigned short text[SGisObject::kNameUnits * 3] = {};
    // separator + 1 points at the terminator, so a missing name becomes an empty text and the
    // telephone and address keep their field numbers.
    MStrNCpy(text, name ? name : separator + 1, SGisObject::kNameUnits - 1);
    // An address alone still needs this first separator: name "A" with address "B" gives "A||B",
    // which leaves field 1 empty and puts the address in field 2. With telephone "5" and no
    // address the text is "A|5".
    if (hasTelephone || hasAddress) {
        MStrCat(text, separator);
        if (hasTelephone) {
            MStrNCpy(text + MStrLen(text), telephone, 15);
        }
    }
    if (hasAddress) {
        MStrCat(text, separator);
        MStrNCpy(text + MStrLen(text), address, 63);
    }
    {
        CBrowseTarget target(FQ9_BROWSE_FIND);
        target.Place(tagPOINT{item->x, item->y}, text);
        target.WriteHeader();
    }
    ChangeJob(kJobBrowseFindResult);
    return 1;
}
