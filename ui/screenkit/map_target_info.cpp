// The map balloon: the highlighted and the tapped place, the map link and the favourite record.
#include "ui/screenkit/map_target_info.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "drawing/text/text_draw.h"
#include "foundation/mstring.h"
#include "ui/screenkit/my_poi_info.h"
#include "ui/screenkit/target_info_balloon.h"
#include "ui/screenkit/target_info_services.h"
#include "ui/screenkit/target_info_text.h"

namespace {

constexpr int kBalloonLeft = 10;
constexpr int kBalloonBottom = 130;
constexpr int kLinePitch = 30;
constexpr int kObjectLinePitch = 20;
constexpr tagRECT kObjectRect{5, 0, 250, 130};
constexpr unsigned short kNameFontSize = 18;
constexpr unsigned short kNameFontWeight = 600;
constexpr unsigned short kDetailFontSize = 16;
constexpr unsigned short kDetailFontWeight = 400;
constexpr double kLineHitPixels = 18.0;

// GetNewMyPOI fills the favourite record using the unit counts of SMapLocationInfo, so a shorter
// field there would be overrun. These checks stop the build if either structure changes alone.
static_assert(sizeof(tagMYPOI_INFOQ3::name) == sizeof(SMapLocationInfo::name), "favourite name field");
static_assert(sizeof(tagMYPOI_INFOQ3::address) == sizeof(SMapLocationInfo::address),
              "favourite address field");
static_assert(sizeof(tagMYPOI_INFOQ3::telephone) == sizeof(SMapLocationInfo::telephone),
              "favourite telephone field");

// The differences are taken in 64 bits, so points at opposite ends of the int range cannot
// overflow. The limit is exclusive on each axis: 19 units apart is near, 20 is not.
bool IsNear(const tagPOINT& a, const tagPOINT& b) {
    const long long dx = static_cast<long long>(a.x) - b.x;
    const long long dy = static_cast<long long>(a.y) - b.y;
    return std::llabs(dx) < CMapTargetInfo::kSamePlaceDistance &&
           std::llabs(dy) < CMapTargetInfo::kSamePlaceDistance;
}

// A hit radius in whole pixels, truncated; 0 for a scale that gives no sensible radius.
int TruncatedRadius(double pixels) {
    // Converting a double outside the int range is undefined, so such values are turned away
    // first. Writing the test as a negated range also catches NaN, for which both comparisons are
    // false.
    if (!(pixels > -1.0 && pixels < 2147483647.0)) {
        return 0;
    }
    return static_cast<int>(pixels);
}

// The map object at a map point through the application core, terminated.
bool FindMapObject(CTargetInfoServices& services, tagPOINT mapPoint, STargetObjectText* object) {
    *object = STargetObjectText{};
    if (!services.GetScreenObject(mapPoint, object)) {
        return false;
    }
    // The text is terminated by force, so the field splitting that follows cannot run past the
    // array even if the core filled it to the last unit.
    object->text[STargetObjectText::kTextUnits - 1] = 0;
    return true;
}

}  // namespace

CMapTargetInfo::CMapTargetInfo(CTargetInfoServices& services, CTargetInfoMapLink& link)
    : m_services(services), m_link(link) {}

void CMapTargetInfo::SetHighlight(tagPOINT point, const unsigned short* text, const unsigned short* address,
                                  const unsigned short* telephone) {
    Highlight(point, point, text, address, telephone);
}

void CMapTargetInfo::SetHighlight(tagPOINT point, const SMapLocationInfo* place) {
    if (place == nullptr) {
        Highlight(point, point, nullptr, nullptr, nullptr);
        return;
    }
    Highlight(point, place->point, place->name, place->address, place->telephone);
}

// The location and the target take the same texts differently: SetInfo splits '|' fields and fills
// gaps from them, while the target gets each text whole. With text "Cafe|123" the location's name
// is "Cafe" and the target's is "Cafe|123", until GetTargetInfo replaces the target. Without a
// text the target stays empty, point included.
void CMapTargetInfo::Highlight(tagPOINT centre, tagPOINT place, const unsigned short* text,
                               const unsigned short* address, const unsigned short* telephone) {
    SetHeart(centre);
    m_location.SetInfo(place, text, address, telephone);
    m_target.Clear();
    if (HasText(text)) {
        m_target.point = place;
        CopyPlaceText(m_target.name, SMapLocationInfo::kNameUnits, text);
        CopyPlaceText(m_target.address, SMapLocationInfo::kAddressUnits, address);
        CopyPlaceText(m_target.telephone, SMapLocationInfo::kTelephoneUnits, telephone);
    }
    // With no visible preview map the highlight is dropped here, not remembered for later; the
    // location and target are set either way.
    if (CPreviewMapPoints* scene = FindVisiblePreviewMap(kMapSceneId)) {
        scene->SetHighlightPoint(centre);
    }
}

