#pragma once
// The position device, the one source of positions inside the application, and the GPS listener
// mix-in through which every position reaches its readers.
//
// A fix comes in either as a ready pair of records (the application's fix from the position
// service) or as NMEA bytes that the device assembles and converts itself. Listeners pick by flag
// bits which kinds of position they receive. Device and listener list live on the frame thread.
#include <memory>

#include "foundation/gps_records.h"
#include "foundation/object_ptr_list.h"

class CNmeaRawDataPhaser;

// A GPS listener: derive from it (as a further base) and override ServiceNote. A new listener is
// registered at once with the flags kBroadcastFix; it leaves the list when destroyed.
class CGPSServiceNote {
public:
    // Which notifications a listener receives.
    enum : int {
        kBroadcastFix = 1,       // SendGPSData: both records from the caller
        kSimulatedPosition = 2,  // SimulateGPSData: raw null
        kImitatedPosition = 4,   // ImitateGPSData: raw null
        kDeviceUpdate = 8,       // GPSInfoUpdate: the device's last raw and processed records
    };

    CGPSServiceNote(const CGPSServiceNote&) = delete;
    CGPSServiceNote& operator=(const CGPSServiceNote&) = delete;

    // Either record may be null, as the notification's kind says. The result is not used.
    virtual int ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) = 0;

    // Appends the listener unless it is listed already.
    void Connect();
    // Removes the listener; safe from inside any listener's ServiceNote.
    void Disconnect();
    bool IsConnected() const;

    int GetNoteFlags() const { return m_nNoteFlags; }
    void SetNoteFlags(int flags) { m_nNoteFlags = flags; }

    // Calls ServiceNote on every listener whose flags have the bit, in registration order.
    // Listeners may connect or disconnect themselves or others meanwhile; one disconnected during
    // the walk is not called any more, one connected during it is called from the next walk on.
    static void NotifyListeners(int bit, SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed);

protected:
    CGPSServiceNote();
    // Not virtual: listeners are never deleted through this base.
    ~CGPSServiceNote();

    int m_nNoteFlags = kBroadcastFix;

private:
    using ListenerList = CObjectPtrList<CGPSServiceNote>;
    // Every listener of the library, in registration order. A static object with a constexpr
    // constructor: it is ready before any listener that is itself a static object registers.
    // Disconnecting during a walk blanks the listener's node instead of freeing it; the outermost
    // walk frees the blank nodes when it ends, so no walk ever steps onto a freed node.
    static ListenerList m_ServicePtrList;
    static void RemoveBlankNodes();
    static int s_nNotifyDepth;
};

class CPositionDevice {
public:
    CPositionDevice();
    virtual ~CPositionDevice();
    CPositionDevice(const CPositionDevice&) = delete;
    CPositionDevice& operator=(const CPositionDevice&) = delete;

    // A ready fix from the application: stored and sent to the device-update listeners; returns 1.
    // Once NMEA bytes have been given, ready fixes are refused: returns 0 and notifies nobody.
    int PassRawGPSData(const SCPS_BASE_RAWINFO* raw, const SCPS_BASE_RIPINFO* processed);
    // NMEA bytes from a receiver: creates the assembler on first use; every accepted fix becomes a
    // device update. Returns 0 for no bytes, else 1.
    int PassRawGPSData(const unsigned char* bytes, int count);

    // The assembler's callback: context is the device. Returns 0.
    static int GPSCallbackProc(SCPS_BASE_RAWINFO* raw, void* context);
    // Turns an assembled NMEA record into the device's fix and, unless it is dropped as one of the
    // first three invalid fixes in a row, sends the device update.
    void GPSInfoUpdate(const SCPS_BASE_RAWINFO* raw);
    // Sends the device's last records to every listener with kDeviceUpdate.
    void GPSInfoUpdate();

    // Publish a position to the listeners of one kind; a null record publishes nothing. Return 1.
    static int SendGPSData(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed);
    int SimulateGPSData(SCPS_BASE_RIPINFO* processed);
    static int ImitateGPSData(SCPS_BASE_RIPINFO* processed);

    // Micro-degrees from the split coordinates of the record; west and south negative.
    static void GetGPS_XY(const SCPS_BASE_RAWINFO* raw, double* x, double* y);
    // Signal level: 255 for no record, 0 unless valid, else 1 to 4 by the used satellites.
    static int CalcGpsIntensity(const SCPS_BASE_RAWINFO* raw);

    // Deletes the NMEA assembler; ready fixes are taken again afterwards.
    void Release();

    const SCPS_BASE_RAWINFO& GetRawInfo() const { return m_RawInfo; }
    const SCPS_BASE_RIPINFO& GetRipInfo() const { return m_RipInfo; }
    CNmeaRawDataPhaser* GetNmeaAssembler() { return m_pNmeaPhaser.get(); }

protected:
    // May replace the position of a valid NMEA fix: writes x and y and returns non-zero. The base
    // keeps the position and returns 0.
    virtual int transferUCM2(SCPS_BASE_RAWINFO* raw, double* x, double* y);

private:
    // Counts an invalid fix; true while it is one of the first three in a row (to be dropped).
    bool DropInvalidFix();

    SCPS_BASE_RAWINFO m_RawInfo{};
    SCPS_BASE_RIPINFO m_RipInfo{};
    int m_nInvalidFixCount = 0;
    std::unique_ptr<CNmeaRawDataPhaser> m_pNmeaPhaser;
};
