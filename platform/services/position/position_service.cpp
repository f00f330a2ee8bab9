// position_service <socket-path>
// The position service stand-in: every location message the library sends, recognised by its
// peer-check word, goes back unchanged (the identity conversion) to the library's receiving
// connection, status byte included ('F' for the position of an external command). Messages
// without the word are dropped.
#include "host/local_socket.h"
#include "platform/services/service_host.h"

namespace {

void ReturnFix(CServiceHost& host, const unsigned char* message, unsigned int size) {
    SLocationMessage location;
    if (IpcDecodeLocation(message, size, &location) && location.check == IpcPeerCheckWord()) {
        host.Reply(message, size);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return ServiceUsage("position_service <socket-path>");
    }
    CServiceHost host;
    if (!host.Listen(argv[1])) {
        return 1;
    }
    return host.Run(
        [&host](const unsigned char* message, unsigned int size) { ReturnFix(host, message, size); });
}
