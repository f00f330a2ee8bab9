/*
 * Connects to two local services, with a sending and a receiving connection for each. Opening
 * saves the path, connects and sends a hello; the saved path survives Close, so a later send or
 * poll can reopen the connection without being told where it is. A negative send or receive result
 * closes the connection, and the service-level clients then hold back the next attempt for an
 * interval counted from m_lastAttempt. ExtIPCGInit or ExtIPCTInit has to run first, since
 * reopening needs a saved path. A reader polls with Receive, looks at the next command id and then
 * takes the message.
 */
#include "host/socket_clients.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "foundation/text_convert.h"
#include "foundation/tick_clock.h"
#include "host/host_bridge.h"

CGPSSourceClient gps_source_client;
CGPSEncryptionClient gps_encryption_client;
CTTSSendClient tts_send_client;
CTTSReceiveClient tts_receive_client;

namespace {

constexpr unsigned int kSendRetryMs = 1000;
constexpr unsigned int kReceiveRetryMs = 3000;
constexpr unsigned int kHostTextBytes = 128;

IpcSendFunction g_send = ipc_client_send;

// Unsigned subtraction keeps this right when the tick count wraps: from 0xFFFFFF00 to 0x100 gives
// 0x200, or 512 ms. The comparison is strict, so exactly intervalMs is still too early.
bool ElapsedSince(unsigned int lastAttempt, unsigned int intervalMs) {
    return MGetTickCount() - lastAttempt > intervalMs;
}

// The real path of a folder with a trailing '/', or "" when it does not resolve.
std::string ResolvedFolder(const char* folder) {
    char resolved[PATH_MAX];
    if (!folder || !*folder || !realpath(folder, resolved)) {
        return std::string();
    }
    std::string prefix(resolved);
    // The ending slash makes a prefix comparison stop at a folder boundary: "/a/snd/" does not
    // match "/a/snd2/x.wav". The root folder resolves to "/" and already has it.
    if (prefix.back() != '/') {
        prefix += '/';
    }
    return prefix;
}

// Opens the sending and then the receiving client of one service; returns the receiver's result.
template <typename Sender, typename Receiver>
int OpenServiceClients(Sender& sender, Receiver& receiver, const unsigned short* dir,
                       const unsigned short* name) {
    char narrowDir[kHostTextBytes];
    char narrowName[kHostTextBytes];
    if (!MNarrowPath(dir, narrowDir, sizeof(narrowDir)) ||
        !MNarrowPath(name, narrowName, sizeof(narrowName))) {
        return 0;
    }
    // The sender's result is dropped on purpose of the return value: the receiver is opened even
    // if the sender failed, and the sender tries again from its own Send.
    sender.Open(narrowDir, narrowName);
    return receiver.Open(narrowDir, narrowName);
}

}  // namespace

void SetIpcSendFunction(IpcSendFunction send) {
    g_send = send ? send : ipc_client_send;
}

CIpcConnection::CIpcConnection() : m_connected(false), m_socket(-1), m_buffer(), m_dir(), m_name() {}

CIpcConnection::~CIpcConnection() {
    Close();
}

// Leaves m_dir and m_name alone, because ReOpenWithHello connects with them.
void CIpcConnection::Close() {
    ipc_close(m_socket);
    m_socket = -1;
    m_buffer.Clear();
    m_connected = false;
}

int CIpcConnection::OpenWithHello(const char* dir, const char* name, int helloId) {
    if (m_connected) {
        return 0;
    }
    // Bytes left from an earlier connection would otherwise be read as the start of the new
    // stream.
    m_buffer.Clear();
    if (!SaveTarget(dir, name)) {
        return 0;
    }
    int fd = ipc_client_init(m_dir, m_name);
    if (fd < 0) {
        return 0;
    }
    m_socket = fd;
    // Set before the hello, so that a failing SayHello can undo both socket and flag through
    // Close.
    m_connected = true;
    return SayHello(helloId) ? 1 : 0;
}

int CIpcConnection::ReOpenWithHello(int helloId) {
    return m_connected ? 0 : OpenWithHello(m_dir, m_name, helloId);
}

// Keeps the path for reopening; refuses one that is too long (the saved one then stays).
bool CIpcConnection::SaveTarget(const char* dir, const char* name) {
    // The joined length counts one more character for the '/' between directory and name. The
    // checks come before the copies, whose arrays hold the maximum length plus the terminator.
    if (!dir || !name || strlen(dir) > kIpcMaxDirLength || strlen(name) > kIpcMaxNameLength ||
        strlen(dir) + 1 + strlen(name) > kIpcMaxPathLength) {
        return false;
    }
    // On reopening, dir and name are m_dir and m_name themselves; the comparison then skips
    // strcpy, which must not copy a string onto itself.
    if (strcmp(dir, m_dir) != 0) {
        strcpy(m_dir, dir);
    }
    if (strcmp(name, m_name) != 0) {
        strcpy(m_name, name);
    }
    return true;
}

// A hello that times out (or whose wait fails) is sent once more; a hello that does not go out
// whole closes the connection.
bool CIpcConnection::SayHello(int helloId) {
    unsigned char hello[kIpcHeaderSize];
    IpcEncodeHeader(kIpcHeaderSize, helloId, hello);
    int sent = g_send(m_socket, hello, sizeof(hello));
    if (sent == IPC_ERR_TIMEOUT || sent == IPC_ERR_WAIT) {
        sent = g_send(m_socket, hello, sizeof(hello));
    }
    if (sent != static_cast<int>(sizeof(hello))) {
        Close();
        return false;
    }
    return true;
}

int CSendClient::Open(const char* dir, const char* name) {
    return OpenWithHello(dir, name, IPC_CMD_SENDER_HELLO);
}

