/*
 * Draws named line figures by looking the name up in a table and running the drawing function
 * stored there. Each figure is written in coordinates of a 24-unit grid and knows nothing of
 * pixels; the pen it receives turns them into canvas positions and carries the stroke width and
 * paint. Curves are built as runs of points, which lets a figure join arcs and straight pieces
 * into one path. The table is built on first use and shared by the drawing call and the list of
 * names, so a new figure needs a function and one entry there.
 */
#include "databuilder/screen_art_icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace databuilder {
namespace {

// The coordinates of the figures are written for this size; another value would shrink or enlarge
// them all within their boxes.
constexpr double kGrid = 24;
constexpr double kPi = 3.14159265358979323846;

using Path = std::vector<ArtPoint>;

// The icon's design grid laid into a box: strokes and fills in grid units.
class CIconPen {
public:
    // Fits the grid into the largest square centred in the box. A box 48 wide and 32 high at the
    // origin gives a scale of 1.33 and a left edge of 8. The stroke is already in pixels and is
    // not scaled.
    CIconPen(CScreenArtCanvas& canvas, const ArtRect& box, double stroke, const ArtPaint& paint)
        : m_canvas(canvas), m_paint(paint), m_stroke(stroke) {
        const double side = std::min(box.Width(), box.Height());
        m_scale = side / kGrid;
        m_x = box.left + (box.Width() - side) / 2;
        m_y = box.top + (box.Height() - side) / 2;
    }

    void Line(const Path& grid) const { m_canvas.StrokeLine(Map(grid), m_stroke, m_paint); }
    // Takes a copy because it repeats the first point at the end to join the outline up. The path
    // must not be empty.
    void Closed(Path grid) const {
        grid.push_back(grid.front());
        Line(grid);
    }
    void Fill(const Path& grid) const { m_canvas.FillPolygon(Map(grid), m_paint); }
    void Dot(ArtPoint centre, double radius) const {
        m_canvas.FillCircle(Map({centre})[0], radius * m_scale, m_paint);
    }
    // The radius is scaled from the grid, but the half stroke added to it is in pixels: radius 6
    // at scale 2 with a stroke of 4 asks the canvas for 14.
    void Ring(ArtPoint centre, double radius) const {
        m_canvas.StrokeCircle(Map({centre})[0], radius * m_scale + m_stroke / 2, m_stroke, m_paint);
    }
    void Box(double left, double top, double right, double bottom, double radius) const {
        const ArtRect r{m_x + left * m_scale, m_y + top * m_scale, m_x + right * m_scale, m_y + bottom * m_scale};
        // The negative inset makes the rectangle larger by half a stroke, and the corner radius
        // grows by the same amount; the two belong together, as in Ring.
        m_canvas.StrokeRoundRect(r.Inset(-m_stroke / 2), radius * m_scale + m_stroke / 2, m_stroke, m_paint);
    }
    void Block(double left, double top, double right, double bottom) const {
        m_canvas.FillRect({m_x + left * m_scale, m_y + top * m_scale, m_x + right * m_scale, m_y + bottom * m_scale},
                          m_paint);
    }

private:
    // Turns grid units into pixels. Inside the class this name hides the later free function that
    // draws the map icon.
    Path Map(const Path& grid) const {
        Path points;
        for (const ArtPoint& p : grid) {
            points.push_back({m_x + p.x * m_scale, m_y + p.y * m_scale});
        }
        return points;
    }

