#pragma once
// The target information balloon of the browse screens over the map and of the preview map scene
// (scene 3002): the place a screen highlights, or the one the user taps on the preview map, with
// its name, address and telephone number, and the favourite-place record made from it. It also
// reaches the map through its map-paint link: the map centre, the north angle and the map objects
// at a screen point.
#include "foundation/geometry_types.h"
#include "ui/screenkit/map_location_info.h"

class CBalloonTextWriter;
class CShareGDIRes;
class CTargetInfoMapLink;
class CTargetInfoServices;
class CUIBase;
class CUIView;
struct SGisObject;
struct tagMYPOI_INFOQ3;

// Where a place name breaks into two lines: a name wider than the line breaks after
// line width / (name width / name length) characters, the rest going on a second line. 0 keeps
// the name on one line (cut at the edge): when it fits, or when not a single character would fit
// a line (a zero average width, or a line without width), or when the rest would be empty.
int NameBreak(int nameWidth, int nameLength, int lineWidth);

class CMapTargetInfo {
public:
    static constexpr int kMapSceneId = 3002;
    // A tap this close (map units, each axis) to the handed-over place keeps its texts.
    static constexpr int kSamePlaceDistance = 20;
    // The language string a favourite place without a name is given.
    static constexpr long kDefaultNameString = 30003;

    CMapTargetInfo(CTargetInfoServices& services, CTargetInfoMapLink& link);
    virtual ~CMapTargetInfo() = default;
    CMapTargetInfo(const CMapTargetInfo&) = delete;
    CMapTargetInfo& operator=(const CMapTargetInfo&) = delete;

    void InitScene_Handler(CUIView* view) { m_pView = view; }
    void CreateCallBack_Handler(CUIBase*) {}

    // Centres the map on the place, keeps it as the location and, with a text, as the target; the
    // open preview map highlights it.
    void SetHighlight(tagPOINT point, const unsigned short* text, const unsigned short* address,
                      const unsigned short* telephone);
    // The same for a place record (null counts as an empty one), with the map centre and the
    // highlight at point.
    void SetHighlight(tagPOINT point, const SMapLocationInfo* place);

    // Resolves the target: the location, unless the user tapped somewhere else on the preview map.
    void GetTargetInfo();
    // The point the balloon is about; (0, 0) while the preview map is not shown.
    tagPOINT GetValidGis();

    // The map object at a screen point through the map engine; 0 when none or without an engine.
    int GetScreenObject(tagPOINT screenPoint, SGisObject* object);
    int GetScreenObject_POI(tagPOINT screenPoint, SGisObject* object, int flag);
    int GetScreenObject_Line(tagPOINT screenPoint, SGisObject* object, int flag);

    void SetHeart(tagPOINT centre);
    tagPOINT GetHeart();
    void SetAngle(int angle);
    int GetAngle();

    // Draws the target as it stands (not resolved first); nothing without a name.
    void DrawTargetInfo(CShareGDIRes* resources);
    // Draws a map object's name, and a point of interest's address and telephone.
    void DrawTargetArrayPOInfo(CShareGDIRes* resources, SGisObject* object);

    // Fills a favourite-place record from the target, else from the map object at GetValidGis();
    // 1 when the record's point is not (0, 0).
    int GetNewMyPOI(tagMYPOI_INFOQ3* record);

    CUIView* GetView() const { return m_pView; }
    const SMapLocationInfo& GetLocation() const { return m_location; }
    const SMapLocationInfo& GetTarget() const { return m_target; }

private:
    void Highlight(tagPOINT centre, tagPOINT place, const unsigned short* text, const unsigned short* address,
                   const unsigned short* telephone);
    void DrawName(CBalloonTextWriter& writer);
    int PointRadius();
    int LineRadius();

    CTargetInfoServices& m_services;
    CTargetInfoMapLink& m_link;
    SMapLocationInfo m_location{};
    SMapLocationInfo m_target{};
    CUIView* m_pView = nullptr;
};
