#pragma once
// The map style profiles: one binary profile file per screen size that the application looks
// for, each with its three records (menu map, browse map, 3-D navigation) over one scale table,
// a clear day palette and a night palette.
#include <string>
#include <vector>

#include "mapengine/style/map_profile.h"

namespace mapstyle {

struct SScreenStyle {
    const char* fileName;  // without the ".mb6" extension
    double factor;         // line widths, fonts and icons relative to the 320 × 480 screen
    unsigned char basePixel;
};

// The screen sizes the application picks a profile for, and the profile for any other size.
const std::vector<SScreenStyle>& ScreenStyles();

// The three records of one screen size.
void FillProfiles(const SScreenStyle& screen, MM6_PROFILE_SCALEOBJECT records[CMMapProfile::kProfileCount]);

// Writes every screen size's profile into folder; false with the reason in error on the first
// file that cannot be written.
bool WriteProfiles(const std::string& folder, std::string* error);

}  // namespace mapstyle