    // Held by reference, so a pen must not outlive its canvas; DrawLineIcon makes one for a single
    // call.
    CScreenArtCanvas& m_canvas;
    ArtPaint m_paint;
    double m_stroke;
    double m_scale = 1;
    double m_x = 0;
    double m_y = 0;
};

// Points along an arc around centre, angles in degrees clockwise from east (y grows downwards).
Path Arc(ArtPoint centre, double radius, double from, double to) {
    Path points;
    // One piece for about every 6 degrees, but at least 4, so short arcs still look round: a sweep
    // of 90 gives 15 pieces, a sweep of 12 gives 4.
    const int steps = std::max(4, static_cast<int>(std::fabs(to - from) / 6));
    // Both ends are included, which lets the callers join arcs to other points exactly. If to is
    // less than from, the arc runs anticlockwise.
    for (int i = 0; i <= steps; ++i) {
        const double angle = (from + (to - from) * i / steps) * kPi / 180;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return points;
}

void Gear(const CIconPen& pen) {
    constexpr ArtPoint kCentre{12, 12};
    pen.Ring(kCentre, 3);
    pen.Ring(kCentre, 6.5);
    // Eight teeth 45 degrees apart, each a short stroke from radius 7.5 to 9.5, outside the ring
    // at 6.5.
    for (int tooth = 0; tooth < 8; ++tooth) {
        const double angle = tooth * kPi / 4;
        pen.Line({{12 + 7.5 * std::cos(angle), 12 + 7.5 * std::sin(angle)},
                  {12 + 9.5 * std::cos(angle), 12 + 9.5 * std::sin(angle)}});
    }
}

void Star(const CIconPen& pen) {
    Path outline;
    for (int i = 0; i < 10; ++i) {
        // Even points are the tips and odd ones the notches, 36 degrees apart, starting straight
        // up.
        const double radius = i % 2 == 0 ? 9.5 : 4.2;
        const double angle = -kPi / 2 + i * kPi / 5;
        // A five-pointed star reaches further up than down from its centre. With the centre at
        // 12.8 it spans about 3.3 to 20.5 and so looks centred in the grid.
        outline.push_back({12 + radius * std::cos(angle), 12.8 + radius * std::sin(angle)});
    }
    pen.Closed(outline);
}

void Satellite(const CIconPen& pen) {
    // The body, a solar panel on each side along the diagonal, and its signal towards the lower
    // right.
    pen.Closed({{12, 8}, {16, 12}, {12, 16}, {8, 12}});
    pen.Closed({{14.5, 6.5}, {17, 4}, {20, 7}, {17.5, 9.5}});
    pen.Closed({{6.5, 14.5}, {4, 17}, {7, 20}, {9.5, 17.5}});
    // Angles of 25 to 65 lie evenly about 45, which points to the lower right since y grows
    // downwards.
    pen.Line(Arc({12, 12}, 7, 25, 65));
    pen.Line(Arc({12, 12}, 10, 25, 65));
}

void Sound(const CIconPen& pen) {
    pen.Closed({{3.5, 9.5}, {7.5, 9.5}, {12.5, 5}, {12.5, 19}, {7.5, 14.5}, {3.5, 14.5}});
    pen.Line(Arc({12.5, 12}, 4, -45, 45));
    pen.Line(Arc({12.5, 12}, 8, -50, 50));
}

void Battery(const CIconPen& pen) {
    pen.Box(2.5, 7, 19, 17, 2);
    pen.Line({{21.5, 10.5}, {21.5, 13.5}});
    // The filling is fixed in this figure; a battery that shows its level is drawn by the status
    // icon's recipe.
    pen.Block(5, 9.5, 13.5, 14.5);
}

void Home(const CIconPen& pen) {
    pen.Line({{3, 11.5}, {12, 3.5}, {21, 11.5}});
    // The walls start at 9.5, just under the roof, whose slope passes x = 6 at about 8.8.
    pen.Line({{6, 9.5}, {6, 20.5}, {18, 20.5}, {18, 9.5}});
    pen.Line({{10, 20.5}, {10, 14.5}, {14, 14.5}, {14, 20.5}});
}

// A key cap pointing left with a cross: delete the last character.
void Backspace(const CIconPen& pen) {
    pen.Closed({{8.5, 5}, {21, 5}, {21, 19}, {8.5, 19}, {2.5, 12}});
    pen.Line({{11.5, 9}, {17, 15}});
    pen.Line({{17, 9}, {11.5, 15}});
}

// A map marker: a round head over its point, with a ring in the head.
void Pin(const CIconPen& pen) {
    // Runs clockwise from the lower left over the top to the lower right. The end is 405 and not
    // 45, because 135 to 45 would take the short way across the bottom.
    Path outline = Arc({12, 9.5}, 7, 135, 405);
    outline.push_back({12, 21.5});
    pen.Closed(outline);
    pen.Ring({12, 9.5}, 2);
}

void Office(const CIconPen& pen) {
    pen.Box(5, 3, 19, 20.5, 1);
    pen.Line({{2.5, 20.5}, {21.5, 20.5}});
    for (double y : {7.0, 11.0, 15.0}) {
        // A stroke of 0.1 units is little more than its two round caps, so each window shows as a
        // dot.
        pen.Line({{9, y}, {9.1, y}});
        pen.Line({{15, y}, {15.1, y}});
    }
}

void Road(const CIconPen& pen) {
    // The road's edges meeting towards the horizon, its centre line dashed.
    pen.Line({{6.5, 21}, {10.5, 3.5}});
    pen.Line({{17.5, 21}, {13.5, 3.5}});
    // The dashes shorten upwards, 3, then 2.5, then 1.5 units, which gives the sense of distance.
    pen.Line({{12, 20}, {12, 17}});
    pen.Line({{12, 13.5}, {12, 11}});
    pen.Line({{12, 8}, {12, 6.5}});
}

void Map(const CIconPen& pen) {
    // A map folded in three.
    pen.Closed({{3, 6}, {9, 4}, {15, 6}, {21, 4}, {21, 18}, {15, 20}, {9, 18}, {3, 20}});
    pen.Line({{9, 4}, {9, 18}});
    pen.Line({{15, 6}, {15, 20}});
}

void Book(const CIconPen& pen) {
    // An open book.
    pen.Closed({{2.5, 5}, {8.5, 5}, {12, 7.5}, {12, 20.5}, {8.5, 18.5}, {2.5, 18.5}});
    // The right page mirrors the left one about x = 12, and both share the spine, so a change to
    // one needs the same change in the other.
    pen.Closed({{21.5, 5}, {15.5, 5}, {12, 7.5}, {12, 20.5}, {15.5, 18.5}, {21.5, 18.5}});
}

void Power(const CIconPen& pen) {
    // The sweep of 290 degrees leaves a gap of 70 centred on the top, where the upright stroke
    // passes through.
    pen.Line(Arc({12, 13}, 8, -55, 235));
    pen.Line({{12, 3}, {12, 11.5}});
}

void Route(const CIconPen& pen) {
    // From the start ring at the lower left, round two bends, to the end point at the upper right.
    Path path{{7.5, 18}, {13, 18}};
    // Going from 90 down to -90 bends round the right side, from (13, 18) up to (13, 11).
    const Path lower = Arc({13, 14.5}, 3.5, 90, -90);
    path.insert(path.end(), lower.begin(), lower.end());
    // Going from 90 up to 270 bends round the left side, from (11, 11) to (11, 4). The straight
    // piece between the bends comes from joining the two arcs in one path.
    const Path upper = Arc({11, 7.5}, 3.5, 90, 270);
    path.insert(path.end(), upper.begin(), upper.end());
    path.push_back({16.5, 4});
    pen.Line(path);
    pen.Ring({5, 18}, 2);
    pen.Dot({19, 4}, 2.6);
}

void Info(const CIconPen& pen) {
    pen.Ring({12, 12}, 9);
    pen.Dot({12, 7.5}, 1.4);
    pen.Line({{12, 11}, {12, 17}});
}

void Locate(const CIconPen& pen) {
    // Cross hairs round the car's place: back to where the car is.
    pen.Ring({12, 12}, 6);
    pen.Dot({12, 12}, 2.2);
    pen.Line({{12, 2}, {12, 5}});
    pen.Line({{12, 19}, {12, 22}});
    pen.Line({{2, 12}, {5, 12}});
    pen.Line({{19, 12}, {22, 12}});
}

void Move(const CIconPen& pen) {
    // Four arrows out from the middle: the map moves under the finger.
    pen.Line({{12, 3}, {12, 21}});
    pen.Line({{3, 12}, {21, 12}});
    for (const Path& head : {Path{{9, 6}, {12, 3}, {15, 6}}, Path{{9, 18}, {12, 21}, {15, 18}},
                             Path{{6, 9}, {3, 12}, {6, 15}}, Path{{18, 9}, {21, 12}, {18, 15}}}) {
        pen.Line(head);
    }
}

void Rotate(const CIconPen& pen) {
    // An arrow round the middle: the map turns under the finger. Its head at the arc's end points
    // along the arc (clockwise).
    constexpr double kEnd = 220;
    const Path arc = Arc({12, 12}, 8, -50, kEnd);
    pen.Line(arc);
    const ArtPoint tip = arc.back();
    // A quarter turn on from the arc's end angle is the direction of travel there: 220 becomes 310
    // degrees, up and to the right.
    const double along = (kEnd + 90) * kPi / 180;
    const ArtPoint d{std::cos(along), std::sin(along)};
    const ArtPoint n{-d.y, d.x};
    // Each barb starts 3.5 units behind the tip and 3 to one side; n is d turned by a quarter,
    // which gives the two sides.
    pen.Line({{tip.x - 3.5 * d.x + 3 * n.x, tip.y - 3.5 * d.y + 3 * n.y},
              tip,
              {tip.x - 3.5 * d.x - 3 * n.x, tip.y - 3.5 * d.y - 3 * n.y}});
}

void View3D(const CIconPen& pen) {
    // "3D" in strokes: the perspective view.
    Path three = Arc({7.5, 8.5}, 3.5, 200, 450);
    // The upper bowl ends at 450 degrees, that is 90, at (7.5, 12), and the lower one starts at
    // that very point, so the figure is one unbroken line.
    const Path lower = Arc({7.5, 15.5}, 3.5, -90, 160);
    three.insert(three.end(), lower.begin(), lower.end());
    pen.Line(three);
    Path d{{14, 5}, {14, 19}, {16, 19}};
    // Runs from (16, 19) round the right side to (16, 5), so the path goes on from the foot of the
    // D to its top.
    const Path bow = Arc({16, 12}, 7, 90, -90);
    d.insert(d.end(), bow.begin(), bow.end());
    d.push_back({14, 5});
    pen.Line(d);
}

void Muted(const CIconPen& pen) {
    // The same loudspeaker as in the sound icon, moved one unit to the left to make room for the
    // cross.
    pen.Closed({{2.5, 9.5}, {6.5, 9.5}, {11.5, 5}, {11.5, 19}, {6.5, 14.5}, {2.5, 14.5}});
    pen.Line({{15, 9}, {21, 15}});
    pen.Line({{21, 9}, {15, 15}});
}

struct SIcon {
    const char* name;
    // A std::function, so that an entry may hold a named function or a lambda.
    std::function<void(const CIconPen&)> draw;
};

// Built once, on the first call. The first matching name wins, so names must be unique, and the
// order here is the order LineIconNames returns. Other recipes ask for "up", "down", "left",
// "right", "muted" and "satellite" by name; renaming one of these would make them throw.
const std::vector<SIcon>& Icons() {
    static const std::vector<SIcon> icons = {
        {"back", [](const CIconPen& p) { p.Line({{15, 4.5}, {7.5, 12}, {15, 19.5}}); }},
        {"close", [](const CIconPen& p) {
             p.Line({{6, 6}, {18, 18}});
             p.Line({{18, 6}, {6, 18}});
         }},
        {"search", [](const CIconPen& p) {
             p.Ring({10.5, 10.5}, 6);
             p.Line({{15.5, 15.5}, {20.5, 20.5}});
         }},
        {"home", Home},
        {"office", Office},
        {"menu", [](const CIconPen& p) {
             for (double y : {6.0, 12.0, 18.0}) {
                 p.Line({{4, y}, {20, y}});
             }
         }},
        {"up", [](const CIconPen& p) { p.Line({{4.5, 15.5}, {12, 8}, {19.5, 15.5}}); }},
        {"down", [](const CIconPen& p) { p.Line({{4.5, 8.5}, {12, 16}, {19.5, 8.5}}); }},
        {"left", [](const CIconPen& p) { p.Line({{15.5, 4.5}, {8, 12}, {15.5, 19.5}}); }},
        {"right", [](const CIconPen& p) { p.Line({{8.5, 4.5}, {16, 12}, {8.5, 19.5}}); }},
        {"plus", [](const CIconPen& p) {
             p.Line({{12, 4.5}, {12, 19.5}});
             p.Line({{4.5, 12}, {19.5, 12}});
         }},
        {"minus", [](const CIconPen& p) { p.Line({{4.5, 12}, {19.5, 12}}); }},
        {"gear", Gear},
        {"star", Star},
        {"flag", [](const CIconPen& p) {
             p.Line({{6, 21}, {6, 3}});
             p.Closed({{6, 4}, {18.5, 4}, {15.5, 8}, {18.5, 12}, {6, 12}});
         }},
        {"satellite", Satellite},
        {"sound", Sound},
        {"battery", Battery},
        {"backspace", Backspace},
        {"pin", Pin},
        {"road", Road},
        {"map", Map},
        {"book", Book},
        {"power", Power},
        {"navigate", [](const CIconPen& p) { p.Closed({{20.5, 3.5}, {3.5, 11}, {11, 13}, {13, 20.5}}); }},
        {"route", Route},
        {"info", Info},
        {"locate", Locate},
        {"move", Move},
        {"rotate", Rotate},
        {"view-3d", View3D},
        {"muted", Muted},
    };
    return icons;
}

}  // namespace

void DrawLineIcon(CScreenArtCanvas& canvas, const std::string& name, const ArtRect& box, double stroke,
                  const ArtPaint& paint) {
    for (const SIcon& icon : Icons()) {
        // Compares the text exactly, upper and lower case included. An empty name matches no entry
        // and ends in the exception below.
        if (name == icon.name) {
            icon.draw(CIconPen(canvas, box, stroke, paint));
            return;
        }
    }
    throw std::invalid_argument("no icon named \"" + name + "\"");
}

std::vector<std::string> LineIconNames() {
    std::vector<std::string> names;
    for (const SIcon& icon : Icons()) {
        names.emplace_back(icon.name);
    }
    return names;
}

}  // namespace databuilder
