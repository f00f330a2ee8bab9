/*
 * Reads what the turn rules need of a road and puts guidance records back to their starting
 * values. Failure to read a road is reported in the returned value itself, through readable and
 * the layer.
 */
#include "guidance/guidance_records.h"

#include "guidance/route_geometry.h"
#include "mapengine/database/gis_object.h"

namespace {

constexpr uint8_t kFormBits = 0x07;
constexpr int kAttributeBits5To9 = 3;  // SGisObject::attributes index of header bits 5-9

}  // namespace

SRoadClass ReadRoadClass(IGuidanceMap* map, uint32_t road) {
    SRoadClass unreadable{kLayerUnreadable, kFormOrdinary, 0, false};
    if (!map || road == kNoTopologyId) {
        return unreadable;
    }
    SGisObject object{};
    if (!map->GetSLineObjectByID(road, &object)) {
        return unreadable;
    }
    // The low 3 bits become the form and the whole byte is kept beside it: 0x0D gives form 5,
    // kFormBridge, with formByte still 0x0D.
    const uint8_t formByte = object.attributes[kAttributeBits5To9];
    return {object.layer, static_cast<uint8_t>(formByte & kFormBits), formByte, true};
}

void ResetInnerNavInfo(SRtPathNavInfo& record) {
    ClearEndNavInfo(record);
    record.exitAngle = kNoExitAngle;
    record.exitNumber = 0;
}

void ClearEndNavInfo(SRtPathNavInfo& record) {
    record.situation = kSituationNone;
    record.guidance = kTurnNone;
    record.voiceStage = kVoiceStageGenerated;
}
