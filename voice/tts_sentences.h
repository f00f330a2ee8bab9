#pragma once
// The sentences the speech player says, as templates: %s stands for a road name, %d for an exit
// count. The templates are the only formats the player uses; names only ever fill them in.
#include <cstddef>
#include <cstdint>

namespace tts {

// The reminder a turn sentence is said at: at the junction, or 300 m before it.
enum ETurnGroup { kJunctionGroup, kThreeHundredMetreGroup };

// True for the situation codes with sentences of their own (1 to 9, 16 to 19, 32 to 36).
bool HasSituationSentences(uint8_t code);
// The turn sentence of a code with sentences of its own: the road name fills %s, the exit count
// %d. For the freeway and expressway exits without a number, "立交" follows the name unless the
// name says it already. Null when the code and kind say nothing.
const char* TurnSentence(ETurnGroup group, uint8_t code, uint8_t kind, uint8_t exitCount,
                         bool nameSaysInterchange);
// What a code without sentences of its own says for the lane kinds: keeping left names the road
// kept on (%s); keeping right and straight on name nothing. Null for other kinds.
const char* KeepLaneSentence(uint8_t kind);
// The follow-up sentence of a turn close behind another (%d the exit count); null when nothing.
const char* FollowSentence(uint8_t code, uint8_t kind, uint8_t exitCount);

// Formats template into out (capacity bytes, terminated, cut when it does not fit) with name for
// %s and exitCount for %d, in the order they stand in the template. Empty for a null template.
void FormatSentence(char* out, size_t capacity, const char* sentence, const char* name, int exitCount);

}  // namespace tts
