/*
 * Turns one display line into an icon number and short texts. RouteLineDistances formats both
 * distances in buffers of their own and joins them through AppendLineText, which finds its place
 * by measuring the text already in out.
 */
#include "screens/route_line_parts.h"

#include "foundation/mstring.h"
#include "foundation/text_format.h"
#include "mapengine/map_engine.h"
#include "mapview/scenes/navi_scenes_turn_facts.h"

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
    // AppendLineText measures out first, so out must hold a terminated text before the first
    // append.
    out[0] = 0;
    unsigned short length[kRouteLineTextUnits];
    unsigned short distance[kRouteLineTextUnits];
    MakeShowDistString(static_cast<int>(line.length), length, kRouteLineTextUnits);
    MakeShowDistString(static_cast<int>(line.distance), distance, kRouteLineTextUnits);
    static const unsigned short kSlash[] = {u'/', 0};
    AppendLineText(out, units, length);
    AppendLineText(out, units, kSlash);
    AppendLineText(out, units, distance);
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

void AppendLineText(unsigned short* out, int units, const unsigned short* text) {
    const int length = MStrLen(out);
    // With units 32 and 30 units in use, the copy gets room for 2: one more unit and the
    // terminator. With 31 in use nothing is added.
    if (text && length < units - 1) {
        SafeCopyWSZ(out + length, units - length, text);
    }
}
