#pragma once
// The GIS-to-screen transform of one map view: GIS points (micro-degrees) scale by the view size
// per axis onto screen pixels, with the screen's y axis pointing down, then rotate by the view's
// north angle about the screen centre; and back.
#include <cstdint>

#include "foundation/geometry_types.h"

// The screen a view is drawn on (pixels).
struct SScreenCfg {
    uint32_t width;
    uint32_t height;
    uint32_t centreX;
    uint32_t centreY;
};

// The GIS box a view covers (micro-degrees).
struct SGisViewBox {
    int32_t left;
    int32_t bottom;
    int32_t right;
    int32_t top;
};

class CCordTrans {
public:
    // Wrap modes: x is shifted by a full turn (360,000,000) before scaling, down or up.
    static constexpr int kWrapNone = 0;
    static constexpr int kWrapShiftDown = 1;
    static constexpr int kWrapShiftUp = 2;

    CCordTrans();

    // Sets the view: the screen, the GIS centre and size, the north angle in degrees. The view
    // box puts the GIS centre on the screen centre; the wrap mode is left as it is.
    void SetTransParam(const SScreenCfg& screen, const tagPOINT& centre, int gisWidth, int gisHeight,
                       int angle);
    void SetWrapMode(int mode) { m_wrapMode = mode; }

    // Scaling alone: GIS to screen and back.
    tagPOINT Rescale(const tagPOINT& p) const;
    tagPOINT Rescale_Inv(const tagPOINT& p) const;
    // Rotation by the angle about the screen centre (none for an angle of 0 modulo 360), about
    // the GIS centre (always applied), and the inverse about the screen centre.
    tagPOINT RotateNorth(const tagPOINT& p) const;
    tagPOINT RotateNorth_GIS(const tagPOINT& p) const;
    tagPOINT RotateNorth_Inv(const tagPOINT& p) const;
    // RotateNorth(Rescale(p)) and Rescale_Inv(RotateNorth_Inv(p)).
    tagPOINT GisToScr(const tagPOINT& p) const;
    tagPOINT ScrToGis(const tagPOINT& p) const;

    // 1 when 0 <= x <= width and 0 <= y <= height.
    int IsPntInScreen(const tagPOINT& p) const;
    // Every GIS point is accepted.
    int IsLaloFit(const tagPOINT&) const { return 1; }
    // Metres of one micro-degree of latitude against one of longitude at p (haversine over
    // 10,000 micro-degrees each way).
    float GetEarthRatio(const tagPOINT& p) const;

    const SScreenCfg& GetScreenCfg() const { return m_screen; }
    const SGisViewBox& GetViewBox() const { return m_box; }

private:
    tagPOINT Rotate(const tagPOINT& p, const tagPOINT& centre, float sine) const;

    SScreenCfg m_screen;
    tagPOINT m_gisCentre;
    SGisViewBox m_box;
    int m_wrapMode;
    float m_unitsX;  // GIS units per pixel
    float m_unitsY;
    tagPOINT m_rotationCentre;
    float m_sin;
    float m_cos;
    int m_angle;  // degrees modulo 360 (C remainder); 0: no rotation
};
