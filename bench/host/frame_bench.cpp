// One frame (update_map) while the position and speech services are connected and send nothing:
// two socket polls, the position intake and an empty pass of the process core.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/core/ix_wendax.h"
#include "host/host_entry.h"
#include "host/socket_clients.h"
#include "tests/fixtures/host_port.h"

namespace {

std::vector<unsigned short> Wide(const std::string& text) {
    std::vector<unsigned short> units(text.begin(), text.end());
    units.push_back(0);
    return units;
}

void BM_IdleFrame(benchmark::State& state) {
    fixtures::HostPort position("gps");
    fixtures::HostPort speech("tts");
    // The benchmark runs this function more than once: each run meets its own stand-ins.
    for (CIpcConnection* client : std::initializer_list<CIpcConnection*>{
             &gps_source_client, &gps_encryption_client, &tts_send_client, &tts_receive_client}) {
        client->Close();
    }
    ExtIPCGInit(Wide(position.dir()).data(), Wide(position.name()).data());
    ExtIPCTInit(Wide(speech.dir()).data(), Wide(speech.name()).data());
    if (!position.AcceptClients() || !speech.AcceptClients()) {
        state.SkipWithError("services not connected");
        return;
    }
    g_obApp.InitWendaxSence(nullptr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(update_map());
    }
    if (!gps_encryption_client.IsAvailable() || !tts_receive_client.IsAvailable()) {
        state.SkipWithError("a service connection was lost");
    }
}
BENCHMARK(BM_IdleFrame);

}  // namespace
