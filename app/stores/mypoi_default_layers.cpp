// The layers a fresh favourite-place store starts with, and the application's store, whose Home
// and Office layers hold one place each and whose layer names come from the language strings.
#include "app/stores/mypoi_ctrl.h"

#include "app/core/load_string.h"

namespace {

struct SDefaultLayer {
    unsigned char layer;
    unsigned char icon;
    const char16_t* name;
    bool bit0, bit1, bit2;
    long stringId;  // the name's language string
};

constexpr SDefaultLayer kDefaultLayers[] = {
    {0, 0, u"Undefined", true, true, true, 40370},
    {1, 1, u"Family", false, true, true, 40371},
    {2, 10, u"Friend", false, true, true, 40372},
    {3, 19, u"Work", false, true, true, 40373},
    {4, 2, u"Favoirites", false, true, true, 41150},
    {5, 3, u"Food", false, true, true, 41151},
    {6, 13, u"Shopping", false, true, true, 41152},
    {kMyPOIHomeLayer, 24, u"Home", false, true, true, 41153},
    {kMyPOIOfficeLayer, 25, u"Office", false, true, true, 41154},
    {kMyPOIRouteNodeLayer, 15, u"RouteNode", true, false, false, 40375},
    {kMyPOIMapViewLayer, 15, u"MapView", true, false, false, 40377},
    {kMyPOIFindLayer, 15, u"Find", true, false, false, 40376},
    {kMyPOISpeedCameraLayer, 20, u"Speed Camera", true, true, true, 40374},
};

}  // namespace

void CMyPOICtrl::SetDefaultLayer() {
    for (unsigned layer = 0; layer < kMyPOILayerCount; ++layer) {
        SetLayerInfo(static_cast<unsigned char>(layer), 0, nullptr, 0, 0, 0);
    }
    for (const SDefaultLayer& layer : kDefaultLayers) {
        SetLayerInfo(layer.layer, layer.icon, reinterpret_cast<const unsigned short*>(layer.name), layer.bit0,
                     layer.bit1, layer.bit2);
    }
}

const int CMyPOICtrlDep::sm_onlyone_layer[2] = {kMyPOIHomeLayer, kMyPOIOfficeLayer};

void CMyPOICtrlDep::QueryOnlyOneList(const int** list, int& count) {
    *list = sm_onlyone_layer;
    count = 2;
}

// A name whose string is missing keeps its default.
void CMyPOICtrlDep::SetDefaultLayer() {
    CMyPOICtrl::SetDefaultLayer();
    for (const SDefaultLayer& layer : kDefaultLayers) {
        unsigned short name[kMyPOILayerNameUnits] = {};
        if (LoadString(layer.stringId, name, kMyPOILayerNameUnits - 1)) {
            const tagMYPOI_LAYER* record = GetLayer(layer.layer);
            SetLayerInfo(layer.layer, record->icon, name, GetLayerStatus(record, 0),
                         GetLayerStatus(record, 1), GetLayerStatus(record, 2));
        }
    }
}
