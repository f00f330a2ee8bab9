#include "screens/route_line_parts.h"

#include "foundation/text_format.h"
#include "mapengine/map_engine.h"
#include "mapview/scenes/navi_scenes_turn_facts.h"

namespace {

void AppendBounded(unsigned short* out, int units, const unsigned short* text) {
    int length = 0;
    while (length < units - 1 && out[length]) {
        ++length;
    }
    for (int i = 0; text && text[i] && length < units - 1; ++i) {
        out[length++] = text[i];
    }
    out[length] = 0;
}

}  // namespace

int RouteLineTurnIcon(const SROUTERESULT_LINESHOW_DATA& line) {
    if (!line.navInfo) {
        return -1;
    }
    const int icon = NaviTurnIcon(*line.navInfo);
    return icon < 0 ? GetNaviBmpIdex_Forward() : icon;
}

void RouteLineDistances(const SROUTERESULT_LINESHOW_DATA& line, unsigned short* out, int units) {
    if (!out || units < 1) {
        return;
    }
    out[0] = 0;
    unsigned short length[kRouteLineTextUnits];
    unsigned short distance[kRouteLineTextUnits];
    MakeShowDistString(static_cast<int>(line.length), length, kRouteLineTextUnits);
    MakeShowDistString(static_cast<int>(line.distance), distance, kRouteLineTextUnits);
    static const unsigned short kSlash[] = {u'/', 0};
    AppendBounded(out, units, length);
    AppendBounded(out, units, kSlash);
    AppendBounded(out, units, distance);
}

void RouteLineArea(CMapEngine* engine, const SROUTERESULT_LINESHOW_DATA& line, unsigned short* out, int units) {
    if (!out || units < 1) {
        return;
    }
    out[0] = 0;
    if (engine) {
        GetShowAreaInfo_String(engine->GetCityName(line.city), engine->GetTownName(line.city, line.town), out,
                               units);
    }
}
