/*
 * Rasterises shapes without smoothing into two arrays, one colour and one mask byte per pixel.
 * Round and slanted shapes are distance or side tests that Each evaluates at every pixel centre,
 * while rectangles and letters fill whole pixels through Rect; both routes end in Set, which clips
 * to the canvas and makes the pixel opaque. Paint is not blended, so the order of calls decides
 * which shape lies on top. Bitmap and BmpRows copy the state out without changing it, so drawing
 * can go on afterwards, and only Bitmap carries the mask.
 */
#pragma once
// A small painter for the icons and pictures of the navigation panel tests: discs, thick strokes,
// triangles and blocky letters on a 24-bit picture with a mask, drawn top row first and handed to
// the package writer as a bitmap (bottom row first) or to the BMP writer as rows.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/fixtures/ui_package_writer.h"

namespace mapview_test {

class IconCanvas {
public:
    // Unless opaque is set, rgb fills the colour array but stays masked out until a shape covers
    // the pixel.
    IconCanvas(int width, int height, unsigned rgb = 0, bool opaque = false)
        : m_width(width),
          m_height(height),
          m_rgb(static_cast<size_t>(width * height), rgb),
          m_alpha(static_cast<size_t>(width * height), opaque ? 255 : 0) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Pixels outside the canvas are dropped here, so shapes may overhang any edge. A painted pixel
    // cannot be made transparent again.
    void Set(int x, int y, unsigned rgb) {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height) {
            m_rgb[Index(x, y)] = rgb;
            m_alpha[Index(x, y)] = 255;
        }
    }
    // x1 and y1 are exclusive, so rectangles that share an edge value meet without overlap;
    // Letters relies on this for its dots.
    void Rect(int x0, int y0, int x1, int y1, unsigned rgb) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                Set(x, y, rgb);
            }
        }
    }
    void Disc(double cx, double cy, double r, unsigned rgb) {
        Each([&](double x, double y) { return std::hypot(x - cx, y - cy) <= r; }, rgb);
    }
    // The width straddles r: with r 10 and width 4 the ring covers distances 8 to 12 from the
    // centre.
    void Ring(double cx, double cy, double r, double width, unsigned rgb) {
        Each([&](double x, double y) { return std::fabs(std::hypot(x - cx, y - cy) - r) <= width / 2; }, rgb);
    }
    // A stroke of the width along the points, with round joints.
    void Stroke(const std::vector<std::pair<double, double>>& points, double width, unsigned rgb) {
        // Writing the bound as i + 1 keeps an empty list from wrapping the unsigned size; fewer
        // than two points paint nothing.
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const auto [ax, ay] = points[i];
            const auto [bx, by] = points[i + 1];
            Each([&](double x, double y) { return SegmentDistance(x, y, ax, ay, bx, by) <= width / 2; }, rgb);
        }
    }
    void Triangle(std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> c,
                  unsigned rgb) {
        Each([&](double x, double y) { return Inside(x, y, a, b, c); }, rgb);
    }
    // An arrow along the points with its head in the direction of the last segment.
    void Arrow(const std::vector<std::pair<double, double>>& points, double width, double head,
               unsigned rgb) {
        Stroke(points, width, rgb);
        // Needs at least two points, and the last two must differ because their distance is a
        // divisor below.
        const auto [ax, ay] = points[points.size() - 2];
        const auto [bx, by] = points.back();
        const double length = std::hypot(bx - ax, by - ay);
        const double dx = (bx - ax) / length;
        const double dy = (by - ay) / length;
        // The shaft ends at the base of the head, and the tip lies head beyond the last point.
        // From (0, 10) to (10, 10) with head 5 the tip is (15, 10) and the base corners are (10,
        // 14.5) and (10, 5.5).
        Triangle({bx + dx * head, by + dy * head}, {bx - dy * head * 0.9, by + dx * head * 0.9},
                 {bx + dy * head * 0.9, by - dx * head * 0.9}, rgb);
    }
    // Blocky letters of a 5 x 7 cell font (k, m, P and digits are all the tests need), scale pixels
    // a cell dot, from the top-left corner.
    void Letters(const std::string& text, int x, int y, int scale, unsigned rgb) {
        for (char c : text) {
            const char* const* rows = Glyph(c);
            // A character without a glyph has null rows: nothing is drawn, but x still advances,
            // which leaves a blank cell.
            for (int row = 0; row < 7 && rows; ++row) {
                for (int col = 0; col < 5; ++col) {
                    if (rows[row][col] == '#') {
                        Rect(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale,
                             rgb);
                    }
                }
            }
            // Five dots of glyph and one of gap: at scale 2 the next letter starts 12 pixels
            // further right.
            x += 6 * scale;
        }
    }

    fixtures::PackageBitmap Bitmap() const {
        fixtures::PackageBitmap bitmap;
        bitmap.width = m_width;
        bitmap.height = m_height;
        // Colour rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and gets
        // 16.
        const int stride = (m_width * 3 + 3) / 4 * 4;
        bitmap.pixels.assign(static_cast<size_t>(stride * m_height), 0);
        bitmap.mask.assign(static_cast<size_t>(m_width * m_height), 0);
        for (int y = 0; y < m_height; ++y) {
            // Turns the picture upside down for storage: with height 4, canvas row 0 goes to
            // stored row 3.
            const int stored = m_height - 1 - y;
            for (int x = 0; x < m_width; ++x) {
                const unsigned rgb = m_rgb[Index(x, y)];
                unsigned char* p = &bitmap.pixels[static_cast<size_t>(stored * stride + x * 3)];
                p[0] = static_cast<unsigned char>(rgb);
                p[1] = static_cast<unsigned char>(rgb >> 8);
                p[2] = static_cast<unsigned char>(rgb >> 16);
                // The mask is flipped like the colours but has no row padding, so it steps by
                // m_width and not by stride.
                bitmap.mask[static_cast<size_t>(stored * m_width + x)] = m_alpha[Index(x, y)];
            }
        }
        return bitmap;
    }
    // The unpadded 24-bit rows, bottom row first, as a BMP file stores them.
    std::vector<std::string> BmpRows() const {
        // The mask is left out, so unpainted pixels appear in the colour given to the constructor.
        std::vector<std::string> rows;
        for (int y = m_height - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < m_width; ++x) {
                const unsigned rgb = m_rgb[Index(x, y)];
                row += static_cast<char>(rgb & 0xFF);
                row += static_cast<char>(rgb >> 8 & 0xFF);
                row += static_cast<char>(rgb >> 16 & 0xFF);
            }
            rows.push_back(row);
        }
        return rows;
    }

