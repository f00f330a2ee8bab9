/*
 * Answers a balloon's map questions from the core data and the map function app. The hit tests,
 * scale, icon size and centre read g_pCoreData and give zero values while it is null; setting the
 * centre and both angle calls go through g_obMapFunctionApp instead. The link itself keeps no
 * state.
 */
#include "screens/screen_map_target_link.h"

#include "app/core/wendax_core_data.h"
#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "ui/screenkit/target_info_services.h"

namespace {

class CScreenMapTargetLink final : public CTargetInfoMapLink {
public:
    int HasMapEngine() override { return g_pCoreData != nullptr; }

    int GetScreenElememts(tagPOINT point, SGisObject* object, int pointRadius, int lineRadius, int flag) override {
        if (!g_pCoreData || !object) {
            return 0;
        }
        return g_pCoreData->m_MapEngine.GetScreenElememts(point, object, pointRadius, lineRadius, flag);
    }

    // Here flag comes before radius, while GetScreenElememts takes its radii first. All are ints,
    // so a swapped pair would compile unnoticed.
    int GetScreenElements_SPoint(tagPOINT point, SGisObject* object, int flag, int radius) override {
        if (!g_pCoreData || !object) {
            return 0;
        }
        return g_pCoreData->m_MapEngine.GetScreenElements_SPoint(point, object, flag, radius);
    }

    int GetScreenElements_SLine(tagPOINT point, SGisObject* object, int flag, int radius) override {
        if (!g_pCoreData || !object) {
            return 0;
        }
        return g_pCoreData->m_MapEngine.GetScreenElements_SLine(point, object, flag, radius);
    }

    // Gives 0 without core data, so a caller that divides by the scale must allow for it.
    float GetProjectionScale() override {
        return g_pCoreData ? static_cast<float>(g_pCoreData->m_LineIntersection.m_fScreenDotX) : 0.0f;
    }

    unsigned char GetPoiIconSize() override {
        // The size comes from the first entry of POISet alone.
        return g_pCoreData ? static_cast<unsigned char>(g_pCoreData->m_ZoomCtrl.m_ScaleSet.POISet[0].Size) : 0;
    }

    void SetMapCentre(tagPOINT centre) override { g_obMapFunctionApp.SetHeart(centre); }

    tagPOINT GetMapCentre() override {
        if (!g_pCoreData) {
            // A real centre could also be (0, 0); HasMapEngine tells the two cases apart.
            return {0, 0};
        }
        const SHeartPoint& heart = g_pCoreData->m_ZoomCtrl.m_ptHeart;
        return {heart.x, heart.y};
    }

    void SetNorthAngle(int angle) override { g_obMapFunctionApp.SetAngle(angle); }
    int GetNorthAngle() override { return g_obMapFunctionApp.GetAngle(); }
};

}  // namespace

CTargetInfoMapLink& ScreenMapTargetLink() {
    static CScreenMapTargetLink link;
    return link;
}
