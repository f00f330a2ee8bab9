#include "tests/host/jvm/position_feed.h"

#include <cmath>
#include <initializer_list>

#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "foundation/geodesic.h"
#include "host/local_socket.h"
#include "host/socket_clients.h"
#include "tests/fixtures/steady_track.h"

namespace drive {

double Metres(tagPOINT a, tagPOINT b) {
    return DistLoLa_WGS84_Haversine(a, b);
}

bool CPositionFeed::Connect(jvmtest::JvmHost& host) {
    // A connection left open from an earlier service would still point there, so the clients are
    // closed before jniIPCGInit connects them again.
    for (CIpcConnection* client : std::initializer_list<CIpcConnection*>{
             &gps_source_client, &gps_encryption_client, &tts_send_client, &tts_receive_client}) {
        client->Close();
    }
    return host.CallInt("jniIPCGInit", "(Ljava/lang/String;Ljava/lang/String;)I", host.String(m_gps.dir()),
                        host.String(m_gps.name())) == 1 &&
           m_gps.AcceptClients();
}

bool CPositionFeed::Send(tagPOINT p, int heading, int speedKmh) {
    // A heading of 90 (west) goes out as 270; the remainder turns the 360 of heading 0 into 0.
    const int angle = (360 - heading) % 360;  // the service sends clockwise angles
    return m_gps.SendToReceiver(
        fixtures::LocationMessage('A', p.y, p.x, angle, 450, speedKmh, 5, IpcPeerCheckWord()));
}

bool CPositionFeed::SendDriven(const SCPS_BASE_RIPINFO& fix, double fixSeconds) {
    const tagPOINT at{fix.x, fix.y};
    // Metres per second times 3.6 gives km/h: 25 m in 1 s is sent as 90. fixSeconds must not be 0.
    const int speed =
        m_lastDriven ? static_cast<int>(std::lround(Metres(*m_lastDriven, at) / fixSeconds * 3.6)) : 0;
    m_lastDriven = at;
    return Send(at, fix.heading, speed);
}

std::vector<double> AlongTrack(const std::vector<SCPS_BASE_RIPINFO>& track) {
    std::vector<double> along(track.size(), 0.0);
    for (size_t i = 1; i < track.size(); ++i) {
        along[i] = along[i - 1] + Metres({track[i - 1].x, track[i - 1].y}, {track[i].x, track[i].y});
    }
    return along;
}

size_t NearestAhead(const std::vector<SCPS_BASE_RIPINFO>& track, size_t from, tagPOINT p) {
    size_t best = from;
    for (size_t i = from; i < track.size(); ++i) {
        // The strict comparison keeps the earliest of equally near points; a from past the end
        // comes back unchanged.
        if (Metres({track[i].x, track[i].y}, p) < Metres({track[best].x, track[best].y}, p)) {
            best = i;
        }
    }
    return best;
}

std::vector<SCPS_BASE_RIPINFO> PlannedRouteTrack(double spacingMetres) {
    g_obDataFunctionApp.MakeSimulation();
    // The track is sampled from m_RouteSimulate between the start and the stop of the simulation,
    // and needs live core data.
    std::vector<SCPS_BASE_RIPINFO> track = fixtures::SteadyTrack(g_pCoreData->m_RouteSimulate, spacingMetres);
    g_obDataFunctionApp.StopSimulation();
    return track;
}

}  // namespace drive
