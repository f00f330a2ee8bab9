/*
 * Remembers one decoded picture with its id, so repeated requests for it skip the pack.
 */
#include "mapview/stores/ramp_bitmap.h"

CRampBitmap::~CRampBitmap() {
    CloseImageFile();
}

int CRampBitmap::OpenPackImageFile(const unsigned short* path) {
    CloseImageFile();
    return m_pack.OpenFile(path);
}

void CRampBitmap::SetJCVSize(int width, int height) {
    m_pack.SetJCVSize(width, height);
}

M_DIB* CRampBitmap::GetDib(long id) {
    if (m_dib && m_id == id) {
        return m_dib;
    }
    // The old picture is deleted before decoding, so pointers returned earlier become invalid even
    // if the new id fails.
    ReleaseImage();
    m_dib = m_pack.GetDib(id);
    if (m_dib) {
        m_id = id;
    }
    return m_dib;
}

void CRampBitmap::ReleaseImage() {
    if (m_dib) {
        MDibRelease(m_dib);
        delete m_dib;
        m_dib = nullptr;
    }
    m_id = 0;
}

void CRampBitmap::CloseImageFile() {
    ReleaseImage();
    m_pack.CloseFile();
}
