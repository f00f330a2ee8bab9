/*
 * Supplies balloons with texts, map facts and fonts. GetScreenObject asks the map function app for
 * the object under a point and passes it to DescribeObject, which callers can also use directly
 * for an object they already have. The services object keeps nothing between calls.
 */
#include "screens/screen_target_info_services.h"

#include "app/core/load_string.h"
#include "app/core/wendax_core_data.h"
#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "foundation/mstring.h"
#include "host/host_bridge.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/database/map_sub.h"
#include "mapview/stores/share_gdi_res.h"
#include "ui/screenkit/target_info_services.h"

namespace {

class CScreenTargetInfoServices final : public CTargetInfoServices {
public:
    tagPOINT GetHeart() override {
        if (!g_pCoreData) {
            return {0, 0};
        }
        const SHeartPoint& heart = g_pCoreData->m_ZoomCtrl.m_ptHeart;
        return {heart.x, heart.y};
    }

    int GetScreenObject(tagPOINT mapPoint, STargetObjectText* found) override {
        // The object lives only for this call; what the caller needs is put into found before it
        // goes.
        SGisObject object{};
        if (!found || !g_obMapFunctionApp.GetScreenObject(mapPoint, &object)) {
            return 0;
        }
        DescribeObject(object, found);
        return 1;
    }

    void DescribeObject(const SGisObject& object, STargetObjectText* text) override {
        if (!text) {
            return;
        }
        MStrNCpy(text->text, object.name, STargetObjectText::kTextUnits - 1);
        // Objects of every category but kCategoryPoi are marked 0.
        text->pointOfInterest = object.category == kCategoryPoi ? 1 : 0;
    }

    int LoadString(long id, unsigned short* out, unsigned short max) override {
        // max 0 must be turned away here: max - 1 cast to unsigned short would become 65535.
        if (!out || max == 0) {
            return 0;
        }
        out[0] = 0;
        // The :: is needed, since inside the class the plain name would find this method and call
        // it again.
        return ::LoadString(id, out, static_cast<unsigned short>(max - 1));
    }

    int GetScreenWidth() override { return Ext_GetWidth(); }

    void* GetFont(CShareGDIRes& resources, unsigned short size, unsigned short weight) override {
        return resources.GetFont(size, weight, nullptr);
    }
};

}  // namespace

CTargetInfoServices& ScreenTargetInfoServices() {
    static CScreenTargetInfoServices services;
    return services;
}
