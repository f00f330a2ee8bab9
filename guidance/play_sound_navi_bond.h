#pragma once
// The voice player that route following speaks through: Mandarin clips, English clips or the
// speech service, one of which the application core makes the active player and links into the
// navigation data. Route following only decides when a prompt is due and hands the player the
// facts; composing and queueing the clips is the player's. Nothing a player returns is read,
// except the speed-camera state.
#include <cstdint>

#include "foundation/geometry_types.h"

struct SGisObject;
struct SNaviTurnRecord;
struct SNaviVoiceRecord;
struct SNextTurnInfo;

class CPlaySoundNaviBond {
public:
    virtual ~CPlaySoundNaviBond() = default;

    // The turn prompt of the voice node: its record (with the reminder stage due), the road after
    // the turn, the layer of the matched road and the road the turn was computed on.
    virtual void Sound_NaviResult(const SNaviVoiceRecord& record, uint32_t outRoad, uint8_t layer,
                                  uint32_t road) = 0;
    // The "then" prompt for the manoeuvre after the next one (its record's stage: kFollowPrompt...).
    virtual void Sound_NaviResult_Follow(const SNaviVoiceRecord& record, uint8_t layer) = 0;
    // The distance prompt of a far turn; distance in metres, rounded down to whole hundreds.
    virtual void Sound_NaviResult_NextTurnDist(const SNaviTurnRecord& record, uint32_t outRoad,
                                               uint32_t distance, uint8_t layer) = 0;
    // The stop prompt of a via point (viaPoint non-zero) or of the destination. side: where the
    // stop lies seen by the driver, 1 left, 2 right, 0 unknown; stage: 1 first approach, 2 near,
    // 3 arrived.
    virtual void Sound_VoiceEnd_NextTurnDist(int viaPoint, uint8_t side, uint8_t stage,
                                             uint32_t distance) = 0;

    // The notice that a new route is being planned.
    virtual void Sound_Rerouting(int reason) = 0;
    // The over-speed warning against the limit of the road layer's kind.
    virtual void Sound_Speed(uint16_t speed, uint8_t layer) = 0;
    // Favourite places (and speed-camera favourites) near the car.
    virtual void Sound_MyPOI(tagPOINT position) = 0;
    // The speed-camera warning from the cameras of the map; 1 while a warning is in force, else 0.
    // state is the player's own memory, kept by the application between fixes.
    virtual int Sound_SpeedCamera(tagPOINT position, uint16_t speed, SGisObject* road, int roadHeading,
                                  uint8_t* state) = 0;
    // Toll-station and rest-area prompts from the next-turn facts.
    virtual void Sound_TWHW_TollNRest(SNextTurnInfo* info) = 0;

    // Stops what is playing now, before a prompt that must be heard at once or when navigation
    // ends.
    virtual void StopPlay() = 0;
};
