/*
 * Turns GPS input into fixes and hands them to a list of listeners that all devices share.
 * Received bytes go through the NMEA assembler, whose callback converts the record to
 * micro-degrees and a heading, holds back brief runs of invalid fixes and then notifies.
 * Ready-made records and simulated positions skip that conversion and go straight to
 * NotifyListeners, where a flag bit selects the listeners. Listeners may connect or disconnect
 * while a notification is running.
 */
#include "host/position_device.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

#include "host/nmea_parser.h"

namespace {

// The heading of the last valid NMEA fix, shared by every position device: invalid fixes that
// get through the filter carry it instead of their own.
unsigned short g_nLastValidHeading = 0;

// Applies to invalid fixes in a row, since a valid one resets the count: the first three are
// dropped, the fourth and later ones pass.
constexpr int kDroppedInvalidFixes = 3;

// Whole micro-degrees toward zero, held to the range of int.
int TruncateToInt(double value) {
    // NaN would fail both range tests below and reach the cast, whose result is then undefined.
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    return static_cast<int>(value);
}

// Counter-clockwise heading 0..359 from a clockwise course over ground.
unsigned short HeadingFromCourse(unsigned short course) {
    // A course of 90 gives 270. For 0 the subtraction gives 360, which the outer remainder turns
    // back into 0.
    return static_cast<unsigned short>((360 - course % 360) % 360);
}

}  // namespace

// ---- CGPSServiceNote ----

CGPSServiceNote::ListenerList CGPSServiceNote::m_ServicePtrList;
int CGPSServiceNote::s_nNotifyDepth = 0;

CGPSServiceNote::CGPSServiceNote() {
    m_ServicePtrList.AddTail(this);
}

CGPSServiceNote::~CGPSServiceNote() {
    Disconnect();
}

void CGPSServiceNote::Connect() {
    if (!IsConnected()) {
        m_ServicePtrList.AddTail(this);
    }
}

void CGPSServiceNote::Disconnect() {
    ListenerList::Node* node = m_ServicePtrList.Find(this);
    if (!node) {
        return;
    }
    // A running walk may stand on this node or end at it, so it is only blanked; the outermost
    // NotifyListeners removes it afterwards.
    if (s_nNotifyDepth > 0) {
        node->object = nullptr;
    } else {
        m_ServicePtrList.RemoveNode(node);
    }
}

bool CGPSServiceNote::IsConnected() const {
    return m_ServicePtrList.Find(this) != nullptr;
}

void CGPSServiceNote::RemoveBlankNodes() {
    for (ListenerList::Node *node = m_ServicePtrList.GetHead(), *next = nullptr; node; node = next) {
        next = node->next;
        if (!node->object) {
            m_ServicePtrList.RemoveNode(node);
        }
    }
}

void CGPSServiceNote::NotifyListeners(int bit, SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) {
    // Nodes are only blanked, never freed, during a walk, and new ones go behind the tail: the walk
    // ends at the node that was the tail when it began.
    ListenerList::Node* last = m_ServicePtrList.GetTail();
    // A depth and not a flag, because a listener may notify in turn: the inner walk must not
    // remove nodes the outer one still uses.
    ++s_nNotifyDepth;
    for (ListenerList::Node* node = m_ServicePtrList.GetHead(); node;
         node = node == last ? nullptr : node->next) {
        CGPSServiceNote* listener = node->object;
        if (listener && (listener->m_nNoteFlags & bit)) {
            listener->ServiceNote(raw, processed);
        }
    }
    if (--s_nNotifyDepth == 0) {
        RemoveBlankNodes();
    }
}

// ---- CPositionDevice ----

CPositionDevice::CPositionDevice() = default;

CPositionDevice::~CPositionDevice() {
    Release();
}

void CPositionDevice::Release() {
    m_pNmeaPhaser.reset();
}

int CPositionDevice::PassRawGPSData(const SCPS_BASE_RAWINFO* raw, const SCPS_BASE_RIPINFO* processed) {
    // Once bytes have been passed in, the assembler is the device's source and ready-made records
    // are refused until Release.
    if (m_pNmeaPhaser || !raw || !processed) {
        return 0;
    }
    m_RawInfo = *raw;
    m_RipInfo = *processed;
    GPSInfoUpdate();
    return 1;
}

