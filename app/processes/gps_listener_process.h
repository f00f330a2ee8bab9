#pragma once
// What the GPS background processes share: they run on a process target whose data is the core
// data object (the trip computer's is the configuration's GPS block), and those that listen to
// positions are GPS listeners that act only while their target runs.
#include <ctime>

#include "host/position_device.h"
#include "host/process_core.h"
#include "host/process_target.h"

// The data of the target the process runs on, or null.
template <class T>
T* ProcessTargetData(const CBaseProcess& process) {
    const CProcessSeed* seed = process.GetSeed();
    const CProcessTarget* target = seed ? seed->GetTarget() : nullptr;
    return target ? static_cast<T*>(target->GetData()) : nullptr;
}

// The date and time of a raw record (full year in tm_year, daylight saving left to mktime), as
// the device clock gives its local time.
inline tm RawRecordTime(const SCPS_BASE_RAWINFO& raw) {
    tm time{};
    time.tm_year = raw.year;
    time.tm_mon = raw.month - 1;
    time.tm_mday = raw.day;
    time.tm_hour = raw.hour;
    time.tm_min = raw.minute;
    time.tm_sec = raw.second;
    time.tm_isdst = -1;
    return time;
}

// A process on Base that is also a GPS listener.
template <class Base>
class TGPSListenerProcess : public Base, public CGPSServiceNote {
public:
    using Base::Base;

protected:
    // Joins the listeners, then the base set-up when reset is non-zero.
    void ConnectAndConstruct(int reset) {
        Connect();
        if (reset) {
            Base::Construct(reset);
        }
    }
    // Leaves the listeners, then the base clean-up when flag is non-zero.
    void DisconnectAndTerminate(int flag) {
        Disconnect();
        if (flag) {
            Base::Terminate(flag);
        }
    }
    // Notifications count only while the process's target runs.
    bool TargetRunning() const {
        const CProcessSeed* seed = this->GetSeed();
        return seed && seed->GetState() == SEED_RUNNING;
    }
};

// The records of the latest notification, kept as copies so that they outlive the sender's; a
// record that came as null reads as null.
class CStoredGPSFix {
public:
    void Store(const SCPS_BASE_RAWINFO* raw, const SCPS_BASE_RIPINFO* processed) {
        m_bRaw = raw != nullptr;
        m_bRip = processed != nullptr;
        m_raw = raw ? *raw : SCPS_BASE_RAWINFO{};
        m_rip = processed ? *processed : SCPS_BASE_RIPINFO{};
    }
    void Clear() { Store(nullptr, nullptr); }
    const SCPS_BASE_RAWINFO* Raw() const { return m_bRaw ? &m_raw : nullptr; }
    const SCPS_BASE_RIPINFO* Rip() const { return m_bRip ? &m_rip : nullptr; }

private:
    SCPS_BASE_RAWINFO m_raw{};
    SCPS_BASE_RIPINFO m_rip{};
    bool m_bRaw = false;
    bool m_bRip = false;
};
