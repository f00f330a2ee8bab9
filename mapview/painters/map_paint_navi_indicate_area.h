#pragma once
// CMapPaintIndicateArea: the information strip of the navigation toolbar: the compass, the
// current speed (red above the speed limit of the road's class) and the names of the current
// road and area. It draws into the toolbar's objects in the current batch-draw target.
#include <cstdint>

#include "ui/screenkit/paint_links.h"

class CUIBase;
class CUIText;

class CMapPaintIndicateArea : public CMapPaintLink, public CStatusLink {
public:
    static constexpr int kStripUnits = 256;
    static constexpr int kAreaUnits = 128;
    // Colours of the speed text (face, border).
    static constexpr unsigned kOverSpeedFace = 0x0000FF;
    static constexpr unsigned kOverSpeedBorder = 0xF0F0F0;
    static constexpr unsigned kDark = 0x0A0A0A;
    static constexpr unsigned kLight = 0xFFFFFF;
    // The speed shown while a route simulation runs.
    static constexpr uint16_t kSimulationSpeed = 80;

    CMapPaintIndicateArea() = default;
    ~CMapPaintIndicateArea() override = default;

    // The compass icon of the heading's 30-degree sector (sector 0 around north).
    void zeq_show_compass(uint16_t heading, CUIBase* obj);
    static int CompassSector(uint16_t heading);
    // The speed in km/h, coloured by the speed limit and the palette; "--" without a fix outside
    // a simulation.
    void zeq_show_speed(uint16_t speed, CUIText* text);
    // The city and town codes of the map objects around the view centre: of the middle line of
    // the view, else its middle point, else its middle polygon. 1 when found, else 0.
    int GetMapObjAreaCode(int* city, int* town);
    // Compass, speed and road and area names, each as the options ask.
    void PlotCarNaviDrawInfo(CUIBase* compassObj, CUIText* speedText, CUIText* roadText);

private:
    // The speed limit of the current road's class in km/h; 0 for none.
    unsigned SpeedLimit() const;
    void SetSpeedColours(uint16_t speed, CUIText* text) const;
    // The road and area text of the strip into out (kStripUnits units).
    void BuildRoadText(unsigned short* out);
    // The area text of a city and a town of the map.
    void AreaText(int city, int town, unsigned short* out, int capacity);
    bool Option(unsigned offset) const;
};
