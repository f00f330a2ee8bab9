/*
 * Paints shapes and texts onto four planes of doubles, one each for red, green, blue and alpha. A
 * shape becomes an outline in sample coordinates, which Lay draws in white on a black scratch
 * surface, averages to a coverage per pixel and hands to Compose with the paint's colour. DrawText
 * takes its coverage from the font renderer instead, but ends in Compose too. The library's state
 * is shared by the process, so a CScreenArtGraphics has to exist before a canvas is made and
 * outlive the drawing. ToPackageBitmap rounds the planes to bytes at the end.
 */
#include "databuilder/screen_art_canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "databuilder/utf16_text.h"
#include "drawing/batch_draw.h"
#include "drawing/cap_type.h"
#include "drawing/filled_polygon.h"
#include "drawing/text/font_host.h"
#include "drawing/text/font_lib.h"
#include "drawing/round_segments.h"
#include "drawing/text/text_draw.h"
#include "drawing/text/text_state.h"
#include "raster/dib.h"
#include "raster/dib_fill.h"
#include "raster/graph_lib.h"

namespace databuilder {
namespace {

// Samples a pixel side: shapes are rasterised on a grid of kSamples × kSamples per pixel.
constexpr int kSamples = 4;
constexpr unsigned kWhite = MRGB(255, 255, 255);
// The largest glyph cell the text caches hold (the drawing library's own limit is this too).
constexpr int kLargestText = 80;
// Half-widths the drawing library's round segments take, in samples.
constexpr int kWidestHalfStroke = 51;
constexpr double kPi = 3.14159265358979323846;

// Set at the end of the CScreenArtGraphics constructor and cleared by its destructor; Current()
// and the one-at-a-time check rely on it.
CScreenArtGraphics* g_pCurrentGraphics = nullptr;

// A 24-bit black surface that frees itself.
class CScratchDib {
public:
    CScratchDib(int width, int height) {
        MDibInit(&m_dib);
        if (!MDibCreate(&m_dib, width, height, 24, 0)) {
            throw std::runtime_error("no memory for a picture of " + std::to_string(width) + " x " +
                                     std::to_string(height));
        }
        // The surface must start black, because whatever is not drawn over is read back as no
        // coverage.
        MDibFillRect(&m_dib, 0, 0, width, height, 0);
    }
    ~CScratchDib() { MDibRelease(&m_dib); }
    CScratchDib(const CScratchDib&) = delete;
    CScratchDib& operator=(const CScratchDib&) = delete;

    M_DIB* Get() { return &m_dib; }
    // The green channel of pixel (x, y), y counted from the top.
    unsigned char Green(int x, int y) const {
        // Rows are stored bottom first, so y = 0 of a surface 40 high is row 39. A pixel is three
        // bytes in the order blue, green, red, hence the + 1.
        const int64_t stride = MDibRowStride(MDibWidth(&m_dib), 24);
        const int64_t row = MDibHeight(&m_dib) - 1 - y;
        return m_dib.lpBits[row * stride + 3 * x + 1];
    }

private:
    M_DIB m_dib;
};

// The batch draw on a surface for as long as the object lives.
class CBatchDraw {
public:
    // When this throws, the destructor does not run, so MEndBatchDraw is called only for a batch
    // that did begin.
    explicit CBatchDraw(M_DIB* dib) {
        if (!MBeginBatchDraw(dib)) {
            throw std::runtime_error("the drawing library takes no picture of this size");
        }
    }
    ~CBatchDraw() { MEndBatchDraw(); }
    CBatchDraw(const CBatchDraw&) = delete;
    CBatchDraw& operator=(const CBatchDraw&) = delete;
};

// Maps picture coordinates to the sample grid of a box whose top-left pixel is (x0, y0): sample
// i covers [x0 + i / kSamples, x0 + (i + 1) / kSamples), its index standing for its centre.
struct SSampleGrid {
    int x0;
    int y0;

