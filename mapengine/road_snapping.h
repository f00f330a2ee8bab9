#pragma once
// The road snapping part of the engine: heading tests between a position's heading and a road's
// direction, used by the position correction of the map root for one-way roads. Headings are
// whole degrees 0 to 359 counted counter-clockwise from north (0 north, 90 west, 180 south,
// 270 east).
#include "foundation/geometry_types.h"
#include "mapengine/ss_core.h"

class CNavi : public IRoadHeadingTests {
public:
    CNavi() = default;
    CNavi(const CNavi&) = delete;
    CNavi& operator=(const CNavi&) = delete;

    // Keeps the map root; always 1.
    int Open(CSSCore* core);
    // Forgets the map root.
    void Close();
    CSSCore* GetCore() const { return m_core; }

    // Scales p's distance in latitude from ref by the metric ratio at ref, so that a micro-degree
    // spans the same ground on both axes around ref.
    static void ModifyEarthRatio(tagPOINT ref, tagPOINT* p);
    // The heading from q to p in the corrected neighbourhood of p.
    int GetAngle_WithModifyEarthRatio(tagPOINT p, tagPOINT q) override;
    // 1 when heading agrees with a one-way road of roadHeading: direction 1 runs along the road,
    // 2 against it; any other direction gives 0.
    int CheckOneway2(int direction, int heading, int roadHeading) override;
    // 1 when heading runs along the line in either direction (within 45 degrees), else 0.
    static int CheckLineAngle(int lineHeading, int heading);
    // Copies a road object's id, layer and box into a line header.
    static void SubsetSgo2Hdr_SLine(tagSLineElemHdr* hdr, const SGisObject* road);

private:
    CSSCore* m_core = nullptr;
};
