#pragma once
// The canvas of the screen-art painter: a picture with straight alpha that shapes and texts are
// laid onto, one over the other. Every shape is rasterised by the project's drawing library in
// white on black at four times the picture's resolution, and the coverage of each pixel's sixteen
// samples lays the shape's paint over the picture; texts are rasterised by the drawing library's
// FreeType renderer with the system font list (the application's CJK font) at the picture's own
// resolution. Coordinates are picture pixels, y downwards; pixel (x, y) covers [x, x+1) × [y, y+1).
//
// The drawing library is a process-wide state: a CScreenArtGraphics must live while canvases draw.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "databuilder/ui_package_writer.h"

namespace databuilder {

// Starts the graphics library for pictures up to maxWidth × maxHeight and keeps the fonts the
// canvases open; one at a time. Throws std::logic_error when another one lives.
class CScreenArtGraphics {
public:
    CScreenArtGraphics(int maxWidth, int maxHeight);
    ~CScreenArtGraphics();
    CScreenArtGraphics(const CScreenArtGraphics&) = delete;
    CScreenArtGraphics& operator=(const CScreenArtGraphics&) = delete;

    // The living one; throws std::logic_error when there is none.
    static CScreenArtGraphics& Current();
    int MaxWidth() const { return m_maxWidth; }
    int MaxHeight() const { return m_maxHeight; }
    // The system font list at this pixel size and weight, opened once.
    void* Font(int size, int weight);

private:
    int m_maxWidth;
    int m_maxHeight;
    std::map<std::pair<int, int>, void*> m_fonts;
};

struct ArtPoint {
    double x;
    double y;
};

struct ArtRect {
    double left;
    double top;
    double right;
    double bottom;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    ArtRect Inset(double by) const { return {left + by, top + by, right - by, bottom - by}; }
    ArtRect Offset(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
};

// What a shape is filled with: one colour, or a vertical gradient from the top of the shape's
// box to its bottom (dithered for the 16-bit screen); at an opacity (0 to 1).
struct ArtPaint {
    unsigned top;
    unsigned bottom;
    double opacity = 1.0;

    static ArtPaint Solid(unsigned rgb, double opacity = 1.0) { return {rgb, rgb, opacity}; }
    static ArtPaint Gradient(unsigned top, unsigned bottom) { return {top, bottom, 1.0}; }
};

enum class EArtAlign { kLeft, kCentre, kRight };

struct ArtTextStyle {
    int size = 24;  // pixels
    int weight = 400;
    unsigned rgb = 0;
    EArtAlign align = EArtAlign::kCentre;
};

class CScreenArtCanvas {
public:
    // Transparent; throws std::invalid_argument for a side below 1 or beyond the graphics' size.
    CScreenArtCanvas(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    void FillRect(const ArtRect& rect, const ArtPaint& paint);
    // A rectangle with corners rounded by radius (cut to half the shorter side).
    void FillRoundRect(const ArtRect& rect, double radius, const ArtPaint& paint);
    // The band of the given width inside the edge of a rounded rectangle.
    void StrokeRoundRect(const ArtRect& rect, double radius, double width, const ArtPaint& paint);
    void FillCircle(ArtPoint centre, double radius, const ArtPaint& paint);
    void StrokeCircle(ArtPoint centre, double radius, double width, const ArtPaint& paint);
    void FillPolygon(const std::vector<ArtPoint>& outline, const ArtPaint& paint);
    // A line of the width through the points with round joins and ends.
    void StrokeLine(const std::vector<ArtPoint>& points, double width, const ArtPaint& paint);
    // A soft shadow under a rounded rectangle: fading out over blur pixels, darkest at opacity.
    void Shadow(const ArtRect& rect, double radius, double blur, unsigned rgb, double opacity);
    // A line of text (UTF-8) in the rectangle, centred vertically and placed across by the style;
    // throws std::invalid_argument for text that is not UTF-8.
    void DrawText(const ArtRect& rect, const std::string& utf8, const ArtTextStyle& style);

    // The colour (0xRRGGBB) and the coverage (0 to 255) of a pixel.
    unsigned ColourAt(int x, int y) const;
    unsigned AlphaAt(int x, int y) const;
    // Lays another canvas over this one with its top-left corner at (x, y).
    void Place(const CScreenArtCanvas& picture, int x, int y);

    // The picture for a package: 24-bit rows bottom first, with a mask unless fully opaque.
    fixtures::PackageBitmap ToPackageBitmap() const;

private:
    struct SCoverage;
    // Rasterises what draw draws (in white, in the coordinates of a sample grid whose origin is
    // the box's top-left pixel) and lays paint over the pixels it covers.
    template <typename Draw>
    void Lay(const ArtRect& box, const ArtPaint& paint, Draw draw);
    void Compose(int x, int y, unsigned rgb, double coverage);
    unsigned PaintAt(const ArtPaint& paint, const ArtRect& box, int x, int y) const;

    int m_width;
    int m_height;
    std::vector<double> m_red, m_green, m_blue, m_alpha;
};

}  // namespace databuilder