    // floor, unlike a plain cast, also rounds downwards left of and above the origin, so the grid
    // stays even there. With x0 = 2, x = 3.3 gives 1.3 * 4 = 5.2, sample 5.
    tagPOINT operator()(ArtPoint p) const {
        return tagPOINT{static_cast<int>(std::floor((p.x - x0) * kSamples)),
                        static_cast<int>(std::floor((p.y - y0) * kSamples))};
    }
    int Length(double pixels) const { return static_cast<int>(std::lround(pixels * kSamples)); }
};

void FillOutline(const std::vector<ArtPoint>& outline, const SSampleGrid& grid, unsigned colour) {
    std::vector<tagPOINT> points;
    points.reserve(outline.size());
    for (const ArtPoint& p : outline) {
        points.push_back(grid(p));
    }
    if (points.size() >= 3) {
        MPolygon(points.data(), static_cast<unsigned>(points.size()), colour);
    }
}

// The outline of a rounded rectangle, clockwise from the top-left corner's arc.
std::vector<ArtPoint> RoundRectOutline(const ArtRect& rect, double radius) {
    // Half the shorter side is the most two corners can share: a radius of 15 on a 40 x 20
    // rectangle becomes 10.
    const double r = std::clamp(radius, 0.0, std::min(rect.Width(), rect.Height()) / 2);
    // A radius of 10 gives 15 steps a corner. Radius 0 still gives one step, so each corner is
    // written as two equal points and the outline stays a rectangle.
    const int steps = std::clamp(static_cast<int>(std::ceil(r * 1.5)), 1, 48);
    const ArtPoint centres[4] = {{rect.left + r, rect.top + r},
                                 {rect.right - r, rect.top + r},
                                 {rect.right - r, rect.bottom - r},
                                 {rect.left + r, rect.bottom - r}};
    std::vector<ArtPoint> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // With y downwards a growing angle turns clockwise. Corner 0 starts at pi, the leftmost
        // point of its arc, and ends at the topmost; each next corner starts a quarter turn
        // further on.
        const double start = kPi + corner * kPi / 2;
        for (int i = 0; i <= steps; ++i) {
            const double angle = start + i * (kPi / 2) / steps;
            outline.push_back({centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)});
        }
    }
    return outline;
}

std::vector<ArtPoint> CircleOutline(ArtPoint centre, double radius) {
    // Eight steps per pixel of radius keep a side under a pixel long up to radius 90, where the
    // cap of 720 is reached; tiny circles still get 16 sides.
    const int steps = std::clamp(static_cast<int>(std::ceil(radius * 8)), 16, 720);
    std::vector<ArtPoint> outline;
    for (int i = 0; i < steps; ++i) {
        const double angle = 2 * kPi * i / steps;
        outline.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return outline;
}

// Reads points[0], so the list must not be empty; the callers see to that. A negative inset grows
// the box by the margin.
ArtRect BoundsOf(const std::vector<ArtPoint>& points, double margin) {
    ArtRect box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const ArtPoint& p : points) {
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
               std::max(box.bottom, p.y)};
    }
    return box.Inset(-margin);
}

double Channel(unsigned rgb, int shift) {
    return static_cast<double>((rgb >> shift) & 0xFF);
}

unsigned Byte(double value) {
    return static_cast<unsigned>(std::lround(std::clamp(value, 0.0, 255.0)));
}

}  // namespace

CScreenArtGraphics::CScreenArtGraphics(int maxWidth, int maxHeight)
    : m_maxWidth(maxWidth), m_maxHeight(maxHeight) {
    if (g_pCurrentGraphics) {
        throw std::logic_error("the screen-art graphics are started already");
    }
    MGraphSetMaxFontSize(kLargestText, kLargestText);
    MGraphSetFontCacheSize(0x300000);
    // The anti-aliased line tables reach as far as the diagonal of the largest sample grid.
    MGraphInit(maxWidth * kSamples + 8, maxHeight * kSamples + 8);
    g_pCurrentGraphics = this;
}