void CMapTargetInfo::GetTargetInfo() {
    m_target.Clear();
    CPreviewMapPoints* scene = FindVisiblePreviewMap(kMapSceneId);
    const tagPOINT picked = scene != nullptr ? scene->GetPickedPoint() : tagPOINT{0, 0};
    // A (0, 0) pick counts as no tap. A tap near the location also keeps the handed-over texts,
    // which the map object under the finger might not match.
    if (IsZeroPoint(picked) || IsNear(m_location.point, picked)) {
        m_target = m_location;
        return;
    }
    // The tapped point is kept even when no map object is found there; the target then has a point
    // but empty texts, and DrawTargetInfo draws nothing.
    m_target.point = picked;
    STargetObjectText object;
    if (FindMapObject(m_services, picked, &object)) {
        TakePlaceTexts(object, m_target.name, m_target.address, m_target.telephone);
    }
}

// The order of the candidates is the rule: a tap beats the target, the target beats the location,
// and the first that is not (0, 0) wins. The scene's highlight point is the last resort and is
// returned even if it is (0, 0).
tagPOINT CMapTargetInfo::GetValidGis() {
    CPreviewMapPoints* scene = FindVisiblePreviewMap(kMapSceneId);
    if (scene == nullptr) {
        return tagPOINT{0, 0};
    }
    for (const tagPOINT& candidate : {scene->GetPickedPoint(), m_target.point, m_location.point}) {
        if (!IsZeroPoint(candidate)) {
            return candidate;
        }
    }
    return scene->GetHighlightPoint();
}

// The icon size is scaled by the projection, so a scale of 2 and an icon size of 24 give a radius
// of 48. Multiplying as double lets TruncatedRadius check the range before the value becomes an
// int.
int CMapTargetInfo::PointRadius() {
    return TruncatedRadius(static_cast<double>(m_link.GetProjectionScale()) * m_link.GetPoiIconSize());
}

int CMapTargetInfo::LineRadius() {
    // Lines have no icon to take a size from, so a fixed reach is scaled instead: a scale of 2
    // gives 36.
    return TruncatedRadius(static_cast<double>(m_link.GetProjectionScale()) * kLineHitPixels);
}

int CMapTargetInfo::GetScreenObject(tagPOINT screenPoint, SGisObject* object) {
    if (!m_link.HasMapEngine()) {
        return 0;
    }
    return m_link.GetScreenElememts(screenPoint, object, PointRadius(), LineRadius(), 1);
}

int CMapTargetInfo::GetScreenObject_POI(tagPOINT screenPoint, SGisObject* object, int flag) {
    if (!m_link.HasMapEngine()) {
        return 0;
    }
    return m_link.GetScreenElements_SPoint(screenPoint, object, flag, PointRadius());
}

int CMapTargetInfo::GetScreenObject_Line(tagPOINT screenPoint, SGisObject* object, int flag) {
    if (!m_link.HasMapEngine()) {
        return 0;
    }
    return m_link.GetScreenElements_SLine(screenPoint, object, flag, LineRadius());
}

void CMapTargetInfo::SetHeart(tagPOINT centre) {
    m_link.SetMapCentre(centre);
}

tagPOINT CMapTargetInfo::GetHeart() {
    return m_link.GetMapCentre();
}

void CMapTargetInfo::SetAngle(int angle) {
    m_link.SetNorthAngle(angle);
}

int CMapTargetInfo::GetAngle() {
    return m_link.GetNorthAngle();
}

void CMapTargetInfo::DrawTargetInfo(CShareGDIRes* resources) {
    const tagRECT rect{kBalloonLeft, 0, m_services.GetScreenWidth(), kBalloonBottom};
    CBalloonTextWriter writer(m_services, resources, rect, kLinePitch);
    if (!HasText(m_target.name)) {
        return;
    }
    writer.SelectFont(kNameFontSize, kNameFontWeight);
    DrawName(writer);
    writer.SelectFont(kDetailFontSize, kDetailFontWeight);
    writer.DrawLine(m_target.address);
    writer.DrawLine(m_target.telephone);
}

