/*
 * Flows recipe samples in labelled rows over a drawn background, and turns a canvas into PNG
 * bytes. DrawArtSheet paints the ground first and hands the canvas to a CSheetLayout, which keeps
 * a pen position and the height of the open row. Samples go through DrawArtRecipe like any other
 * picture, so one setting that a recipe refuses makes the whole sheet throw. ArtPngBytes stands
 * apart from the layout and works on whatever canvas it is given.
 */
#include "databuilder/screen_art_sheet.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "databuilder/screen_art_icons.h"
#include "databuilder/screen_art_recipes.h"

namespace databuilder {
namespace {

// The margin is kept at the left, right and top, the gap lies between samples and between rows,
// and the label height is reserved under each sample.
constexpr int kMargin = 24;
constexpr int kGap = 20;
constexpr int kLabelHeight = 22;

// The recipe and the label are borrowed pointers; they need to live only through the call that
// draws the sample, since the layout keeps none of them.
struct SSample {
    const char* recipe;
    ArtKeys keys;
    int width;
    int height;
    const char* label;
};

// Lays samples left to right, starting a new row when one would not fit, each named below.
class CSheetLayout {
public:
    // The sheet is held by reference and must outlive the layout.
    CSheetLayout(CScreenArtCanvas& sheet, EArtPalette palette) : m_sheet(sheet), m_palette(palette) {}

    // Closes an open row first. The text box takes 28 pixels and the pen moves 34, so after a
    // heading at the top margin of 24 the samples start at 58.
    void Heading(const std::string& text) {
        NewRow();
        m_sheet.DrawText({kMargin, static_cast<double>(m_y), kArtSheetWidth - kMargin, m_y + 28.0}, text,
                         ArtTextStyle{18, 700, ArtColour(m_palette, "text"), EArtAlign::kLeft});
        m_y += 34;
    }

    void Add(const SSample& sample) {
        // The right limit is 1280 - 24 = 1256, and a sample may end exactly there. In the first
        // row the background sample starts at 1076 and ends at 1236; the pen then stands at 1256,
        // so the next button of 148 opens a new row. Only the width is tested, so kArtSheetHeight
        // has to leave room for added rows.
        if (m_x + sample.width > kArtSheetWidth - kMargin) {
            NewRow();
        }
        m_sheet.Place(DrawArtRecipe(sample.recipe, sample.keys, sample.width, sample.height, m_palette), m_x, m_y);
        Label(sample.label, m_x, m_y + sample.height, sample.width);
        m_x += sample.width + kGap;
        // Samples align at their tops, so the tallest one with its label sets where the next row
        // begins. The first row's dialog gives 170 + 22 = 192.
        m_rowHeight = std::max(m_rowHeight, sample.height + kLabelHeight);
    }

    // The button samples of the ghost style sit on a strip of title bar, as on a screen.
    void AddOnTitleBar(const std::vector<SSample>& samples) {
        // Gaps lie before, between and after the samples: widths of 104, 104, 40 and 40 give a
        // strip of 388.
        int width = kGap;
        for (const SSample& s : samples) {
            width += s.width + kGap;
        }
        NewRow();
        // The list must not be empty, and the first sample's height stands for all of them. The
        // extra 16 is split into 8 above and 8 below.
        const int height = samples.front().height + 16;
        // The strip goes down before the samples, which would otherwise be covered by it.
        m_sheet.Place(DrawArtRecipe("titlebar", {}, width, height, m_palette), m_x, m_y);
        int x = m_x + kGap;
        for (const SSample& s : samples) {
            m_sheet.Place(DrawArtRecipe(s.recipe, s.keys, s.width, s.height, m_palette), x, m_y + 8);
            Label(s.label, x, m_y + height, s.width);
            x += s.width + kGap;
        }
        // Moves the pen itself because m_rowHeight is still 0 and NewRow would add nothing. The
        // pen's x never left the margin, so the next sample starts a fresh row.
        m_y += height + kLabelHeight + kGap;
    }

    void Icons() {
        NewRow();
        // Kept between calls, so the list is built once for all the sheets a run draws.
        static const std::vector<std::string> names = LineIconNames();
        for (const std::string& name : names) {
            Add({"icon", {{"name", name}}, 64, 40, name.c_str()});
        }
    }

