#pragma once
// CUISettingSystemStatus (scene 3145): the GPS status page, opened by the settings job with
// sub-code 1 (0x03010000). It shows every satellite the position device reports, of whichever
// system the receiver tracks, as a numbered dot in a chart of elevation against azimuth (green
// when it takes part in the fix), its signal strength as a bar beside the chart, and the fix
// state as an icon. While the page exists the host reports satellites, and a receiver that sends
// NMEA sentences to the position device has its sky view (the GSV sentences) read. Groups: 13216
// (the screen frame) and 13113 (the back button) of the Share package, 17701 (the page) and 17944
// (the fix state icons) of the Setting package.
#include "foundation/gps_records.h"
#include "host/position_device.h"
#include "ui/views/layout_mode_view.h"

class CUIText;

class CUISettingSystemStatus final : public CUILayoutModeView, public CGPSServiceNote {
public:
    static constexpr unsigned short kFrameGroupID = 13216;
    static constexpr unsigned short kBackGroupID = 13113;
    static constexpr unsigned short kPageGroupID = 17701;
    static constexpr unsigned short kFixIconGroupID = 17944;
    static constexpr unsigned short kTitleText = 13217;
    static constexpr unsigned short kBackButton = 13114;
    static constexpr unsigned short kCloseButton = 13193;
    static constexpr unsigned short kPlotArea = 17955;
    static constexpr unsigned short kSignalArea = 17954;
    // The style of the satellites' numbers (a text that is never shown itself).
    static constexpr unsigned short kNumberStyleText = 17937;
    static constexpr unsigned short kFixAnchor = 17948;
    static constexpr unsigned short kValidFixIcon = 17945;
    static constexpr unsigned short kVoidFixIcon = 17946;
    static constexpr unsigned short kNoFixIcon = 17947;
    static constexpr long kTitleString = 40571;
    static constexpr int kTitleUnits = 64;
    // Colours as 0x00BBGGRR: a satellite in the fix, one only in view, and their numbers.
    static constexpr unsigned int kUsedColour = 0x19BE05;
    static constexpr unsigned int kSeenColour = 0xAAAAAA;
    static constexpr unsigned int kNumberColour = 0xF0F0F0;

    // Listens to the GPS and asks the host and the receiver for the satellites in view.
    CUISettingSystemStatus(CSceneBase* parent, int sceneID, int link);
    // Ends the host's satellite reports and the reading of the receiver's sky view; the listener
    // leaves the list with the object.
    ~CUISettingSystemStatus() override;

    // Keeps copies of the records; the page shows them at its next frame.
    using CUILayoutModeView::ServiceNote;
    int ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) override;

    // Marks the resources loaded, loads the four groups and sets the title; 1 when the back
    // button's group loaded.
    int InitRes() override;
    // 17937 to 17943 and the fix icons hidden, 13193 shown, the anchor of the fix icon remembered.
    int CreateCallBack(CUIBase* object) override;
    // The back button and 13193 go back to the job before.
    int DoMouseLUpFunction(CUIBase* object) override;
    // The view, then the satellites and the fix state.
    int Render() override;
    void InitParam(void*, void*) override {}
    void OnItemDrawEnd(CUIBase*) override {}

    const SCPS_BASE_RAWINFO& GetRawInfo() const { return m_RawInfo; }

private:
    // Whether the position device's sentence reader (when a receiver sends to it) reads the GSV
    // sentences of every satellite system it receives.
    static void ReadReceiverSkyView(bool on);
    // The dots, numbers and signal bars, in one batch on the back buffer.
    void DrawSatellites();
    // The icon of the fix state at the anchor, the other two hidden.
    void ShowFixState();

    SCPS_BASE_RAWINFO m_RawInfo{};
    SCPS_BASE_RIPINFO m_RipInfo{};
    CUIBase* m_pFixAnchor = nullptr;
};
