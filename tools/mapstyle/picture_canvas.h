#pragma once
// A small picture canvas for the artwork the tool draws itself: filled circles, rings, polygons
// and thick lines in 0x00BBGGRR colours, anti-aliased by 4 × 4 samples a pixel, and text in the
// application's font, over a transparent or a solid ground. The result becomes a package picture (24-bit with its mask) or
// a plain 24-bit bitmap file.
#include <string>
#include <vector>

#include "databuilder/picture_text.h"
#include "databuilder/ui_package_writer.h"

namespace mapstyle {

struct PicturePoint {
    double x;
    double y;
};

class CPictureCanvas final {
public:
    // Transparent; every pixel is 0 alpha until painted.
    CPictureCanvas(int width, int height);
    // Opaque, filled with colour.
    CPictureCanvas(int width, int height, unsigned colour);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Coordinates are in pixels, y downwards, pixel centres at .5.
    void FillCircle(PicturePoint centre, double radius, unsigned colour);
    void FillRing(PicturePoint centre, double outer, double inner, unsigned colour);
    // Even-odd filling of the closed outline.
    void FillPolygon(const std::vector<PicturePoint>& outline, unsigned colour);
    void FillRect(double left, double top, double right, double bottom, unsigned colour);
    // A polyline of the width with round joins and ends.
    void StrokeLine(const std::vector<PicturePoint>& points, double width, unsigned colour);
    // The text with the top-left corner of its line at (left, top).
    void DrawText(const databuilder::PictureText& text, int left, int top, unsigned colour);

    // The colour and the coverage (0-255) of a pixel.
    unsigned ColourAt(int x, int y) const;
    unsigned char AlphaAt(int x, int y) const;

    // 24-bit rows bottom first; the mask only when some pixel is not fully opaque.
    fixtures::PackageBitmap ToPackageBitmap() const;
    // A 24-bit bitmap file without trailer (the ground must be opaque for a sensible picture).
    std::string ToBitmapFile() const;

private:
    template <typename Inside>
    void Paint(double left, double top, double right, double bottom, unsigned colour, Inside inside);
    void Blend(int x, int y, unsigned colour, double coverage);

    int m_width;
    int m_height;
    std::vector<unsigned> m_colours;
    std::vector<double> m_alpha;
};

}  // namespace mapstyle
