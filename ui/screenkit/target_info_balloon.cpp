// The navigation screens' target information balloon: resolving the place and drawing it.
#include "ui/screenkit/target_info_balloon.h"

#include "ui/scenes/scene_base.h"
#include "ui/screenkit/target_info_services.h"
#include "ui/screenkit/target_info_text.h"

namespace {

constexpr int kLinePitch = 30;
constexpr unsigned short kNameFontSize = 10;
constexpr unsigned short kNameFontWeight = 600;
constexpr unsigned short kDetailFontSize = 9;
constexpr unsigned short kDetailFontWeight = 400;
constexpr tagRECT kTargetRect{5, 0, 475, 130};
constexpr tagRECT kObjectRect{5, 0, 250, 130};

bool IsPositive(const tagPOINT& point) {
    return point.x > 0 && point.y > 0;
}

}  // namespace

CPreviewMapPoints* VisiblePreviewMap(CSceneBase* scene) {
    if (scene == nullptr || !scene->IsVisible()) {
        return nullptr;
    }
    // The cast gives null when the scene with that id is of another class, so callers have a
    // single null test for missing, hidden and unsuitable scenes.
    return dynamic_cast<CPreviewMapPoints*>(scene);
}

CPreviewMapPoints* FindVisiblePreviewMap(int sceneId) {
    return VisiblePreviewMap(CSceneBase::Find(sceneId));
}

// For an object that is not a point of interest only the name is written; address and telephone
// keep what they held. Callers therefore empty them first, or an earlier place's details would
// show under the new name.
void TakePlaceTexts(const STargetObjectText& object, unsigned short* name, unsigned short* address,
                    unsigned short* telephone) {
    CopyPlaceField(name, SMapLocationInfo::kNameUnits, object.text, 0);
    if (object.pointOfInterest) {
        CopyPlaceField(address, SMapLocationInfo::kAddressUnits, object.text, 2);
        CopyPlaceField(telephone, SMapLocationInfo::kTelephoneUnits, object.text, 1);
    }
}

CTargetInfoBase::CTargetInfoBase(CTargetInfoServices& services) : m_services(services) {}

void CTargetInfoBase::InitInfo(const tagPOINT& point, const unsigned short* text,
                               const unsigned short* address, const unsigned short* telephone) {
    m_stored.SetInfo(point, text, address, telephone);
}

void CTargetInfoBase::GetTargetInfo() {
    // Only the texts are emptied. While the preview map is hidden, the point resolved last time
    // stays in use, and the map centre steps in only if that point is (0, 0).
    m_target.ClearTexts();
    bool lookUp = false;
    if (CPreviewMapPoints* scene = VisiblePreviewMap(GetMapScene())) {
        lookUp = ResolveFromScene(*scene);
    }
    if (IsZeroPoint(m_target.point)) {
        m_target.point = m_services.GetHeart();
    }
    // The lookup waits until the map centre has had its chance to replace a (0, 0) point, since it
    // searches at the target's point.
    if (lookUp) {
        LookUpTarget();
    }
}

// Sets the target's point and returns whether its texts must still be looked up on the map. A
// positive pick comes first, then the stored place, then the scene's highlight.
bool CTargetInfoBase::ResolveFromScene(const CPreviewMapPoints& scene) {
    const tagPOINT picked = scene.GetPickedPoint();
    if (IsPositive(picked)) {
        m_target.point = picked;
        return true;
    }
    // A pick that is neither positive nor (0, 0), such as (-5, 40), changes nothing: the target
    // keeps its earlier point and no lookup follows.
    if (!IsZeroPoint(picked)) {
        return false;
    }
    if (!IsPositive(m_stored.point)) {
        m_target.point = scene.GetHighlightPoint();
        return true;
    }
    m_target.point = m_stored.point;
    // A stored point without a name still needs the lookup; with a name, the stored texts are used
    // and the map is not asked.
    if (!HasText(m_stored.name)) {
        return true;
    }
    CopyPlaceField(m_target.name, SMapLocationInfo::kNameUnits, m_stored.name, 0);
    CopyPlaceText(m_target.address, SMapLocationInfo::kAddressUnits, m_stored.address);
    CopyPlaceText(m_target.telephone, SMapLocationInfo::kTelephoneUnits, m_stored.telephone);
    return false;
}

void CTargetInfoBase::LookUpTarget() {
    if (IsZeroPoint(m_target.point)) {
        return;
    }
    STargetObjectText object{};
    // When nothing is found the texts stay as GetTargetInfo left them, empty.
    if (m_services.GetScreenObject(m_target.point, &object)) {
        object.text[STargetObjectText::kTextUnits - 1] = 0;
        TakePlaceTexts(object, m_target.name, m_target.address, m_target.telephone);
    }
}

void CTargetInfoBase::DrawTargetInfo(CShareGDIRes* resources) {
    // The place is resolved on every draw, so a tap made since the last one shows without a
    // separate call.
    GetTargetInfo();
    DrawTarget(resources, kTargetRect);
}

void CTargetInfoBase::DrawTargetPOInfo(CShareGDIRes* resources, const SGisObject* object) {
    if (object == nullptr) {
        return;
    }
    STargetObjectText read{};
    m_services.DescribeObject(*object, &read);
    read.text[STargetObjectText::kTextUnits - 1] = 0;
    // This overwrites the texts of the shared target but not its point. The next DrawTargetInfo
    // empties and resolves them again, so the object's texts do not linger there.
    m_target.ClearTexts();
    TakePlaceTexts(read, m_target.name, m_target.address, m_target.telephone);
    DrawTarget(resources, kObjectRect);
}

// Draws whatever the target holds, so both callers fill it first; they differ only in the
// rectangle they pass.
void CTargetInfoBase::DrawTarget(CShareGDIRes* resources, const tagRECT& rect) {
    CBalloonTextWriter writer(m_services, resources, rect, kLinePitch);
    writer.SelectFont(kNameFontSize, kNameFontWeight);
    writer.DrawLine(m_target.name);
    writer.SelectFont(kDetailFontSize, kDetailFontWeight);
    writer.DrawLine(m_target.address);
    writer.DrawLine(m_target.telephone);
}

CSceneBase* CNaviTargetInfo::GetMapScene() {
    // The scene is searched for on each call and no pointer is kept, so a scene closed between
    // draws leaves nothing stale here.
    return CSceneBase::Find(kMapSceneId);
}