// The fonts are given back before MGraphExit shuts down the library they came from.
CScreenArtGraphics::~CScreenArtGraphics() {
    for (auto& [key, font] : m_fonts) {
        Ext_DeleteMFont(font);
    }
    MGraphExit();
    g_pCurrentGraphics = nullptr;
}

CScreenArtGraphics& CScreenArtGraphics::Current() {
    if (!g_pCurrentGraphics) {
        throw std::logic_error("the screen-art graphics are not started");
    }
    return *g_pCurrentGraphics;
}

void* CScreenArtGraphics::Font(int size, int weight) {
    // The size is clamped before it becomes the key, so 80 and 100 share one font. The map owns
    // the fonts: a returned pointer holds until this object is destroyed, and callers must not
    // delete it.
    const std::pair<int, int> key{std::clamp(size, 4, kLargestText), weight};
    auto found = m_fonts.find(key);
    if (found == m_fonts.end()) {
        void* font = Ext_CreateMFont(key.first, weight, nullptr);
        if (!font) {
            throw std::runtime_error("the system fonts do not open (fonts-droid-fallback, fonts-wqy-microhei)");
        }
        found = m_fonts.emplace(key, font).first;
    }
    return found->second;
}

CScreenArtCanvas::CScreenArtCanvas(int width, int height) : m_width(width), m_height(height) {
    const CScreenArtGraphics& graphics = CScreenArtGraphics::Current();
    // The graphics were started with tables for this greatest size, and a shape's sample grid can
    // grow to the whole canvas.
    if (width < 1 || height < 1 || width > graphics.MaxWidth() || height > graphics.MaxHeight()) {
        throw std::invalid_argument("a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                                    " does not fit the screen");
    }
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    m_red.assign(pixels, 0.0);
    m_green.assign(pixels, 0.0);
    m_blue.assign(pixels, 0.0);
    m_alpha.assign(pixels, 0.0);
}

// Lays a colour over a pixel with straight alpha: the old colour weighs what the new one lets
// through, and the sum is divided by the new alpha. Red 255 at coverage 0.5 over black at alpha
// 0.5 leaves below = 0.25, alpha = 0.75 and red = 127.5 / 0.75 = 170. The position is not checked,
// so callers clip first.
void CScreenArtCanvas::Compose(int x, int y, unsigned rgb, double coverage) {
    // Besides saving work, this keeps a zero coverage on a transparent pixel from dividing 0 by 0.
    if (coverage <= 0) {
        return;
    }
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x);
    const double below = m_alpha[at] * (1 - coverage);
    const double alpha = coverage + below;
    m_red[at] = (Channel(rgb, 16) * coverage + m_red[at] * below) / alpha;
    m_green[at] = (Channel(rgb, 8) * coverage + m_green[at] * below) / alpha;
    m_blue[at] = (Channel(rgb, 0) * coverage + m_blue[at] * below) / alpha;
    m_alpha[at] = alpha;
}

// The screen shows 16-bit colours (5 bits of red and blue, 6 of green), cut from the pictures'
// 8 bits: a gradient is dithered in the pattern of a 4 x 4 Bayer matrix, so that its cut colours
// still run smoothly instead of in bands.
unsigned CScreenArtCanvas::PaintAt(const ArtPaint& paint, const ArtRect& box, int x, int y) const {
    // A single colour is returned exactly, without dithering. The height test also guards the
    // division below.
    if (paint.top == paint.bottom || box.Height() <= 0) {
        return paint.top;
    }
    static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16;
    // Measured at the pixel's centre. Lay also visits pixels just outside the box, and the clamp
    // gives them the end colours.
    const double t = std::clamp((y + 0.5 - box.top) / box.Height(), 0.0, 1.0);
    unsigned rgb = 0;
    for (int shift : {16, 8, 0}) {
        const double step = shift == 8 ? 4 : 8;  // the 16-bit colour's step of this channel
        const double value = Channel(paint.top, shift) * (1 - t) + Channel(paint.bottom, shift) * t;
        // The threshold lifts some pixels over the next 16-bit step. A red of 100 lies halfway
        // between 96 and 104: matrix entries 8 to 15 add at least 4.25 and reach 104, while 0 to 7
        // add at most 3.75 and are cut to 96. Byte stops the lift at 255.
        rgb |= Byte(std::floor(value + threshold * step)) << shift;
    }
    return rgb;
}