int NameBreak(int nameWidth, int nameLength, int lineWidth) {
    if (nameLength < 1 || nameWidth <= lineWidth) {
        return 0;
    }
    // A 600 wide name of 20 characters on a 470 wide line averages 30, so 15 fit and 5 go to the
    // second line. Since the average is rounded down, a name slightly too wide can seem to fit:
    // 479 over 20 characters averages 23, 470 / 23 is 20, and that is not below the length, so the
    // result is 0.
    const int average = nameWidth / nameLength;
    const int perLine = average > 0 ? lineWidth / average : 0;
    return perLine >= 1 && perLine < nameLength ? perLine : 0;
}

void CMapTargetInfo::DrawName(CBalloonTextWriter& writer) {
    const unsigned short* name = m_target.name;
    tagSIZE size{};
    MGetTextSize(name, &size);
    // The width available comes from the writer's rectangle, so the break follows the screen width
    // set in DrawTargetInfo.
    const int breakAt = NameBreak(size.cx, MStrLen(name), writer.Rect().right - writer.Rect().left);
    if (breakAt == 0) {
        writer.DrawLine(name);
        return;
    }
    writer.DrawLine(name, breakAt, size.cy);
    // NameBreak returns either 0 or a value below the name's length, so this pointer stays inside
    // the name and the rest is not empty. The rest is not broken again.
    writer.DrawLine(name + breakAt);
}

void CMapTargetInfo::DrawTargetArrayPOInfo(CShareGDIRes* resources, SGisObject* object) {
    CBalloonTextWriter writer(m_services, resources, kObjectRect, kObjectLinePitch);
    if (object == nullptr) {
        return;
    }
    STargetObjectText read{};
    m_services.DescribeObject(*object, &read);
    read.text[STargetObjectText::kTextUnits - 1] = 0;
    // The texts go into a local record, so drawing an object leaves the target alone and
    // GetNewMyPOI still works from the balloon's own place.
    SMapLocationInfo place{};
    TakePlaceTexts(read, place.name, place.address, place.telephone);
    writer.SelectFont(kNameFontSize, kNameFontWeight);
    writer.DrawLine(place.name);
    writer.SelectFont(kDetailFontSize, kDetailFontWeight);
    writer.DrawLine(place.address);
    writer.DrawLine(place.telephone);
}

int CMapTargetInfo::GetNewMyPOI(tagMYPOI_INFOQ3* record) {
    if (record == nullptr) {
        return 0;
    }
    // The whole record is zeroed, including the part the favourites store owns, so a caller must
    // set that part afterwards. It also leaves the texts empty for the name check below when no
    // object is found.
    std::memset(record, 0, sizeof(*record));
    // The target is used only when it has a name and neither coordinate is 0; otherwise the place
    // is looked up on the map. GetTargetInfo is not called here, so a caller wanting the latest
    // tap resolves it first.
    if (m_target.point.x != 0 && m_target.point.y != 0 && HasText(m_target.name)) {
        record->point = m_target.point;
        // Highlight may have stored a whole '|'-separated text in the target, so only the part
        // before the first separator goes into the record.
        CopyPlaceField(record->name, SMapLocationInfo::kNameUnits, m_target.name, 0);
        CopyPlaceField(record->address, SMapLocationInfo::kAddressUnits, m_target.address, 0);
        CopyPlaceField(record->telephone, SMapLocationInfo::kTelephoneUnits, m_target.telephone, 0);
    } else {
        record->point = GetValidGis();
        STargetObjectText object;
        if (FindMapObject(m_services, record->point, &object)) {
            TakePlaceTexts(object, record->name, record->address, record->telephone);
        }
    }
    if (!HasText(record->name)) {
        m_services.LoadString(kDefaultNameString, record->name, SMapLocationInfo::kNameUnits - 1);
        record->name[SMapLocationInfo::kNameUnits - 1] = 0;
    }
    // A record without a usable point still gets a name, the default one if need be, so the result
    // and not the name tells whether the record can be used.
    return IsZeroPoint(record->point) ? 0 : 1;
}
