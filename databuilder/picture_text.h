#pragma once
// Text on the pictures the data tools draw: a line of UTF-8 text rendered as the application
// renders its own texts, through the drawing library's FreeType renderer with the system font
// list (DroidSansFallback for Chinese, WenQuanYi Micro Hei for Latin letters and digits, DejaVu
// Sans as the last resort), anti-aliased. The canvases lay its coverage over their pictures.
#include <string>
#include <vector>

namespace databuilder {

struct PictureText {
    int width = 0;   // the sum of the characters' advances
    int height = 0;  // the font's line height
    int ascent = 0;  // rows of the line above the baseline
    std::vector<unsigned char> coverage;  // width × height, top row first, 0 (none) to 255 (ink)

    unsigned char At(int x, int y) const { return coverage[static_cast<size_t>(y * width + x)]; }
};

// Where the top-left corner of the text's line goes for its ink to be centred on (x, y): the
// middle of the columns and rows that hold ink, not of the line, so that a short text sits in the
// middle of a badge or a plate.
struct PictureTextOrigin {
    int left = 0;
    int top = 0;
};
PictureTextOrigin InkCentredOn(const PictureText& text, double x, double y);

// The text at pixelSize pixels and weight (400 regular, 700 bold); an empty picture for an empty
// text. Throws std::invalid_argument for text that is not UTF-8 or too long for one line
// (1024 pixels), std::runtime_error when no font of the list opens.
PictureText RenderPictureText(const std::string& utf8, int pixelSize, int weight);

}  // namespace databuilder