// The box serves twice: it limits the pixels visited, and it is the span of the paint's gradient.
// A draw that reaches further than the box and its margin is cut off, so callers pass a box that
// holds the whole shape.
template <typename Draw>
void CScreenArtCanvas::Lay(const ArtRect& box, const ArtPaint& paint, Draw draw) {
    // One more pixel on each side leaves room for samples on the box's very edge; the canvas
    // bounds then clip the area, which Compose depends on.
    const int x0 = std::max(0, static_cast<int>(std::floor(box.left)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(box.top)) - 1);
    const int x1 = std::min(m_width, static_cast<int>(std::ceil(box.right)) + 1);
    const int y1 = std::min(m_height, static_cast<int>(std::ceil(box.bottom)) + 1);
    if (x0 >= x1 || y0 >= y1 || paint.opacity <= 0) {
        return;
    }
    CScratchDib samples((x1 - x0) * kSamples, (y1 - y0) * kSamples);
    {
        CBatchDraw batch(samples.Get());
        draw(SSampleGrid{x0, y0});
    }
    // Sixteen samples at 255 make 4080. Eight white samples sum to 2040, a coverage of 0.5, which
    // an opacity of 0.5 turns into 0.25.
    constexpr double kFull = 255.0 * kSamples * kSamples;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned rgb = PaintAt(paint, box, x, y);
            unsigned sum = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    sum += samples.Green((x - x0) * kSamples + sx, (y - y0) * kSamples + sy);
                }
            }
            Compose(x, y, rgb, sum / kFull * paint.opacity);
        }
    }
}

void CScreenArtCanvas::FillRect(const ArtRect& rect, const ArtPaint& paint) {
    FillRoundRect(rect, 0, paint);
}

void CScreenArtCanvas::FillRoundRect(const ArtRect& rect, double radius, const ArtPaint& paint) {
    const std::vector<ArtPoint> outline = RoundRectOutline(rect, radius);
    Lay(rect, paint, [&](const SSampleGrid& grid) { FillOutline(outline, grid, kWhite); });
}

void CScreenArtCanvas::StrokeRoundRect(const ArtRect& rect, double radius, double width, const ArtPaint& paint) {
    const std::vector<ArtPoint> outer = RoundRectOutline(rect, radius);
    // Taking the width off the radius too keeps the band equally thick round the corners. A radius
    // of 4 with a width of 6 gives the hole square corners.
    const std::vector<ArtPoint> inner = RoundRectOutline(rect.Inset(width), std::max(0.0, radius - width));
    Lay(rect, paint, [&](const SSampleGrid& grid) {
        FillOutline(outer, grid, kWhite);
        // Black erases samples on the scratch surface only, so the picture inside the band stays
        // as it was.
        FillOutline(inner, grid, 0);
    });
}

void CScreenArtCanvas::FillCircle(ArtPoint centre, double radius, const ArtPaint& paint) {
    FillPolygon(CircleOutline(centre, radius), paint);
}

void CScreenArtCanvas::StrokeCircle(ArtPoint centre, double radius, double width, const ArtPaint& paint) {
    const std::vector<ArtPoint> outer = CircleOutline(centre, radius);
    const std::vector<ArtPoint> inner = CircleOutline(centre, std::max(0.0, radius - width));
    // The gradient span includes the margin of BoundsOf, so on circles and polygons it starts one
    // pixel above the shape and ends one below.
    Lay(BoundsOf(outer, 1), paint, [&](const SSampleGrid& grid) {
        FillOutline(outer, grid, kWhite);
        FillOutline(inner, grid, 0);
    });
}