int CPositionDevice::PassRawGPSData(const unsigned char* bytes, int count) {
    if (!m_pNmeaPhaser) {
        // Created before the bytes are checked, so even an empty call switches the device to byte
        // input.
        m_pNmeaPhaser = std::make_unique<CNmeaRawDataPhaser>();
    }
    if (!bytes || count <= 0) {
        return 0;
    }
    // Must precede AppendBuffer, which runs the callback, and through it the listeners, before it
    // returns.
    m_pNmeaPhaser->AssignProc_GPS(this, &CPositionDevice::GPSCallbackProc);
    m_pNmeaPhaser->AppendBuffer(bytes, count);
    return 1;
}

int CPositionDevice::GPSCallbackProc(SCPS_BASE_RAWINFO* raw, void* context) {
    static_cast<CPositionDevice*>(context)->GPSInfoUpdate(raw);
    return 0;
}

bool CPositionDevice::DropInvalidFix() {
    if (m_nInvalidFixCount < kDroppedInvalidFixes) {
        ++m_nInvalidFixCount;
        return true;
    }
    return false;
}

void CPositionDevice::GPSInfoUpdate(const SCPS_BASE_RAWINFO* raw) {
    if (!raw) {
        return;
    }
    // Cleared before the filter, so after a dropped fix m_RawInfo holds the new record while
    // m_RipInfo stays empty and no listener is called.
    m_RipInfo = SCPS_BASE_RIPINFO{};
    m_RawInfo = *raw;
    double x = 0.0;
    double y = 0.0;
    GetGPS_XY(&m_RawInfo, &x, &y);
    SCPS_BASE_RIPINFO fix{};
    fix.x = TruncateToInt(x);
    fix.y = TruncateToInt(y);
    fix.heading = HeadingFromCourse(m_RawInfo.course);
    fix.status = m_RawInfo.status;
    if (m_RawInfo.status == 'A') {
        fix.speed = m_RawInfo.speed;
        m_nInvalidFixCount = 0;
        g_nLastValidHeading = fix.heading;
        if (transferUCM2(&m_RawInfo, &x, &y)) {
            fix.x = TruncateToInt(x);
            fix.y = TruncateToInt(y);
        }
    } else {
        if (DropInvalidFix()) {
            return;
        }
        fix.heading = g_nLastValidHeading;
    }
    m_RipInfo = fix;
    GPSInfoUpdate();
}

void CPositionDevice::GPSInfoUpdate() {
    CGPSServiceNote::NotifyListeners(CGPSServiceNote::kDeviceUpdate, &m_RawInfo, &m_RipInfo);
}

int CPositionDevice::SendGPSData(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) {
    if (raw && processed) {
        CGPSServiceNote::NotifyListeners(CGPSServiceNote::kBroadcastFix, raw, processed);
    }
    return 1;
}

int CPositionDevice::SimulateGPSData(SCPS_BASE_RIPINFO* processed) {
    if (processed) {
        // The raw record is null here, so listeners that take this bit must allow for that.
        CGPSServiceNote::NotifyListeners(CGPSServiceNote::kSimulatedPosition, nullptr, processed);
    }
    return 1;
}

int CPositionDevice::ImitateGPSData(SCPS_BASE_RIPINFO* processed) {
    if (processed) {
        CGPSServiceNote::NotifyListeners(CGPSServiceNote::kImitatedPosition, nullptr, processed);
    }
    return 1;
}

void CPositionDevice::GetGPS_XY(const SCPS_BASE_RAWINFO* raw, double* x, double* y) {
    if (!raw || !x || !y) {
        return;
    }
    auto microDegrees = [](const LATLONG_DEGREE_INFO& split) {
        // 48 degrees, 7 minutes and 2.28 seconds give 48 + 422.28 / 3600 = 48.1173 degrees, about
        // 48117300 micro-degrees.
        return (split.degree + (split.minute * 60.0 + split.second) / 3600.0) * 1000000.0;
    };
    *x = microDegrees(raw->longitudeSplit);
    *y = microDegrees(raw->latitudeSplit);
    if (raw->longitudeHemisphere == 'W') {
        *x = -*x;
    }
    if (raw->latitudeHemisphere == 'S') {
        *y = -*y;
    }
}

int CPositionDevice::CalcGpsIntensity(const SCPS_BASE_RAWINFO* raw) {
    if (!raw) {
        return 255;
    }
    if (raw->status != 'A') {
        return 0;
    }
    int used = static_cast<int>(std::count_if(std::begin(raw->usedSatellites), std::end(raw->usedSatellites),
                                              [](unsigned char prn) { return prn != 0; }));
    if (used <= 3) {
        return 1;
    }
    // Four used satellites give 2, five give 3, and six or more give 4, the highest level.
    return used >= 6 ? 4 : used - 2;
}

int CPositionDevice::transferUCM2(SCPS_BASE_RAWINFO*, double*, double*) {
    return 0;
}