    // Moves down only when the open row holds a sample, so calling it twice, or right after a
    // heading, leaves no empty band.
    void NewRow() {
        if (m_rowHeight > 0) {
            m_y += m_rowHeight + kGap;
        }
        m_x = kMargin;
        m_rowHeight = 0;
    }

private:
    // The text is centred in a box just as wide as the sample. A null label draws nothing, though
    // Add still reserves its height.
    void Label(const char* text, int x, int y, int width) {
        if (text) {
            m_sheet.DrawText({static_cast<double>(x), static_cast<double>(y), static_cast<double>(x + width),
                              static_cast<double>(y + kLabelHeight)},
                             text, ArtTextStyle{13, 400, ArtColour(m_palette, "text-muted"), EArtAlign::kCentre});
        }
    }

    CScreenArtCanvas& m_sheet;
    EArtPalette m_palette;
    // The top left corner of the next sample.
    int m_x = kMargin;
    int m_y = kMargin;
    // Includes the label; 0 means that the row is still empty.
    int m_rowHeight = 0;
};

}  // namespace

CScreenArtCanvas DrawArtSheet(EArtPalette palette) {
    // Drawn at full size before the layout starts, since everything else is placed on top of it.
    CScreenArtCanvas sheet = DrawArtRecipe("background", {}, kArtSheetWidth, kArtSheetHeight, palette);
    CSheetLayout layout(sheet, palette);
    layout.Heading(std::string("Screen art, ") + ArtPaletteName(palette));
    layout.Add({"logo", {}, 112, 112, "logo"});
    layout.Add({"wordmark", {}, 360, 96, "wordmark"});
    layout.Add({"dialog", {{"title", "44"}}, 300, 170, "dialog title=44"});
    layout.Add({"panel", {}, 200, 112, "panel"});
    layout.Add({"background", {}, 160, 112, "background"});
    for (const char* style : {"secondary", "primary"}) {
        for (const char* state : {"normal", "pressed", "disabled"}) {
            // The label names only the state; the style shows from the order, three secondary
            // buttons and then three primary ones.
            layout.Add({"button", {{"style", style}, {"state", state}}, 148, 56, state});
        }
    }
    layout.Add({"button", {{"style", "danger"}}, 148, 56, "danger"});
    layout.Add({"button", {{"icon", "search"}}, 56, 56, "search"});
    layout.Add({"button", {{"style", "primary"}, {"icon", "plus"}}, 56, 56, "plus"});
    layout.Add({"button",
                {{"icon", "home"}, {"icon-at", "top"}, {"icon-size", "48"}, {"icon-colour", "accent"}, {"radius", "16"}},
                120, 120, "tile"});
    // The same tile as before with only the state changed, so the two can be compared.
    layout.Add({"button",
                {{"icon", "home"}, {"icon-at", "top"}, {"icon-size", "48"}, {"icon-colour", "accent"}, {"radius", "16"},
                 {"state", "pressed"}},
                120, 120, "tile pressed"});
    layout.AddOnTitleBar({{"button", {{"style", "ghost"}, {"icon", "back"}, {"icon-at", "left"}}, 104, 40, "ghost back"},
                          {"button", {{"style", "ghost"}, {"state", "pressed"}, {"icon", "back"}, {"icon-at", "left"}},
                           104, 40, "pressed"},
                          {"button", {{"style", "ghost"}, {"icon", "close"}}, 40, 40, "close"},
                          {"button", {{"style", "ghost"}, {"icon", "menu"}}, 40, 40, "menu"}});
    for (const char* letter : {"Q", "W", "E", "zh"}) {
        layout.Add({"key", {{"letter", letter}}, 60, 68, letter});
    }
    layout.Add({"key", {{"letter", "A"}, {"state", "pressed"}}, 60, 68, "pressed"});
    layout.Add({"key", {{"letter", "B"}, {"state", "disabled"}}, 60, 68, "disabled"});
    layout.Add({"key", {{"icon", "back"}, {"style", "function"}}, 90, 68, "function"});
    layout.Add({"key", {{"letter", "确定"}, {"style", "accent"}, {"text-size", "22"}}, 110, 68, "accent"});
    layout.Add({"key", {{"letter", "拼"}, {"style", "function"}}, 60, 68, "拼"});
    layout.Add({"row", {{"chevron", "1"}}, 360, 60, "row chevron=1"});
    layout.Add({"row", {{"state", "selected"}}, 360, 60, "row selected"});
    for (const char* dir : {"up", "down", "left", "right"}) {
        layout.Add({"page", {{"dir", dir}}, 56, 56, dir});
    }
    layout.Add({"page", {{"dir", "down"}, {"state", "pressed"}}, 56, 56, "pressed"});
    layout.Add({"page", {{"dir", "up"}, {"state", "disabled"}}, 56, 56, "disabled"});
    for (const char* recipe : {"check", "radio"}) {
        layout.Add({recipe, {{"on", "1"}}, 64, 36, recipe});
        // Passes no settings, so it shows the recipe's defaults.
        layout.Add({recipe, {}, 64, 36, "off"});
        layout.Add({recipe, {{"on", "1"}, {"state", "disabled"}}, 64, 36, "disabled"});
    }
    layout.Add({"slider-track", {{"fill", "40"}}, 240, 32, "slider-track fill=40"});
    layout.Add({"slider-thumb", {}, 64, 32, "thumb"});
    layout.Add({"slider-thumb", {{"state", "pressed"}}, 64, 32, "pressed"});
    // Both ends of the range and one value between them.
    for (const char* value : {"0", "35", "100"}) {
        layout.Add({"progress", {{"value", value}}, 200, 16, value});
    }
    for (const char* angle : {"0", "45", "270"}) {
        layout.Add({"compass", {{"angle", angle}, {"face", "1"}}, 56, 56, angle});
    }
    layout.Add({"compass", {{"face", "1"}, {"north", "1"}}, 56, 56, "north=1"});
    for (const char* level : {"0", "2", "6"}) {
        layout.Add({"status", {{"level", level}}, 40, 40, level});
    }
    layout.Add({"status", {{"level", "3"}, {"charge", "charging"}}, 40, 40, "charging"});
    layout.Add({"status", {{"charge", "plugged"}}, 40, 40, "plugged"});
    for (const char* kind : {"no-fix", "muted", "gps"}) {
        layout.Add({"status", {{"kind", kind}}, 40, 40, kind});
    }
    layout.Add({"status", {{"kind", "no-fix"}, {"dim", "1"}}, 40, 40, "dim=1"});
    // Comes last because the number of icons follows LineIconNames; a longer list then moves no
    // other sample.
    layout.Icons();
    return sheet;
}

std::string ArtPngBytes(const CScreenArtCanvas& canvas) {
    std::vector<unsigned char> rgba;
    // Widened before multiplying, so the product is not formed in int. A full sheet takes 1280 *
    // 1260 * 4 = 6451200 bytes.
    rgba.reserve(static_cast<size_t>(canvas.Width()) * static_cast<size_t>(canvas.Height()) * 4);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const unsigned rgb = canvas.ColourAt(x, y);
            // The casts keep the low byte of each shift: 0x2667D9 becomes 0x26, 0x67, 0xD9, in the
            // order PNG_FORMAT_RGBA expects.
            rgba.push_back(static_cast<unsigned char>(rgb >> 16));
            rgba.push_back(static_cast<unsigned char>(rgb >> 8));
            rgba.push_back(static_cast<unsigned char>(rgb));
            rgba.push_back(static_cast<unsigned char>(canvas.AlphaAt(x, y)));
        }
    }
    png_image image;
    // libpng wants the struct zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(canvas.Width());
    image.height = static_cast<png_uint_32>(canvas.Height());
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer given, this pass only finds the size needed. The row stride of 0 tells libpng
    // that the rows are packed without padding, as the loop above wrote them.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
        return {};
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) {
        return {};
    }
    // The second pass sets size to the bytes really written, so the string is cut to that.
    bytes.resize(size);
    return bytes;
}

}  // namespace databuilder