void CScreenArtCanvas::FillPolygon(const std::vector<ArtPoint>& outline, const ArtPaint& paint) {
    if (outline.size() < 3) {
        return;
    }
    Lay(BoundsOf(outline, 1), paint, [&](const SSampleGrid& grid) { FillOutline(outline, grid, kWhite); });
}

void CScreenArtCanvas::StrokeLine(const std::vector<ArtPoint>& points, double width, const ArtPaint& paint) {
    if (points.empty()) {
        return;
    }
    // The box grows by half the width because the line and its round ends reach that far beyond
    // the points. All segments share one sample grid and are laid once, so a translucent line is
    // not darker where segments overlap.
    Lay(BoundsOf(points, width / 2 + 1), paint, [&](const SSampleGrid& grid) {
        // Half the width in samples: 3 pixels give 6. The cap of 51 samples means a line is drawn
        // at most 25.5 pixels wide, and the floor of 1 keeps a hairline visible.
        const int half = std::clamp(grid.Length(width / 2), 1, kWidestHalfStroke);
        const ShapeStyle plain{MaskFamily::kPlain, true};
        const auto segment = [&](ArtPoint from, ArtPoint to) {
            const tagPOINT a = grid(from);
            const tagPOINT b = grid(to);
            PaintRoundSegment(Vertex{a.x, a.y}, Vertex{b.x, b.y}, half, kWhite, kCapBoth, plain);
        };
        // The loop below has no pair to draw for a single point, so a segment from the point to
        // itself makes a dot.
        if (points.size() == 1) {
            segment(points[0], points[0]);
        }
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            segment(points[i], points[i + 1]);
        }
    });
}

void CScreenArtCanvas::Shadow(const ArtRect& rect, double radius, double blur, unsigned rgb, double opacity) {
    // Layer k reaches k / kLayers of the blur out; the layers are chosen so that the darkness at a
    // distance d from the edge falls as opacity × (1 - d / blur)², smooth to nothing.
    constexpr int kLayers = 10;
    // The darkness wanted in band k, counted outwards from the edge: opacity 0.5 gives 0.5 in band
    // 1, 0.02 in band 9 and 0.005 in band 10. It is held to 0.95 at most, which also keeps the
    // divisor below above zero.
    const auto target = [&](int band) {
        const double share = 1.0 - static_cast<double>(band - 1) / kLayers;
        return std::clamp(opacity, 0.0, 0.95) * share * share;
    };
    // Runs from the widest layer inwards, since each layer's strength counts on the wider ones
    // lying there already. These are filled shapes, not rings, so the rectangle itself is darkened
    // as well, and whatever casts the shadow has to be drawn afterwards.
    for (int k = kLayers; k >= 1; --k) {
        const double outside = k == kLayers ? 0.0 : target(k + 1);
        // Solves 1 - (1 - outside) * (1 - layer) = target(k). At opacity 0.5, band 9 needs 1 -
        // 0.98 / 0.995, about 0.015, over the 0.005 of band 10.
        const double layer = 1 - (1 - target(k)) / (1 - outside);
        const double grow = blur * k / kLayers;
        FillRoundRect(rect.Inset(-grow), radius + grow, ArtPaint::Solid(rgb, layer));
    }
}