private:
    // Row-major with the top row first, and unchecked: callers must pass coordinates inside the
    // canvas.
    size_t Index(int x, int y) const { return static_cast<size_t>(y * m_width + x); }
    template <class Test>
    void Each(Test test, unsigned rgb) {
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                // Sampling at pixel centres keeps shapes symmetric: for a disc centred at x = 8 on
                // a canvas 16 wide, columns 0 and 15 are both 7.5 away.
                if (test(x + 0.5, y + 0.5)) {
                    Set(x, y, rgb);
                }
            }
        }
    }
    static double SegmentDistance(double x, double y, double ax, double ay, double bx, double by) {
        const double vx = bx - ax;
        const double vy = by - ay;
        // t is the projection of the point onto the segment, clamped to its ends, which gives
        // strokes their round ends and joints. For (0, 0) to (10, 0) and the point (13, 4), t is
        // 1.3, clamped to 1, and the distance is 5. The two ends must differ, as the squared
        // length is the divisor.
        const double t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
        return std::hypot(x - (ax + t * vx), y - (ay + t * vy));
    }
    static bool Inside(double x, double y, std::pair<double, double> a, std::pair<double, double> b,
                       std::pair<double, double> c) {
        auto side = [&](std::pair<double, double> p, std::pair<double, double> q) {
            return (q.first - p.first) * (y - p.second) - (q.second - p.second) * (x - p.first);
        };
        const double d1 = side(a, b);
        const double d2 = side(b, c);
        const double d3 = side(c, a);
        // Accepting all signs positive or all negative lets the corners come in either winding
        // order; a zero counts as inside, so edges are painted.
        return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
    }
    // Matching is case-sensitive, and the rows are static tables that the caller must not free.
    static const char* const* Glyph(char c) {
        static const char* const k[] = {"#....", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"};
        static const char* const m[] = {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"};
        static const char* const p[] = {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};
        static const char* const n1[] = {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."};
        static const char* const n2[] = {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"};
        switch (c) {
            case 'k':
                return k;
            case 'm':
                return m;
            case 'P':
                return p;
            case '1':
                return n1;
            case '2':
                return n2;
            default:
                return nullptr;
        }
    }

    int m_width;
    int m_height;
    std::vector<unsigned> m_rgb;
    std::vector<unsigned char> m_alpha;
};

}  // namespace mapview_test
