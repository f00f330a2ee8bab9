/*
 * Rebuilds both panel texts from nothing on each step. The matched line is fetched from the map
 * engine, and its layer decides whether a nearby facility or place goes into the road text. The
 * helpers cut names at their separators and pick the search result that belongs to the road, and a
 * bounded builder writes the road text straight into the shared buffer.
 */
#include "app/processes/navi_road_info_process.h"

#include <cstdint>

#include "app/processes/map_motion_target_data.h"
#include "app/processes/navi_shared_data.h"
#include "app/core/wendax_core_data.h"
#include "foundation/mstring.h"
#include "foundation/str_token.h"
#include "foundation/text_format.h"

namespace {

constexpr unsigned kRoadTextOption = 594;
constexpr unsigned kAreaTextOption = 593;
constexpr int kMotorwayClassLimit = 1;
constexpr int kSmallRoadClassAbove = 2;
constexpr int32_t kFacilityRange = 650;
constexpr int32_t kPlaceRange = 75;
constexpr int kAreaTextCapacity = 127;
constexpr int kRoadNameField = 2;  // of a facility's name: the road it belongs to
constexpr unsigned short kSpace = ' ';

// A text that grows within its capacity and always stays terminated.
class CTextBuilder {
public:
    // The capacity must be at least 1, because the terminator is written at once.
    CTextBuilder(unsigned short* out, int capacity) : m_out(out), m_capacity(capacity) { m_out[0] = 0; }
    CTextBuilder& Append(const unsigned short* text) {
        // The + 1 keeps one unit for the terminator: a capacity of 256 takes at most 255 units,
        // and the rest of a longer text is dropped. A null text appends nothing.
        for (; text && *text && m_length + 1 < m_capacity; ++text) {
            m_out[m_length++] = *text;
        }
        m_out[m_length] = 0;
        return *this;
    }
    CTextBuilder& Append(unsigned short unit) {
        const unsigned short text[2] = {unit, 0};
        return Append(text);
    }

private:
    unsigned short* m_out;
    int m_capacity;
    int m_length = 0;
};

// The name up to its first '|', ';' or '('.
void ShortName(const unsigned short* name, unsigned short* out, int capacity) {
    SafeCopyWSZ(out, capacity, name);
    // The cuts work on the copy one after another, so the order of the separators in the name does
    // not matter: "Ring Road(East);North" becomes "Ring Road(East)" and then "Ring Road".
    for (unsigned short cut : {u'|', u';', u'('}) {
        String_RightTrimByChar(out, cut);
    }
}

// The first facility, in result order, whose road field names the road's second name.
const SGisObject* FacilityOfRoad(const SFindResult* found, const SGisObject& road) {
    // The index is held below both count and capacity, so a count above the capacity cannot lead
    // past the array. A null result skips the loop and gives no facility.
    for (uint16_t i = 0; found && i < found->count && i < found->capacity; ++i) {
        unsigned short field[SGisObject::kNameUnits];
        GetStringItemByToken(found->objects[i].name, '|', kRoadNameField, field, SGisObject::kNameUnits - 1);
        // Empty fields are passed over; otherwise a facility without a road field would match any
        // road that has no second name.
        if (field[0] && MStrCmp(field, road.subName) == 0) {
            return &found->objects[i];
        }
    }
    return nullptr;
}

// The nearest place whose name holds the road name.
const SGisObject* NearestPlaceOnRoad(const SFindResult* found, const unsigned short* roadName) {
    const SGisObject* best = nullptr;
    for (uint16_t i = 0; found && i < found->count && i < found->capacity; ++i) {
        const SGisObject& place = found->objects[i];
        // The strict comparison keeps the earlier of two places at the same distance.
        if (MStrStr(place.name, roadName) && (!best || place.distance < best->distance)) {
            best = &place;
        }
    }
    return best;
}

unsigned int RuntimeLayer(CWendaxCoreData& core, unsigned offset) {
    return core.m_SystemConfig.GetConfig().runtime.Byte(offset);
}

// The first '|'-separated field of a name, followed by a space.
void AppendNameField(CTextBuilder& text, const unsigned short* name) {
    unsigned short field[SGisObject::kNameUnits];
    // The trim edits its text in place, so it works on a local copy and the caller's name stays
    // intact.
    SafeCopyWSZ(field, SGisObject::kNameUnits, name);
    String_RightTrimByChar(field, '|');
    text.Append(field).Append(kSpace);
}

}  // namespace

