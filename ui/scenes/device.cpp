/*
 * Gives a scene its drawing surface: the host's pixels under the one system header, a surface of
 * its own, or one borrowed from a reference device. Each create path first lets go of an owned
 * surface, then copies the reference's state, overrides what differs, records ownership and kind,
 * and ends in Created(), which may run InitScene(). ReleaseDevice() goes by that ownership and
 * kind. Borrowers hold plain copies of the pointers, so the reference must keep its surface while
 * they draw.
 */
#include "ui/scenes/device.h"

#include "ui/scenes/host_frame_buffer.h"

int CDevice::m_bWindowed = 0;
M_DIB CDevice::m_SysBackDIB{nullptr, 255, nullptr, nullptr};
tagBITMAPINFO CDevice::m_biSysBackBI{};
unsigned short* CDevice::m_pSysBackBuffer = nullptr;

namespace {

constexpr int kPrimaryBitCount = 16;

// Whether the host's buffer holds every row of a 16-bit surface of that size.
bool HostBufferHolds(const SHostFrameBuffer& host, int width, int height) {
    if (!host.bits || host.width <= 0 || host.height <= 0) {
        return false;
    }
    // An odd row is padded by two bytes: width 5 and height 4 need 12 * 4 = 48 bytes, more than
    // the 40 of a 5 x 4 host buffer, so that size is refused.
    int64_t needed = MDibRowStride(width, kPrimaryBitCount) * height;
    return needed <= int64_t{host.width} * host.height * 2;
}

tagRECT WholeRect(int width, int height) {
    return tagRECT{0, 0, width, height};
}

}  // namespace

int CDevice::CreateDevice(CDevice* ref, void* hWnd, int windowed, int width, int height, int bitCount, int init) {
    if (width <= 0 || height <= 0 || bitCount == 0) {
        return 0;
    }
    // The current primary owner passes this test, so it can be created again at another size.
    if (m_SysBackDIB.lpbi && !(m_bOwnsBuffer && m_byDeviceKind == KIND_PRIMARY)) {
        return 0;  // another device holds the one system back surface
    }
    // A refusal above leaves the present surface intact; a failure below comes after it has been
    // released.
    ReleaseDevice();
    if (ref) {
        UpdateDevice(ref, 1);
    }
    m_pRefDevice = ref;
    m_bWindowed = windowed;
    m_hWnd = hWnd;
    m_nWidth = width;
    m_nHeight = height;
    m_nBitCount = kPrimaryBitCount;
    SHostFrameBuffer host = UIGetHostFrameBuffer();
    // The surface has a mask plane of its own: the map's road pass keeps every border under
    // every fill through it.
    if (!HostBufferHolds(host, width, height) ||
        !MDibCreateNoBits(&m_SysBackDIB, width, height, kPrimaryBitCount, 1)) {
        return 0;
    }
    m_pSysBackBuffer = static_cast<unsigned short*>(host.bits);
    m_SysBackDIB.lpBits = static_cast<unsigned char*>(host.bits);
    m_biSysBackBI = *m_SysBackDIB.lpbi;
    m_bmi = m_biSysBackBI;
    m_rcChildScene = m_rcChildView = WholeRect(width, height);
    m_pSysMask = m_SysBackDIB.lpMask;
    // A shallow copy: m_Dib and m_SysBackDIB now share one header, mask and pixel pointer, so only
    // one of the two records may be released.
    m_Dib = m_SysBackDIB;
    m_pSysBits = m_SysBackDIB.lpBits;
    m_bVirtual = 0;
    m_bCreated = 1;
    m_bOwnsBuffer = 1;
    m_byDeviceKind = KIND_PRIMARY;
    return Created(init);
}

int CDevice::CreateBufferDevice(CDevice* ref, void* hWnd, unsigned width, unsigned height, int bitCount, int init) {
    // The upper bound keeps both sizes positive once they are cast to int.
    if (width == 0 || height == 0 || bitCount == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        return 0;
    }
    ReleaseDevice();
    if (ref) {
        UpdateDevice(ref, 1);
    }
    m_pRefDevice = ref;
    m_hWnd = hWnd;
    m_nWidth = static_cast<int>(width);
    m_nHeight = static_cast<int>(height);
    m_nBitCount = bitCount;
    // The record copied from the reference is the reference's surface: forget it, never free it.
    MDibInit(&m_Dib);
    if (!MDibCreate(&m_Dib, m_nWidth, m_nHeight, bitCount, 1)) {
        return 0;
    }
    m_bmi = *m_Dib.lpbi;
    m_rcChildScene = m_rcChildView = WholeRect(m_nWidth, m_nHeight);
    m_pSysBits = m_SysBackDIB.lpBits;
    m_pSysMask = m_SysBackDIB.lpMask;
    m_bVirtual = 0;
    m_bCreated = 1;
    m_bOwnsBuffer = 1;
    m_byDeviceKind = KIND_OWN_BUFFER;
    return Created(init);
}

