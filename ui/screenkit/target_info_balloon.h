#pragma once
// The target information balloon of the navigation screens: a small block of white-outlined black
// text with the name, address and telephone number of the place the user is looking at. The place
// is the one the user tapped on the preview map, else the one the screen handed over, else the
// preview map's highlight, else the map centre; name, address and telephone come from the screen's
// place text or from the map object at the place. A screen embeds one balloon, hands it its view
// from InitScene and draws it from its rendering, inside the screen's batch draw.
#include "foundation/geometry_types.h"
#include "ui/screenkit/map_location_info.h"

class CSceneBase;
class CShareGDIRes;
class CTargetInfoServices;
class CUIBase;
class CUIView;
class CPreviewMapPoints;
struct SGisObject;
struct STargetObjectText;

class CTargetInfoBase {
public:
    explicit CTargetInfoBase(CTargetInfoServices& services);
    virtual ~CTargetInfoBase() = default;
    CTargetInfoBase(const CTargetInfoBase&) = delete;
    CTargetInfoBase& operator=(const CTargetInfoBase&) = delete;

    // The preview scene this balloon follows; null when it is not open.
    virtual CSceneBase* GetMapScene() = 0;

    void InitScene_Handler(CUIView* view) { m_pView = view; }
    void CreateCallBack_Handler(CUIBase*) {}

    // The place a screen hands over: its point, and name, address and telephone from the place
    // text unless address and telephone are given on their own.
    void InitInfo(const tagPOINT& point, const unsigned short* text, const unsigned short* address,
                  const unsigned short* telephone);
    // Resolves the target: which place, and its texts. The target point is kept where the
    // preview scene gives no answer.
    void GetTargetInfo();
    // Resolves the target and draws it in {5, 0, 475, 130}.
    void DrawTargetInfo(CShareGDIRes* resources);
    // Draws a map object in {5, 0, 250, 130}; its texts become the target's.
    void DrawTargetPOInfo(CShareGDIRes* resources, const SGisObject* object);

    CUIView* GetView() const { return m_pView; }
    const SMapLocationInfo& GetStored() const { return m_stored; }
    const SMapLocationInfo& GetTarget() const { return m_target; }

private:
    // Chooses the target point from the preview scene; true when its texts are to be looked up.
    bool ResolveFromScene(const CPreviewMapPoints& scene);
    void LookUpTarget();
    void DrawTarget(CShareGDIRes* resources, const tagRECT& rect);

    CTargetInfoServices& m_services;
    CUIView* m_pView = nullptr;
    SMapLocationInfo m_stored{};
    SMapLocationInfo m_target{};
};

// The balloon of the navigation preview scene (scene 3003).
class CNaviTargetInfo : public CTargetInfoBase {
public:
    static constexpr int kMapSceneId = 3003;

    using CTargetInfoBase::CTargetInfoBase;
    CSceneBase* GetMapScene() override;
};

// The preview map scene with that id when it is open and visible and is a preview map, else null.
CPreviewMapPoints* FindVisiblePreviewMap(int sceneId);
// The preview map points of a scene when it is visible and is a preview map, else null.
CPreviewMapPoints* VisiblePreviewMap(CSceneBase* scene);
// Name (field 0) of an object, and for a point of interest its address (field 2) and telephone
// (field 1), into a place record's texts; the record's other texts are left alone.
void TakePlaceTexts(const STargetObjectText& object, unsigned short* name, unsigned short* address,
                    unsigned short* telephone);
