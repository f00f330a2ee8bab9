#pragma once
// The junction picture the navigation panel shows before expressway junctions and ramps: one
// picture at a time, decoded from the junction picture pack and kept until another id is asked
// for, it is released or the pack is closed.
#include <cstdint>

#include "mapview/stores/ramp2_file_pack.h"
#include "raster/dib.h"

class CRampBitmap final {
public:
    // Display states the junction-view process keeps here.
    static constexpr unsigned char kNothingShown = 0;
    static constexpr unsigned char kPictureShown = 1;

    CRampBitmap() = default;
    ~CRampBitmap();
    CRampBitmap(const CRampBitmap&) = delete;
    CRampBitmap& operator=(const CRampBitmap&) = delete;

    // Closes (releasing the cached picture), then opens the pack at path: 1 when it opened.
    int OpenPackImageFile(const unsigned short* path);
    // The size JPEG pictures are brought to.
    void SetJCVSize(int width, int height);
    // The picture of record id, owned by this object: the cached one when it has that id, else
    // newly decoded and cached in its place. Null when decoding fails; nothing is cached then.
    M_DIB* GetDib(long id);
    // The cached picture (the one the junction view holds); null when none is cached.
    M_DIB* GetCachedDib() const { return m_dib; }
    // Releases and deletes the cached picture.
    void ReleaseImage();
    // Releases the picture and closes the pack.
    void CloseImageFile();

    unsigned char GetDisplayState() const { return m_displayState; }
    void SetDisplayState(unsigned char state) { m_displayState = state; }

private:
    unsigned char m_displayState = kNothingShown;
    CRamp2FilePack m_pack;
    long m_id = 0;
    M_DIB* m_dib = nullptr;
};
