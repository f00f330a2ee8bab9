#pragma once
// A car's position service for the drives through the Java host: a stand-in of the service the
// library's position clients connect to, the fixes it sends them and the track of fixes a car
// driving the planned route at a steady speed would send.
#include <cstddef>
#include <optional>
#include <vector>

#include "foundation/geometry_types.h"
#include "guidance/route_simulate.h"
#include "tests/fixtures/host_port.h"
#include "tests/host/jvm/jvm_host.h"

namespace drive {

double Metres(tagPOINT a, tagPOINT b);

class CPositionFeed {
public:
    CPositionFeed() : m_gps("gps") {}

    // The library's position clients meet this service afresh (any service of a test before has
    // gone); false when they do not connect.
    bool Connect(jvmtest::JvmHost& host);
    // A valid fix at p, heading counter-clockwise from north; false when it cannot be sent.
    bool Send(tagPOINT p, int heading, int speedKmh);
    // A fix of a drive that sends one every fixSeconds: its speed is the distance from the drive's
    // fix before over that time, as the desktop host's drive sends it; the first fix of a drive is
    // that of a car standing there.
    bool SendDriven(const SCPS_BASE_RIPINFO& fix, double fixSeconds);
    // The next SendDriven starts a drive.
    void StartDrive() { m_lastDriven.reset(); }

    fixtures::HostPort& Port() { return m_gps; }

private:
    fixtures::HostPort m_gps;
    std::optional<tagPOINT> m_lastDriven;
};

// The distances along the track from its first point to each point.
std::vector<double> AlongTrack(const std::vector<SCPS_BASE_RIPINFO>& track);
// The point of the track at or after from that lies nearest p.
size_t NearestAhead(const std::vector<SCPS_BASE_RIPINFO>& track, size_t from, tagPOINT p);

// The fixes a car driving the planned route at a steady speed would send, one every spacing metres
// along it.
std::vector<SCPS_BASE_RIPINFO> PlannedRouteTrack(double spacingMetres);

}  // namespace drive
