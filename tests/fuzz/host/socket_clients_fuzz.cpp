// Arbitrary bytes arrive from a service over an in-process socket pair, in pieces whose length the
// first byte sets (1 to 256), at the receiving clients of both services. After every piece the
// client receives and takes each complete message as the frame thread does: location fixes are
// decoded, speech replies decoded and their sound file checked against the sound folder.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/local_socket.h"
#include "host/socket_clients.h"
#include "tests/fixtures/host_port.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

constexpr size_t kMaxPieceBytes = 256;

// A receiving client on one end of a socket pair instead of a connected service path.
template <class Client>
class PairedClient : public Client {
public:
    explicit PairedClient(int socket) {
        this->SetServiceStarter(nullptr);
        this->m_socket = socket;
        this->m_connected = true;
    }
};

std::string Narrow(const unsigned short* text) {
    std::string narrow;
    for (; *text; ++text) {
        narrow += static_cast<char>(*text < 0x80 ? *text : '?');
    }
    return narrow;
}

// Takes every complete message the client holds.
void TakeMessages(CTTSReceiveClient& client) {
    for (int id = client.GetNextCommandID(); id != IPC_CMD_NONE; id = client.GetNextCommandID()) {
        unsigned char message[kSpeechMessageSize];
        if (id == IPC_CMD_LOCATION) {
            SLocationMessage location;
            const int taken = client.TakeNextCommand(message, kLocationMessageSize);
            IpcDecodeLocation(message, taken == id ? kLocationMessageSize : 0, &location);
        } else if (id == IPC_CMD_SPEECH_REPLY && client.TakeNextCommand(message, sizeof(message)) == id) {
            unsigned short text[kSpeechTextUnits];
            if (IpcDecodeSpeech(message, sizeof(message), text)) {
                client.IsTrustedSoundFile(Narrow(text).c_str());
            }
        } else {
            client.TakeNextCommand();
        }
    }
}

std::string SpeechReply(const std::string& path) {
    const std::vector<unsigned short> text = fuzz::Utf16Path(path);
    unsigned char message[kSpeechMessageSize];
    IpcEncodeSpeech(IPC_CMD_SPEECH_REPLY, text.data(), message);
    return std::string(reinterpret_cast<const char*>(message), sizeof(message));
}

// A fix, a sound file inside and one outside the sound folder, and all three back to back; each
// behind a piece-length byte of 16.
fuzz::SeedList MessageSeeds() {
    const fixtures::Bytes fix =
        fixtures::LocationMessage('A', 31235400, 121508300, 45, 12, 36, 5, IpcPeerCheckWord());
    const std::string messages[] = {std::string(fix.begin(), fix.end()),
                                    SpeechReply(fuzz::Folder().File("say.wav")), SpeechReply("/etc/passwd")};
    fuzz::SeedList seeds;
    std::string all;
    for (const std::string& message : messages) {
        seeds.push_back('\x0F' + message);
        all += message;
    }
    seeds.push_back('\x0F' + all);
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(MessageSeeds);
    fuzz::Folder().Write("say.wav", "RIFF");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int pair[2];
    if (size == 0 || socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) {
        return 0;
    }
    const size_t piece = 1 + data[0] % kMaxPieceBytes;
    {
        PairedClient<CTTSReceiveClient> client(pair[0]);  // closes its end
        client.SetSoundFolder(fuzz::Folder().File("").c_str());
        for (size_t at = 1; at < size && client.IsAvailable(); at += piece) {
            const size_t length = std::min(piece, size - at);
            if (send(pair[1], data + at, length, MSG_NOSIGNAL) != static_cast<ssize_t>(length)) {
                break;
            }
            client.Receive();
            TakeMessages(client);
        }
        close(pair[1]);
        client.Receive();
        TakeMessages(client);
    }
    return 0;
}
