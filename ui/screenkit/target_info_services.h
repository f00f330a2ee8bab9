#pragma once
// What the target information balloons need from the application core and the map display, which
// sit above the user-interface framework: the application provides these interfaces, and the
// balloons reach map objects, the map centre, language strings, shared fonts and the preview map
// scenes only through them. Map objects (SGisObject) and font resource sets (CShareGDIRes) pass
// through as opaque pointers.
#include "foundation/geometry_types.h"

class CShareGDIRes;
struct SGisObject;

// What a balloon reads of a map object: its '|'-separated text (name, telephone, address) and
// whether it is a point of interest, the only kind whose text carries telephone and address.
struct STargetObjectText {
    static constexpr unsigned kTextUnits = 128;  // terminator included

    unsigned short text[kTextUnits];
    int pointOfInterest;
};

class CTargetInfoServices {
public:
    virtual ~CTargetInfoServices() = default;

    // The current map centre (map coordinates).
    virtual tagPOINT GetHeart() = 0;
    // The map object at a map point: non-zero when one was found, its text in found.
    virtual int GetScreenObject(tagPOINT mapPoint, STargetObjectText* found) = 0;
    // The text of a map object that a screen hands to the balloon.
    virtual void DescribeObject(const SGisObject& object, STargetObjectText* text) = 0;
    // Language string id, at most max units and terminated: 1, or 0 when it does not exist.
    virtual int LoadString(long id, unsigned short* out, unsigned short max) = 0;
    // The width of the screen the balloons are drawn on (the host's Ext_GetWidth).
    virtual int GetScreenWidth() = 0;
    // The shared font of that size and weight in the default face; null when none can be had.
    virtual void* GetFont(CShareGDIRes& resources, unsigned short size, unsigned short weight) = 0;
};

// The points of a preview map scene (scene ids 3002 and 3003) that the balloons read and write;
// the map display's preview scenes derive from it beside CSceneBase.
class CPreviewMapPoints {
public:
    // Drawn as a highlight when not (0, 0).
    virtual tagPOINT GetHighlightPoint() const = 0;
    virtual void SetHighlightPoint(tagPOINT point) = 0;
    // Where the user tapped the map; (0, 0) for none.
    virtual tagPOINT GetPickedPoint() const = 0;

protected:
    ~CPreviewMapPoints() = default;
};

// The map-paint link of the map balloon: the map engine facade, the zoom control, the map view's
// centre and the scene projection's scale.
class CTargetInfoMapLink {
public:
    virtual ~CTargetInfoMapLink() = default;

    virtual int HasMapEngine() = 0;
    // CMapEngineAPI's screen hit tests: non-zero when an object was found and written.
    virtual int GetScreenElememts(tagPOINT screenPoint, SGisObject* object, int pointRadius, int lineRadius,
                                  int flag) = 0;
    virtual int GetScreenElements_SPoint(tagPOINT screenPoint, SGisObject* object, int flag, int radius) = 0;
    virtual int GetScreenElements_SLine(tagPOINT screenPoint, SGisObject* object, int flag, int radius) = 0;

    virtual float GetProjectionScale() = 0;
    // The zoom control's point-of-interest icon size in pixels.
    virtual unsigned char GetPoiIconSize() = 0;
    // The zoom control's and the map view's centre.
    virtual void SetMapCentre(tagPOINT centre) = 0;
    virtual tagPOINT GetMapCentre() = 0;
    virtual void SetNorthAngle(int angle) = 0;
    virtual int GetNorthAngle() = 0;
};
