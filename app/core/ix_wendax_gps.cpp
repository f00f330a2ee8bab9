// The intake of one converted position per frame from the position service.
#include <algorithm>
#include <cstdint>
#include <ctime>

#include "app/core/ix_wendax.h"
#include "app/core/wendax_core_data.h"
#include "host/gps_satellite.h"
#include "host/host_bridge.h"
#include "host/host_entry.h"
#include "host/position_device.h"
#include "host/socket_clients.h"

namespace {

constexpr int kStatusCommand = 'F';

// The raw and processed records of one converted fix from the position service.
struct SConvertedFix {
    SCPS_BASE_RAWINFO raw;
    SCPS_BASE_RIPINFO processed;
};

// The host's satellites: every entry (at most the record's 20) and, in table order, the numbers
// of at most 12 used ones.
void CopySatellites(const SGpsSatelliteTable& table, SCPS_BASE_RAWINFO& raw) {
    int count = std::clamp(table.count, 0, kSatelliteInViewCapacity);
    int used = 0;
    for (int i = 0; i < count; ++i) {
        const SGpsSatellite& satellite = table.entries[i];
        raw.satellites[i].prn = static_cast<unsigned char>(satellite.prn);
        raw.satellites[i].elevation = static_cast<unsigned char>(satellite.elevation);
        raw.satellites[i].azimuth = static_cast<unsigned short>(satellite.azimuth);
        raw.satellites[i].snr = static_cast<unsigned char>(satellite.snr);
        if (satellite.used && used < kUsedSatelliteCapacity) {
            raw.usedSatellites[used++] = static_cast<unsigned char>(satellite.prn);
        }
    }
    raw.satellitesInView = static_cast<unsigned char>(table.count);
}

// The host's UTC time (seconds) as local date and time.
void CopyLocalTime(time_t utc, SCPS_BASE_RAWINFO& raw) {
    tm local{};
    if (!localtime_r(&utc, &local)) {
        return;
    }
    raw.second = local.tm_sec;
    raw.minute = local.tm_min;
    raw.hour = local.tm_hour;
    raw.day = local.tm_mday;
    raw.month = local.tm_mon + 1;
    raw.year = local.tm_year + 1900;
}

SConvertedFix MakeFix(const SLocationMessage& location) {
    SConvertedFix fix{};
    char status = static_cast<char>(location.status & 0xFF);
    fix.processed.x = location.longitude;
    fix.processed.y = location.latitude;
    fix.processed.speed = static_cast<unsigned short>(location.speed);
    // Counter-clockwise from north, as road headings are; any angle the service sends ends up in
    // 0..359 (the remainder of a negative number is negative).
    int64_t heading = (360 - static_cast<int64_t>(location.angle) % 360) % 360;
    fix.processed.heading = static_cast<unsigned short>(heading < 0 ? heading + 360 : heading);
    fix.processed.status = status;
    fix.processed.accuracy = location.accuracy;
    fix.raw.status = status;
    fix.raw.altitude = location.altitude;
    CopySatellites(g_gps_satellite, fix.raw);
    CopyLocalTime(Ext_GetUTC_Time(), fix.raw);
    return fix;
}

// The first location message waiting from the position service; later ones wait for the next frame.
bool TakeLocation(SLocationMessage& location) {
    if (!SkipToCommand(gps_encryption_client, IPC_CMD_LOCATION)) {
        return false;
    }
    unsigned char message[kLocationMessageSize];
    return gps_encryption_client.TakeNextCommand(message, sizeof(message)) == IPC_CMD_LOCATION &&
           IpcDecodeLocation(message, sizeof(message), &location);
}

}  // namespace

void CIxWendax::UpdateGPS() {
    gps_encryption_client.Receive();
    SLocationMessage location{};
    if (!gps_encryption_client.IsAvailable() || !g_pCoreData || !TakeLocation(location)) {
        return;
    }
    SConvertedFix fix = MakeFix(location);
    if (fix.processed.status == kStatusCommand) {
        commandX(m_nCommandId, m_wszCommand, fix.processed.x, fix.processed.y);
        return;
    }
    g_pCoreData->GetPositionDevice().PassRawGPSData(&fix.raw, &fix.processed);
}
