#pragma once
// What each prompt clip says, by the clip's name in the clip table (without ".pav"): Chinese text
// for the Mandarin voice, English text for the English one.
#include <string>

#include "tools/voiceclips/command_line.h"

namespace voiceclips_tool {

// The text of clip name ("T_LTURN" gives "左转" or "turn left"); distances ("D_300", "D_5K") and
// ordinals ("T_3_TH") are made from the number in the name. "" for a name without a text.
std::string ClipText(const std::string& name, Voice voice);

}  // namespace voiceclips_tool