int CSendClient::ReOpen() {
    return ReOpenWithHello(IPC_CMD_SENDER_HELLO);
}

int CSendClient::Send(const void* message) {
    if (!m_connected) {
        return IPC_ERR_CLOSED;
    }
    if (m_socket < 0) {
        return IPC_ERR_NO_SOCKET;
    }
    // A null message counts as length 0 and so is refused below. That refusal returns 0 and leaves
    // the connection open, unlike a failed send.
    unsigned int length = message ? IpcMessageLength(message) : 0;
    if (length < kIpcHeaderSize || length > kIpcMaxMessageSize) {
        return 0;
    }
    int sent = g_send(m_socket, message, static_cast<int>(length));
    if (sent < 0) {
        Close();  // whatever part went out, the stream is out of step
    }
    return sent;
}

int CSendClient::Receive() {
    if (!m_connected) {
        return IPC_ERR_CLOSED;
    }
    unsigned char ignored[kIpcMaxMessageSize];
    int received = ipc_client_recv(m_socket, ignored, sizeof(ignored));
    if (received < 0) {
        Close();
    }
    return received;
}

int CReceiveClient::Open(const char* dir, const char* name) {
    return OpenWithHello(dir, name, IPC_CMD_RECEIVER_HELLO);
}

int CReceiveClient::ReOpen() {
    return ReOpenWithHello(IPC_CMD_RECEIVER_HELLO);
}

int CReceiveClient::Receive() {
    if (!m_connected) {
        return IPC_ERR_CLOSED;
    }
    if (m_socket < 0) {
        m_connected = false;
        return IPC_ERR_NO_SOCKET;
    }
    int received = m_buffer.Fill(m_socket);
    // Close also empties the buffer, so complete messages not yet taken are lost when a poll
    // fails. Take them before polling again.
    if (received < 0) {
        Close();
    }
    return received;
}

int CReceiveClient::GetNextCommandID() const {
    return m_connected ? m_buffer.NextId() : IPC_CMD_NONE;
}

int CReceiveClient::TakeNextCommand(void* out, unsigned int capacity) {
    return m_buffer.Take(out, capacity);
}

int CReceiveClient::TakeNextCommand() {
    return m_buffer.Discard();
}

CServiceSendClient::CServiceSendClient() : m_lastAttempt(0) {}

int CServiceSendClient::Open(const char* dir, const char* name) {
    int opened = CSendClient::Open(dir, name);
    m_lastAttempt = MGetTickCount();
    return opened;
}

int CServiceSendClient::Send(const void* message) {
    if (!m_connected && ElapsedSince(m_lastAttempt, kSendRetryMs)) {
        // Stamped before the outcome is known, so a failed attempt also starts a new interval. If
        // the reopening succeeds, the message goes out in this same call.
        m_lastAttempt = MGetTickCount();
        ReOpen();
    }
    if (!m_connected) {
        return IPC_ERR_CLOSED;
    }
    int sent = CSendClient::Send(message);
    // The connection was lost in this call, so the interval restarts here. Lost at tick 50000, a
    // send at 50900 returns IPC_ERR_CLOSED without trying, and one at 51001 reopens.
    if (!m_connected) {
        m_lastAttempt = MGetTickCount();
    }
    return sent;
}

CServiceReceiveClient::CServiceReceiveClient(ServiceStarter starter) : m_lastAttempt(0), m_starter(starter) {}

int CServiceReceiveClient::Open(const char* dir, const char* name) {
    int opened = CReceiveClient::Open(dir, name);
    m_lastAttempt = MGetTickCount();
    return opened;
}

int CServiceReceiveClient::Receive() {
    if (!m_connected && ElapsedSince(m_lastAttempt, kReceiveRetryMs)) {
        m_lastAttempt = MGetTickCount();
        // The start request follows a failed reopening, so it is limited by the same 3000 ms
        // interval instead of going out on each poll.
        if (!ReOpen() && m_starter) {
            m_starter();
        }
    }
    if (!m_connected) {
        return IPC_ERR_CLOSED;
    }
    int received = CReceiveClient::Receive();
    if (!m_connected) {
        m_lastAttempt = MGetTickCount();
    }
    return received;
}

CGPSEncryptionClient::CGPSEncryptionClient() : CServiceReceiveClient(Ext_StartGServer) {}

CTTSReceiveClient::CTTSReceiveClient() : CServiceReceiveClient(Ext_StartTServer) {}

void CTTSReceiveClient::SetSoundFolder(const char* folder) {
    m_soundFolder = folder ? folder : "";
}

// Both sides are resolved before they are compared: with the folder "/a/snd", the path
// "/a/snd/../x.wav" becomes "/a/x.wav" and is refused. A file that does not exist fails in
// realpath, and a folder inside the sound folder fails the regular-file test.
bool CTTSReceiveClient::IsTrustedSoundFile(const char* path) const {
    std::string folder = ResolvedFolder(m_soundFolder.empty() ? m_dir : m_soundFolder.c_str());
    char resolved[PATH_MAX];
    if (folder.empty() || !path || !realpath(path, resolved) ||
        strncmp(resolved, folder.c_str(), folder.size()) != 0) {
        return false;
    }
    struct stat info;
    return stat(resolved, &info) == 0 && S_ISREG(info.st_mode);
}

int ExtIPCGInit(const unsigned short* dir, const unsigned short* name) {
    return OpenServiceClients(gps_source_client, gps_encryption_client, dir, name);
}

int ExtIPCTInit(const unsigned short* dir, const unsigned short* name) {
    return OpenServiceClients(tts_send_client, tts_receive_client, dir, name);
}
