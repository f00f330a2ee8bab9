#pragma once
// CMyPOICtrl: the store of the user's favourite places and recent destinations, one file in the
// Save folder. The store's file is not opened yet: Create answers 0 and the store stays empty.
class CMyPOICtrl {
public:
    virtual ~CMyPOICtrl() = default;
    int Create(const unsigned short* /*path*/) { return 0; }
    void Destroy() {}
};

// The store as the core data owns it.
class CMyPOICtrlDep : public CMyPOICtrl {};
