/*
 * Looks a recipe word up in one table, whose rows pair a name with a draw function and a help
 * text. DrawArtRecipe makes the canvas and a CArtKeys reader over the caller's settings, lets the
 * recipe's function draw while it reads them, and then has the reader refuse what was left unread.
 * The list of names and the help text come from the same table, so a new row reaches all three. A
 * bad recipe, key or value leaves as std::invalid_argument.
 */
#include "databuilder/screen_art_recipes.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "databuilder/screen_art_icons.h"
#include "databuilder/screen_art_recipe_kit.h"

namespace databuilder {
namespace {

struct SArtRecipe {
    const char* name;
    ArtRecipeFn draw;
    // A newline in the text starts a continuation line, which ArtRecipeHelp indents.
    const char* keys;  // the help text of its settings
};

// Row order is the order of the names and the help. A name may have at most 20 characters, because
// ArtRecipeHelp pads it by 20 minus its length in unsigned arithmetic.
constexpr SArtRecipe kRecipes[] = {
    {"background", DrawBackground, "the screen's ground, a soft vertical gradient"},
    {"titlebar", DrawTitleBar, "the band across the top that carries the title and the back button"},
    {"dialog", DrawDialog, "a raised panel with a soft shadow; title=N a title band N pixels high"},
    {"panel", DrawPanel, "a flat card; radius=N (10), colour=NAME (surface), line=0|1 its hairline (1)"},
    {"logo", DrawLogo, "the application's mark, a rounded badge with the route arrow"},
    {"wordmark", DrawWordmark, "the application's name in both scripts, for the start-up screen"},
    {"button", DrawButton,
     "style=secondary|primary|ghost|danger, state=normal|pressed|disabled,\n"
     "radius=N (10), icon=NAME (none), icon-at=centre|left|top (top: above a caption),\n"
     "icon-size=N (half the height), icon-colour=NAME (the style's ink)"},
    {"key", DrawKey,
     "a keyboard key: letter=TEXT (none), style=letter|function|accent,\n"
     "state=normal|pressed|disabled, text-size=N (45% of the height), icon=NAME"},
    {"row", DrawRow, "a list row: state=normal|selected, divider=1|0, chevron=0|1"},
    {"page", DrawPageButton, "a page button: dir=up|down|left|right, state=normal|pressed|disabled"},
    {"check", DrawCheck, "a check box: on=0|1, state=normal|disabled"},
    {"radio", DrawRadio, "a radio mark: on=0|1, state=normal|disabled"},
    {"slider-track", DrawSliderTrack, "a slider's track: fill=0..100 the filled share (0)"},
    {"slider-thumb", DrawSliderThumb, "a slider's thumb: state=normal|pressed"},
    {"progress", DrawProgress, "a progress bar: value=0..100 (0)"},
    {"icon", DrawIcon, "a line icon: name=NAME, colour=NAME (text), stroke=N (an eleventh of the size)"},
    {"compass", DrawCompass,
     "the compass needle, red towards north: angle=0..359 clockwise from the top (0),\n"
     "face=0|1 on a round map button (0), north=0|1 with the letter N (0), needle=0|1 (1),\n"
     "state=normal|pressed"},
    {"status", DrawStatusIcon,
     "a status icon on a round chip: kind=battery|no-fix|muted|gps, level=0..6 the battery's\n"
     "sixths (6), charge=none|charging|plugged, dim=0|1 the faded frame of a blinking icon (0)"},
};

}  // namespace

// Notes the key as read even when it is not set, then gives null for it. The pointer leads into
// the caller's map, so it holds only as long as that map does.
const std::string* CArtKeys::Find(const char* key) {
    m_read.insert(key);
    const auto found = m_keys.find(key);
    return found == m_keys.end() ? nullptr : &found->second;
}

void CArtKeys::Fail(const std::string& what) const {
    throw std::invalid_argument("draw " + m_recipe + ": " + what);
}

// The list must have at least one word, as the first is taken unchecked when the key is not set.
// Words match exactly, case included.
std::string CArtKeys::Choice(const char* key, std::initializer_list<const char*> words) {
    const std::string* value = Find(key);
    if (!value) {
        return *words.begin();
    }
    // Grows as the words are tried, so once none has matched it holds the full list for the
    // message, such as "normal, pressed, disabled".
    std::string allowed;
    for (const char* word : words) {
        if (*value == word) {
            return *value;
        }
        allowed += allowed.empty() ? word : std::string(", ") + word;
    }
    Fail(std::string(key) + " must be one of " + allowed + ", not \"" + *value + "\"");
}

// The fallback is returned without a range check; low and high, both inclusive, bind only a value
// that was given.
int CArtKeys::Number(const char* key, int fallback, int low, int high) {
    const std::string* value = Find(key);
    if (!value) {
        return fallback;
    }
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old error would make a good number
    // fail.
    errno = 0;
    const long number = std::strtol(value->c_str(), &end, 10);
    // The empty text needs its own test: strtol stops at once on its terminator, which looks like
    // a complete parse. "12px" fails because the parse stops at "p".
    if (value->empty() || *end != '\0' || errno != 0 || number < low || number > high) {
        Fail(std::string(key) + " must be a number from " + std::to_string(low) + " to " + std::to_string(high) +
             ", not \"" + *value + "\"");
    }
    return static_cast<int>(number);
}

std::string CArtKeys::Text(const char* key, const std::string& fallback) {
    const std::string* value = Find(key);
    return value ? *value : fallback;
}

// The fallback passes the same test, so a default missing from the table throws too. The result is
// the name, not the RGB value.
std::string CArtKeys::Colour(const char* key, const char* fallback) {
    const std::string name = Text(key, fallback);
    for (const std::string& known : ArtColourNames()) {
        if (known == name) {
            return name;
        }
    }
    Fail(std::string(key) + " names no colour of the palette: \"" + name + "\"");
}

// Meaningful only after the recipe has drawn. A setting read on just one branch of a recipe is
// refused when that branch is not taken. Of several unread keys, the first in the map's sorted
// order is reported.
void CArtKeys::CheckAllRead() const {
    for (const auto& [key, value] : m_keys) {
        if (!m_read.count(key)) {
            Fail("no setting \"" + key + "\"");
        }
    }
}

void RaisedShadow(CScreenArtCanvas& canvas, const ArtRect& body, double radius, const SArtLook& look) {
    // RaisedBody leaves 2 pixels at the sides, 1 above and 3 below: the shadow's room of 2, moved
    // down by 1.
    canvas.Shadow(body.Offset(0, 1), radius, kShadowRoom, look("shadow"), look.Night() ? 0.45 : 0.22);
}

CScreenArtCanvas DrawArtRecipe(const std::string& recipe, const ArtKeys& keys, int width, int height,
                               EArtPalette palette) {
    for (const SArtRecipe& entry : kRecipes) {
        if (recipe == entry.name) {
            CScreenArtCanvas canvas(width, height);
            CArtKeys reader(keys, recipe);
            entry.draw(canvas, reader, SArtLook{palette});
            // Must follow the draw call, which is what marks the keys as read. On a throw the
            // finished picture is dropped.
            reader.CheckAllRead();
            return canvas;
        }
    }
    throw std::invalid_argument("no recipe named \"" + recipe + "\"");
}

std::vector<std::string> ArtRecipeNames() {
    std::vector<std::string> names;
    for (const SArtRecipe& entry : kRecipes) {
        names.emplace_back(entry.name);
    }
    return names;
}

// The words after the heading, joined by ", " and wrapped before 96 columns.
std::string WrappedList(const std::string& heading, const std::vector<std::string>& words) {
    std::string text = heading;
    // Counts the bytes of the current line only, beginning with the heading.
    size_t column = text.size();
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string word = words[i] + (i + 1 < words.size() ? "," : ".");
        // The 1 is the space before the word. At column 90 a word of 10 bytes would end at 101, so
        // it opens a new line and ends at column 12.
        if (column + 1 + word.size() > 96) {
            text += "\n ";
            column = 1;
        }
        text += " " + word;
        column += 1 + word.size();
    }
    return text + "\n";
}

std::string ArtRecipeHelp() {
    std::string help;
    for (const SArtRecipe& entry : kRecipes) {
        std::string keys = entry.keys;
        for (size_t at = keys.find('\n'); at != std::string::npos; at = keys.find('\n', at + 1)) {
            // 22 is the two leading spaces plus the 20 of the name column, so continuation lines
            // start under the first line's text.
            keys.insert(at + 1, 22, ' ');
        }
        help += "  " + std::string(entry.name) + std::string(20 - std::string(entry.name).size(), ' ') + keys + "\n";
    }
    return help + WrappedList("Icons:", LineIconNames()) + WrappedList("Colours:", ArtColourNames());
}

}  // namespace databuilder
