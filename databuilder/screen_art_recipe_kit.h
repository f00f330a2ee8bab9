#pragma once
// What the recipes of the screen-art painter share: the reader of a draw statement's settings,
// the palette's colours, the common measures of the look, and the recipe functions by family.
#include <initializer_list>
#include <set>
#include <string>

#include "databuilder/screen_art_canvas.h"
#include "databuilder/screen_art_palette.h"
#include "databuilder/screen_art_recipes.h"

namespace databuilder {

// The settings of one draw statement, read by the recipe; a setting it never reads is an error,
// so a misspelt key does not pass unnoticed.
class CArtKeys {
public:
    CArtKeys(const ArtKeys& keys, std::string recipe) : m_keys(keys), m_recipe(std::move(recipe)) {}

    // One of the words; the first is the default.
    std::string Choice(const char* key, std::initializer_list<const char*> words);
    int Number(const char* key, int fallback, int low, int high);
    std::string Text(const char* key, const std::string& fallback);
    // The name of a palette colour.
    std::string Colour(const char* key, const char* fallback);
    // Throws for a setting that no reader asked for.
    void CheckAllRead() const;

private:
    const std::string* Find(const char* key);
    [[noreturn]] void Fail(const std::string& what) const;

    const ArtKeys& m_keys;
    std::string m_recipe;
    std::set<std::string> m_read;
};

// The palette's colours by name.
struct SArtLook {
    EArtPalette palette;
    unsigned operator()(const std::string& name) const { return ArtColour(palette, name); }
    bool Night() const { return palette == EArtPalette::kNight; }
};

// Measures every control shares, in pixels: the corner radius of buttons and keys and the room
// kept around a raised control for its shadow.
constexpr double kControlRadius = 10;
constexpr double kKeyRadius = 8;
constexpr double kShadowRoom = 2;

// The control's body inside its picture: room for the shadow below and at the sides.
inline ArtRect RaisedBody(const CScreenArtCanvas& canvas) {
    return {kShadowRoom, kShadowRoom / 2, canvas.Width() - kShadowRoom, canvas.Height() - kShadowRoom * 1.5};
}
// The colour share of the way from one colour to another (0 the first, 1 the second).
unsigned ArtMix(unsigned from, unsigned to, double share);
// A soft shadow under a raised body, lighter at night.
void RaisedShadow(CScreenArtCanvas& canvas, const ArtRect& body, double radius, const SArtLook& look);

using ArtRecipeFn = void (*)(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);

// Screens and frames (screen_art_frames.cpp).
void DrawBackground(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);
void DrawTitleBar(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);
void DrawDialog(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);
void DrawPanel(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);
void DrawLogo(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);
void DrawWordmark(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);
// Controls (screen_art_controls.cpp).
void DrawButton(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);
void DrawKey(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);
void DrawRow(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);
void DrawPageButton(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);
// Marks and bars (screen_art_marks.cpp).
void DrawCheck(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);
void DrawRadio(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);
void DrawSliderTrack(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);
void DrawSliderThumb(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);
void DrawProgress(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);
void DrawIcon(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);
// The navigation view's marks (screen_art_navi.cpp).
void DrawCompass(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);
void DrawStatusIcon(CScreenArtCanvas& canvas, CArtKeys& keys, const SArtLook& look);

}  // namespace databuilder
