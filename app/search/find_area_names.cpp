// Area names: which city or town a typed name means, and the display name of an area.
#include "app/search/find_engine_access.h"
#include "app/search/find_function_app.h"
#include "foundation/mstring.h"

int CFindFunctionApp::FindKW_Q9_Area(const unsigned short* name, const SAdmArea* current, SAdmArea* out) {
    CMapEngine* engine = OpenFindEngine();
    if (!engine || !name || !out) {
        return 0;
    }
    const int city = engine->GetCityCode(name);
    // A city name wins over a town of the same name; town -1 in the result stands for the whole
    // city.
    if (city != -1) {
        *out = {static_cast<int16_t>(city), -1};
        return 1;
    }
    // With a current city the search stays inside it: an unknown town there returns 0 without
    // trying other cities.
    if (current && current->city != -1) {
        const int town = engine->GetTownCode(static_cast<uint16_t>(current->city), name);
        if (town == -1) {
            return 0;
        }
        *out = {current->city, static_cast<int16_t>(town)};
        return 1;
    }
    int citiesWithTown = 0;
    const int cities = engine->GetCityNum();
    for (int c = 0; c < cities; ++c) {
        const int town = engine->GetTownCode(static_cast<uint32_t>(c), name);
        if (town == -1) {
            continue;
        }
        // The first match is stored at once and later ones only counted. A town found in cities 3
        // and 7 leaves city 3 in out but returns 0, so out counts only when the result is 1.
        if (citiesWithTown++ == 0) {
            *out = {static_cast<int16_t>(c), static_cast<int16_t>(town)};
        }
    }
    return citiesWithTown == 1 ? 1 : 0;
}

int CFindFunctionApp::GetKW_Q9_AreaName(const SAdmArea* area, unsigned short* buf, uint32_t maxChars) {
    CMapEngine* engine = OpenFindEngine();
    if (!engine || !area || !buf || maxChars == 0) {
        return 0;
    }
    const uint32_t city = static_cast<uint16_t>(area->city);
    // A town of -1 is looked up as 65535; a null or empty town name falls back to the city's name.
    const unsigned short* name = engine->GetTownName(city, static_cast<uint16_t>(area->town));
    if (!name || !name[0]) {
        name = engine->GetCityName(city);
    }
    if (!name) {
        return 0;
    }
    SafeCopyWSZ(buf, static_cast<int>(maxChars), name);
    return 1;
}
