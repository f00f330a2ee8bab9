#pragma once
// The screen-art painter's recipes: the pictures of the screens' controls drawn in code at the
// size a layout gives them, in the day or the night palette. A recipe is named by a word and
// takes key=value settings (for example "button style=primary state=pressed"); every recipe,
// its keys and their values are listed by ArtRecipeHelp.
#include <map>
#include <string>
#include <vector>

#include "databuilder/screen_art_canvas.h"
#include "databuilder/screen_art_palette.h"

namespace databuilder {

using ArtKeys = std::map<std::string, std::string>;

// The picture of the recipe; throws std::invalid_argument for an unknown recipe, key or value.
CScreenArtCanvas DrawArtRecipe(const std::string& recipe, const ArtKeys& keys, int width, int height,
                               EArtPalette palette);

// Every recipe's name.
std::vector<std::string> ArtRecipeNames();
// The recipes and their keys, a few lines each, for the package tool's help.
std::string ArtRecipeHelp();

}  // namespace databuilder