int CDevice::CreateVirtualScene(CDevice* ref, int init) {
    // An owned surface has to go before UpdateDevice() overwrites m_Dib, the record needed to free
    // it.
    ReleaseDevice();
    if (ref) {
        UpdateDevice(ref, 1);
    }
    m_pRefDevice = ref;
    m_bOwnsBuffer = 0;
    m_bCreated = 1;
    m_bVirtual = 1;
    m_byDeviceKind = KIND_VIRTUAL;
    return Created(init);
}

// Unlike a virtual device it takes its own window handle, and ResetDevice() does not refresh it,
// because m_bVirtual is 0.
int CDevice::CreateSharedDevice(CDevice* ref, void* hWnd, int init) {
    ReleaseDevice();
    if (ref) {
        UpdateDevice(ref, 1);
    }
    m_pRefDevice = ref;
    m_hWnd = hWnd;
    m_bVirtual = 0;
    m_bCreated = 1;
    m_bOwnsBuffer = 0;
    m_byDeviceKind = KIND_SHARED;
    return Created(init);
}

void CDevice::UpdateDevice(const CDevice* from, int full) {
    if (!from || from == this) {
        return;
    }
    m_nWidth = from->m_nWidth;
    m_nHeight = from->m_nHeight;
    m_nBitCount = from->m_nBitCount;
    m_pSysMask = from->m_pSysMask;
    m_Dib = from->m_Dib;
    m_bmi = from->m_bmi;
    m_pSysBits = from->m_pSysBits;
    m_hDibDC = from->m_hDibDC;
    m_hWnd = from->m_hWnd;
    // A partial copy stops here, so the device keeps its own rectangles and background settings.
    if (!full) {
        return;
    }
    m_rcChildScene = from->m_rcChildScene;
    m_bUseChildScene = from->m_bUseChildScene;
    m_rcChildView = from->m_rcChildView;
    m_bUseChildView = from->m_bUseChildView;
    m_bInheritBack = from->m_bInheritBack;
    m_nInheritSrcX = from->m_nInheritSrcX;
    m_nInheritSrcY = from->m_nInheritSrcY;
    m_nInheritDstX = from->m_nInheritDstX;
    m_nInheritDstY = from->m_nInheritDstY;
    m_nInheritWidth = from->m_nInheritWidth;
    m_nInheritHeight = from->m_nInheritHeight;
    m_bClearBack = from->m_bClearBack;
    m_crBackColor = from->m_crBackColor;
}

void CDevice::ReleaseDevice() {
    if (!m_bOwnsBuffer) {
        return;
    }
    if (m_byDeviceKind == KIND_PRIMARY) {
        // The host owns the pixels: only the header of the system surface is freed.
        m_SysBackDIB.lpBits = nullptr;
        MDibRelease(&m_SysBackDIB);
        m_pSysBackBuffer = nullptr;
        // m_Dib still holds the header and mask pointers just released through m_SysBackDIB, so it
        // is unlinked instead of being released a second time.
        MDibDelink(&m_Dib);
    } else {
        MDibRelease(&m_Dib);
    }
    m_pSysMask = nullptr;
    m_pSysBits = nullptr;
    m_bOwnsBuffer = 0;
}

// A virtual device copies its reference's size and surface pointers again, as they may have
// changed; other kinds keep what they have.
int CDevice::ResetDevice() {
    if (m_bVirtual && m_pRefDevice) {
        UpdateDevice(m_pRefDevice, 0);
    }
    return 0;
}

void CDevice::UseChildScene(tagRECT* rc) {
    // Null only switches the rectangle off; its last values stay stored.
    m_bUseChildScene = rc ? 1 : 0;
    if (rc) {
        m_rcChildScene = *rc;
    }
}

void CDevice::UseChildView(tagRECT* rc) {
    m_bUseChildView = rc ? 1 : 0;
    if (rc) {
        m_rcChildView = *rc;
    }
}

void CDevice::InheritBackground(int on, int dstX, int dstY, int srcX, int srcY, int width, int height) {
    m_bInheritBack = on ? 1 : 0;
    if (!on) {
        return;
    }
    m_nInheritDstX = dstX;
    m_nInheritDstY = dstY;
    m_nInheritSrcX = srcX;
    m_nInheritSrcY = srcY;
    m_nInheritWidth = width;
    m_nInheritHeight = height;
}