int CRouteRoadInfoProcess::DoFunction() {
    SNaviSharedData* shared = TargetDataOf<SNaviSharedData>(*this);
    if (!shared || !shared->core) {
        return PROCESS_CONTINUE;
    }
    // Emptied ahead of every early return and option test, so that a lost road or a switched-off
    // option leaves an empty text and not the one of the previous road.
    shared->roadText[0] = 0;
    shared->areaText[0] = 0;
    CWendaxCoreData& core = *shared->core;
    const SMatchedRoad& matched = core.m_NaviCtrlData.matched;
    SGisObject road{};
    if (matched.road == kNoTopologyId || core.m_MapEngine.GetSLineObjectByID(matched.road, &road) != 1) {
        return PROCESS_CONTINUE;
    }
    // The last unit of each name is forced to 0, so the string functions that follow stop inside
    // the record whatever the engine filled in.
    road.name[SGisObject::kNameUnits - 1] = 0;
    road.subName[SGisObject::kNameUnits - 1] = 0;
    if (core.m_SystemConfig.GetOptionByte(kRoadTextOption)) {
        BuildRoadText(*shared, road);
    }
    if (core.m_SystemConfig.GetOptionByte(kAreaTextOption)) {
        BuildAreaText(*shared, road);
    }
    return PROCESS_CONTINUE;
}

void CRouteRoadInfoProcess::BuildRoadText(SNaviSharedData& shared, const SGisObject& road) {
    CWendaxCoreData& core = *shared.core;
    unsigned short name[SGisObject::kNameUnits];
    ShortName(road.name, name, SGisObject::kNameUnits);
    CTextBuilder text(shared.roadText, SNaviSharedData::kTextUnits);
    const tagPOINT at = core.m_NaviCtrlData.matched.point;
    const int roadClass = road.layer;
    // Three cases by layer: 0 and 1 take a facility in front of the road name, 2 takes the road
    // name alone, and 3 upward takes the nearest place.
    if (roadClass <= kMotorwayClassLimit) {
        const SGisObject* facility =
            FacilityOfRoad(core.m_MapEngine.FindNearbyPOI(at, kFacilityRange,
                                                          RuntimeLayer(core, SWendaxCfg_Runtime::kPoiLayerB)),
                           road);
        // The facility only adds to the road name: "North Gate" on "Ring Road" gives "North Gate
        // Ring Road ", and without a facility the text is "Ring Road ".
        if (facility) {
            AppendNameField(text, facility->name);
        }
        text.Append(name).Append(kSpace);
    } else if (roadClass > kSmallRoadClassAbove) {
        const SGisObject* place =
            NearestPlaceOnRoad(core.m_MapEngine.FindNearbyPOI(
                                   at, kPlaceRange, RuntimeLayer(core, SWendaxCfg_Runtime::kPoiLayerA)),
                               name);
        // Here the place replaces the road name, as it was chosen for containing it. Without a
        // place the short road name takes its turn.
        AppendNameField(text, place ? place->name : name);
    } else {
        text.Append(name).Append(kSpace);
    }
}

void CRouteRoadInfoProcess::BuildAreaText(SNaviSharedData& shared, const SGisObject& road) {
    CMapEngine& engine = shared.core->m_MapEngine;
    // The call below is told 127 units, so the build must fail if the shared buffer ever becomes
    // smaller than that.
    static_assert(kAreaTextCapacity <= SNaviSharedData::kTextUnits, "area text fits");
    GetShowAreaInfo_String(engine.GetCityName(road.city), engine.GetTownName(road.city, road.town),
                           shared.areaText, kAreaTextCapacity);
}
