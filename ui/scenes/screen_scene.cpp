/*
 * Keeps the root's device and flip surface matched to the host's size. The order matters:
 * resources go first, then the device is remade, then InitScene makes a new flip surface from the
 * new header.
 */
#include "ui/scenes/screen_scene.h"

#include "ui/scenes/host_frame_buffer.h"

int CScreenScene::InitRes() {
    // Answers 0 while own flip bits still exist, so ReleaseRes must come between two calls.
    if (!CreateFlip(nullptr, 0)) {
        return 0;
    }
    return CSceneBase::InitRes();
}

void CScreenScene::ReleaseRes() {
    CSceneBase::ReleaseRes();
    ReleaseFlip();
}

int CScreenScene::OnSize(unsigned int, int width, int height) {
    if (m_byDeviceKind == KIND_VIRTUAL) {
        return 0;
    }
    // The settings are read before ReleaseDevice, which may reset them.
    CDevice* ref = m_pRefDevice;
    void* hWnd = m_hWnd;
    const int windowed = m_bWindowed;
    const int bitCount = m_nBitCount;
    ReleaseDevice();
    if (!CreateDevice(ref, hWnd, windowed, width, height, bitCount, 0)) {
        // Released devices still report themselves created: nothing may draw through the
        // released surface.
        m_bCreated = 0;
        return 0;
    }
    ResetDevice();
    return 1;
}

void CScreenScene::ServiceNote() {
    ReleaseRes();
    const SHostFrameBuffer host = UIGetHostFrameBuffer();
    if (OnSize(0, host.width, host.height)) {
        InitScene();
    }
}

void CScreenScene::SendToColleague(EGENERAL_MEDIATOR_ID id, const void* message) {
    if (IColleague* colleague = GetColleague(id)) {
        colleague->Notify(message);
    }
}

IMediator* CScreenScene::FindMediator() {
    // The cast gives null when no scene has the id or the one found is no mediator.
    return dynamic_cast<IMediator*>(CSceneBase::Find(kSceneID));
}
