// New favourite places and the fields of map object texts ("name|telephone|address").
#include <cstring>

#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/stores/mypoi_record.h"
#include "app/core/wendax_core_data.h"
#include "foundation/mstring.h"
#include "foundation/str_token.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/database/map_sub.h"

namespace {

// Builds a favourite-place record from a ground point and hands finished records to the store.
// MyPOI_GetNew only fills the caller's record; nothing is stored until that record goes through
// MyPOI_AddNew. Texts come from the map object hit at the point, split at '|' by the two
// GetAddressTelephone overloads, the object form passing on to the text form.
constexpr unsigned short kFieldSeparator = '|';
constexpr int kTelephoneField = 1;
constexpr int kAddressField = 2;
constexpr unsigned kNameUnits = 63;
constexpr unsigned kAddressUnits = 63;
constexpr unsigned kTelephoneUnits = 15;

// The object's name text, terminated within its field whatever the object holds.
struct SObjectText {
    explicit SObjectText(const SGisObject& object) {
        std::memcpy(units, object.name, sizeof(units));
        // A name that fills the whole field loses its last unit here.
        units[SGisObject::kNameUnits - 1] = 0;
    }
    unsigned short units[SGisObject::kNameUnits];
};

}  // namespace

int CDataFunctionApp::MyPOI_AddNew(tagMYPOI_INFOQ3* record) {
    return g_pCoreData && record ? g_pCoreData->m_MyPOICtrl.AddNew(record) : 0;
}

void CDataFunctionApp::MyPOI_GetNew(tagMYPOI_INFOQ3* out, tagPOINT* point, int kind) {
    if (!out || !g_pCoreData) {
        return;
    }
    const SHeartPoint& heart = g_pCoreData->m_ZoomCtrl.m_ptHeart;
    // Zeroed because the steps below fill it only in part: without a hit, the name test further
    // down relies on name[0] being 0.
    tagMYPOI_INFOQ3 record{};
    record.point = point ? *point : tagPOINT{heart.x, heart.y};
    SGisObject object{};
    if (g_obMapFunctionApp.GetScreenObject(record.point, &object)) {
        FindFirstToken(SObjectText(object).units, kFieldSeparator, record.name, kNameUnits);
        GetAddressTelephone(object, record.address, record.telephone);
    }
    // Covers both a miss and an object whose name field came out empty.
    if (record.name[0] == 0) {
        static const unsigned short kNewName[] = {'N', 'e', 'w', 'M', 'y', 'P', 'O', 'I', 0};
        MStrCpy(record.name, kNewName);
    }
    RecordLayer(record) = kind == 1 ? kMyPOIHomeLayer : kMyPOIUndefinedLayer;
    // The whole record is replaced, so whatever the caller had put in out is lost.
    std::memcpy(out, &record, sizeof(record));
}

void CDataFunctionApp::GetAddressTelephone(const unsigned short* text, unsigned short* address,
                                           unsigned short* telephone) {
    if (address) {
        GetStringItemByToken(text, kFieldSeparator, kAddressField, address, kAddressUnits);
    }
    if (telephone) {
        GetStringItemByToken(text, kFieldSeparator, kTelephoneField, telephone, kTelephoneUnits);
    }
}

void CDataFunctionApp::GetAddressTelephone(const SGisObject& object, unsigned short* address,
                                           unsigned short* telephone) {
    // For other categories both buffers keep their previous contents, so the caller must have
    // initialised them.
    if (object.category == kCategoryPoi) {
        GetAddressTelephone(SObjectText(object).units, address, telephone);
    }
}
