#pragma once
// CDevice: the drawing target of a scene: which surface it draws into, its size, which part of it
// is presented (the child-scene rectangle) and where in the parent (the child-view rectangle),
// and whether the surface is cleared or filled from the parent at the start of each frame.
//
// Kinds: 1 the primary device over the host's RGB565 frame buffer (the root screen scene, always
// 16 bits whatever depth is asked for), 3 a device with a surface of its own, 4 a virtual device
// that draws into the surface of the device it was made from, 5 a device that shares another
// device's surface. There is one system back surface for the whole program: the primary device's
// header over the host's pixels, which the host owns and the library never frees.
#include "foundation/geometry_types.h"
#include "raster/dib.h"

class CDevice {
public:
    enum : unsigned char {
        KIND_NONE = 0,
        KIND_PRIMARY = 1,
        KIND_OWN_BUFFER = 3,
        KIND_VIRTUAL = 4,
        KIND_SHARED = 5,
    };

    CDevice() = default;
    virtual ~CDevice() { ReleaseDevice(); }
    CDevice(const CDevice&) = delete;
    CDevice& operator=(const CDevice&) = delete;

    // Each Create operation answers 1 on success and 0 on failure; with init set the answer is
    // whether InitScene() answered non-zero. A device that owned a surface releases it first.
    //
    // The primary device: fails for a zero size or bit count, when the host has no frame buffer
    // or its buffer cannot hold the surface's rows (an odd width needs two bytes of row padding
    // that a width x height buffer does not have), and when another device holds the system
    // back surface.
    int CreateDevice(CDevice* ref, void* hWnd, int windowed, int width, int height, int bitCount, int init);
    // A device with a surface of its own (and a mask plane) of that size and depth.
    int CreateBufferDevice(CDevice* ref, void* hWnd, unsigned width, unsigned height, int bitCount, int init);
    // A device without pixels that draws into ref's surface, taking its size and presentation
    // settings.
    int CreateVirtualScene(CDevice* ref, int init);
    // A device that draws into ref's surface under its own geometry.
    int CreateSharedDevice(CDevice* ref, void* hWnd, int init);
    // Copies size, depth, surface record, header, handles; with full also both rectangles and
    // every background setting. Nothing for a null device.
    void UpdateDevice(const CDevice* from, int full);
    // Releases what the device owns: the primary device lets go of the host's buffer without
    // freeing it, an own-buffer device frees its surface. A second call does nothing.
    void ReleaseDevice();

    virtual int ResetDevice();
    virtual void BeforeResetDevice() {}
    virtual void UseChildScene(tagRECT* rc);
    virtual int InitScene() { return 1; }

    void UseChildView(tagRECT* rc);
    void InheritBackground(int on, int dstX, int dstY, int srcX, int srcY, int width, int height);
    void EnableClearBack(int on) { m_bClearBack = on ? 1 : 0; }
    int IsClearBack() const { return m_bClearBack; }
    void SetBackColor(unsigned int colour) { m_crBackColor = colour; }
    unsigned int GetBackColor() const { return m_crBackColor; }

    tagBITMAPINFO* GetBitmapInfo() { return &m_bmi; }
    unsigned char GetDeviceKind() const { return m_byDeviceKind; }
    int GetDeviceWidth() const { return m_nWidth; }
    int GetDeviceHeight() const { return m_nHeight; }
    int GetBitCount() const { return m_nBitCount; }
    int IsVirtual() const { return m_bVirtual; }
    int IsCreated() const { return m_bCreated; }
    CDevice* GetRefDevice() const { return m_pRefDevice; }

    static int m_bWindowed;
    static M_DIB m_SysBackDIB;
    static tagBITMAPINFO m_biSysBackBI;
    static unsigned short* m_pSysBackBuffer;

protected:
    // The answer of a Create operation.
    int Created(int init) { return init ? (InitScene() != 0 ? 1 : 0) : 1; }

    CDevice* m_pRefDevice = nullptr;
    unsigned char m_byDeviceKind = KIND_NONE;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nBitCount = 0;
    unsigned char* m_pSysMask = nullptr;
    M_DIB m_Dib{nullptr, 255, nullptr, nullptr};
    tagBITMAPINFO m_bmi{};
    unsigned char* m_pSysBits = nullptr;
    void* m_hDibDC = nullptr;
    int m_bVirtual = 0;
    int m_bOwnsBuffer = 0;
    void* m_hWnd = nullptr;
    int m_bCreated = 0;
    tagRECT m_rcChildScene{};
    int m_bUseChildScene = 0;
    tagRECT m_rcChildView{};
    int m_bUseChildView = 0;
    int m_bInheritBack = 0;
    int m_nInheritSrcX = 0;
    int m_nInheritSrcY = 0;
    int m_nInheritDstX = 0;
    int m_nInheritDstY = 0;
    int m_nInheritWidth = 0;
    int m_nInheritHeight = 0;
    int m_bClearBack = 0;
    unsigned int m_crBackColor = 0;
};