void CScreenArtCanvas::DrawText(const ArtRect& rect, const std::string& utf8, const ArtTextStyle& style) {
    std::u16string text;
    if (!Utf16FromUtf8(utf8, &text)) {
        throw std::invalid_argument("the text \"" + utf8 + "\" is not UTF-8");
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(rect.left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(rect.top)));
    const int x1 = std::min(m_width, static_cast<int>(std::ceil(rect.right)));
    const int y1 = std::min(m_height, static_cast<int>(std::ceil(rect.bottom)));
    if (text.empty() || x0 >= x1 || y0 >= y1) {
        return;
    }
    std::vector<unsigned short> units(text.begin(), text.end());
    // MDrawText is given no length, so the text has to end in a zero.
    units.push_back(0);
    const unsigned across = style.align == EArtAlign::kCentre  ? kTextAlignCentre
                            : style.align == EArtAlign::kRight ? kTextAlignRight
                                                               : 0;
    CScratchDib coverage(x1 - x0, y1 - y0);
    {
        CBatchDraw batch(coverage.Get());
        // Font, colour and style belong to the whole process, so the previous ones are kept and
        // put back. Font() is evaluated before MSetFont, so if it throws, no setting has changed
        // yet.
        void* previousFont = MSetFont(CScreenArtGraphics::Current().Font(style.size, style.weight));
        const unsigned previousColour = MSetTextColor(kWhite);
        const TEXT_STYLE previousStyle = MSetTextStyle(TEXT_STYLE_PLAIN);
        // Keeps the full rectangle although the surface is clipped, so the text is aligned as if
        // nothing were cut. A rectangle from -10 to 50 gives x0 = 0 and local -10 to 50, still
        // centred on 20.
        const tagRECT local{static_cast<int>(std::lround(rect.left)) - x0, static_cast<int>(std::lround(rect.top)) - y0,
                            static_cast<int>(std::lround(rect.right)) - x0,
                            static_cast<int>(std::lround(rect.bottom)) - y0};
        MDrawText(local, units.data(), across | kTextAlignMiddle);
        MSetTextStyle(previousStyle);
        MSetTextColor(previousColour);
        MSetFont(previousFont);
    }
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Compose(x, y, style.rgb, coverage.Green(x - x0, y - y0) / 255.0);
        }
    }
}

// Straight colour, not weakened by alpha; a pixel nothing was laid on reads as black. Neither this
// nor AlphaAt checks the position.
unsigned CScreenArtCanvas::ColourAt(int x, int y) const {
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x);
    return Byte(m_red[at]) << 16 | Byte(m_green[at]) << 8 | Byte(m_blue[at]);
}

unsigned CScreenArtCanvas::AlphaAt(int x, int y) const {
    return Byte(m_alpha[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] * 255);
}

void CScreenArtCanvas::Place(const CScreenArtCanvas& picture, int x, int y) {
    for (int py = 0; py < picture.m_height; ++py) {
        for (int px = 0; px < picture.m_width; ++px) {
            // Clips pixel by pixel, so x and y may be negative and the picture may hang over any
            // side.
            if (x + px >= 0 && y + py >= 0 && x + px < m_width && y + py < m_height) {
                const size_t at = static_cast<size_t>(py) * static_cast<size_t>(picture.m_width) + static_cast<size_t>(px);
                // The colour passes through 8 bits here, while the alpha keeps its full precision.
                Compose(x + px, y + py, picture.ColourAt(px, py), picture.m_alpha[at]);
            }
        }
    }
}

fixtures::PackageBitmap CScreenArtCanvas::ToPackageBitmap() const {
    bool opaque = true;
    for (double alpha : m_alpha) {
        // Compared as the byte the mask would store, so an alpha of 0.999 counts as opaque. One
        // pixel below that gives the whole picture a mask.
        opaque = opaque && Byte(alpha * 255) == 255;
    }
    fixtures::PackageBitmap bitmap = fixtures::BlankBitmap(m_width, m_height, !opaque);
    for (int y = 0; y < m_height; ++y) {
        // Row 0 of the canvas goes to the last stored row: y = 0 of a picture 10 high is row 9.
        // The mask uses the same row order and is written only when the bitmap was made with one.
        const int stored = m_height - 1 - y;
        for (int x = 0; x < m_width; ++x) {
            fixtures::SetRgb(bitmap, x, stored, ColourAt(x, y));
            if (!opaque) {
                bitmap.mask[static_cast<size_t>(stored) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] =
                    static_cast<unsigned char>(AlphaAt(x, y));
            }
        }
    }
    return bitmap;
}

}  // namespace databuilder
