#include "host/local_socket.h"

#include "foundation/byte_order.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kSendWaitMs = 100;
constexpr int kEchoIdleMs = 5000;
constexpr int kEchoMaxClients = 5;
constexpr int kEchoChunk = 256;
constexpr unsigned int kDefaultPeerCheckWord = 0x57444E58;

uid_t g_trustedUid = geteuid();

bool g_checkWordKnown = false;
unsigned int g_checkWord = kDefaultPeerCheckWord;

// "dir/name" as a local socket address; false when a part or the whole is too long.
bool MakeAddress(const char* dir, const char* name, sockaddr_un* address) {
    if (!dir || !name || strlen(dir) > kIpcMaxDirLength || strlen(name) > kIpcMaxNameLength) {
        return false;
    }
    memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    int length = snprintf(address->sun_path, sizeof(address->sun_path), "%s/%s", dir, name);
    return length >= 0 && static_cast<unsigned int>(length) <= kIpcMaxPathLength;
}

const sockaddr* AsSockaddr(const sockaddr_un* address) {
    return reinterpret_cast<const sockaddr*>(address);
}

int NewStreamSocket() {
    return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

bool ConnectTo(int fd, const sockaddr_un& address) {
    return connect(fd, AsSockaddr(&address), sizeof(address)) == 0;
}

// Waits up to timeoutMs for the socket to be ready for events: 1 ready, 0 time-out, -1 failure.
int WaitFor(int fd, short events, int timeoutMs) {
    if (fd < 0) {
        return -1;
    }
    pollfd entry = {fd, events, 0};
    int ready;
    do {
        ready = poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0 || (ready > 0 && (entry.revents & POLLNVAL))) {
        return -1;
    }
    return ready;
}

// Accepts one client for the relay; closes it at once when the relay is full or the peer is not
// trusted.
void AcceptEchoClient(int listenSocket, int* clients) {
    int fd = accept4(listenSocket, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
        return;
    }
    if (IpcPeerIsTrusted(fd)) {
        for (int i = 0; i < kEchoMaxClients; ++i) {
            if (clients[i] < 0) {
                clients[i] = fd;
                return;
            }
        }
    }
    close(fd);
}

void RelayFrom(int index, int* clients) {
    unsigned char chunk[kEchoChunk];
    ssize_t received = recv(clients[index], chunk, sizeof(chunk), 0);
    if (received <= 0) {
        close(clients[index]);
        clients[index] = -1;
        return;
    }
    for (int i = 0; i < kEchoMaxClients; ++i) {
        if (i != index && clients[i] >= 0) {
            ipc_sendall(clients[i], chunk, static_cast<int>(received));
        }
    }
}

}  // namespace

extern "C" {

int ipc_client_init(const char* dir, const char* name) {
    sockaddr_un address;
    if (!MakeAddress(dir, name, &address)) {
        return IPC_ERR_NO_SOCKET;
    }
    int fd = NewStreamSocket();
    if (fd < 0) {
        return IPC_ERR_NO_SOCKET;
    }
    if (!ConnectTo(fd, address) || !IpcPeerIsTrusted(fd)) {
        close(fd);
        return IPC_ERR_NO_SOCKET;
    }
    return fd;
}

int ipc_sendall(int socket, const void* buffer, int length) {
    if (length < 1) {
        return 0;
    }
    const char* bytes = static_cast<const char*>(buffer);
    int sent = 0;
    while (sent < length) {
        int ready = WaitFor(socket, POLLOUT, kSendWaitMs);
        if (ready < 0) {
            return IPC_ERR_WAIT;
        }
        if (ready == 0) {
            return IPC_ERR_TIMEOUT;
        }
        // MSG_NOSIGNAL: a peer that has gone gives EPIPE here instead of ending the process.
        // MSG_DONTWAIT: send only what fits now, so no wait lasts longer than the one above.
        ssize_t n =
            send(socket, bytes + sent, static_cast<size_t>(length - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) {
                continue;
            }
            // Whatever went out already leaves the stream out of step: the connection is lost.
            return IPC_ERR_CLOSED;
        }
        sent += static_cast<int>(n);
    }
    return sent;
}

int ipc_client_send(int socket, const void* buffer, int length) {
    return ipc_sendall(socket, buffer, length);
}

int ipc_client_recv(int socket, void* buffer, int length) {
    if (length < 0) {
        return IPC_ERR_RECV;
    }
    int ready = WaitFor(socket, POLLIN, 0);
    if (ready < 0) {
        return IPC_ERR_WAIT;
    }
    if (ready == 0) {
        return 0;
    }
    ssize_t n = recv(socket, buffer, static_cast<size_t>(length), 0);
    if (n == 0) {
        return IPC_ERR_CLOSED;
    }
    return n < 0 ? IPC_ERR_RECV : static_cast<int>(n);
}

void ipc_close(int socket) {
    if (socket >= 0) {
        close(socket);
    }
}

int ipc_server_init(const char* dir, const char* name, int backlog) {
    sockaddr_un address;
    if (!MakeAddress(dir, name, &address)) {
        return IPC_ERR_BIND;
    }
    int fd = NewStreamSocket();
    if (fd < 0) {
        return IPC_ERR_BIND;
    }
    if (bind(fd, AsSockaddr(&address), sizeof(address)) != 0) {
        int probe = NewStreamSocket();
        bool alive = probe >= 0 && ConnectTo(probe, address);
        ipc_close(probe);
        if (alive) {
            close(fd);
            return IPC_ERR_SERVER_ALIVE;
        }
        if (unlink(address.sun_path) != 0) {
            close(fd);
            unlink(address.sun_path);
            return IPC_ERR_UNLINK;
        }
        if (bind(fd, AsSockaddr(&address), sizeof(address)) != 0) {
            close(fd);
            unlink(address.sun_path);
            return IPC_ERR_BIND;
        }
    }
    if (listen(fd, backlog) != 0) {
        close(fd);
        unlink(address.sun_path);
        return IPC_ERR_LISTEN;
    }
    return fd;
}

int ipc_server_echo_loop(int listenSocket, int /*second*/) {
    if (listenSocket < 0) {
        return IPC_ERR_WAIT;
    }
    int clients[kEchoMaxClients];
    for (int& fd : clients) {
        fd = -1;
    }
    int result = 0;
    for (;;) {
        pollfd entries[kEchoMaxClients + 1];
        entries[0] = {listenSocket, POLLIN, 0};
        for (int i = 0; i < kEchoMaxClients; ++i) {
            entries[i + 1] = {clients[i], POLLIN, 0};  // negative descriptors are skipped by poll
        }
        int ready = poll(entries, kEchoMaxClients + 1, kEchoIdleMs);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0 || (entries[0].revents & POLLNVAL)) {
            result = ready == 0 ? 0 : IPC_ERR_WAIT;
            break;
        }
        if (entries[0].revents & POLLIN) {
            AcceptEchoClient(listenSocket, clients);
        }
        for (int i = 0; i < kEchoMaxClients; ++i) {
            if (clients[i] >= 0 && entries[i + 1].fd == clients[i] && entries[i + 1].revents) {
                RelayFrom(i, clients);
            }
        }
    }
    for (int fd : clients) {
        ipc_close(fd);
    }
    return result;
}

}  // extern "C"

void IpcSetTrustedPeerUid(uid_t uid) {
    g_trustedUid = uid;
}

bool IpcPeerIsTrusted(int socket) {
    ucred credentials;
    socklen_t size = sizeof(credentials);
    if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof(credentials)) {
        return false;
    }
    return credentials.uid == g_trustedUid;
}

unsigned int IpcPeerCheckWord() {
    if (!g_checkWordKnown) {
        g_checkWordKnown = true;
        const char* text = getenv("NAVCORE_PEER_CHECK_WORD");
        char* end = nullptr;
        errno = 0;
        unsigned long value = text && *text ? strtoul(text, &end, 0) : 0;
        if (text && *text && *end == '\0' && errno == 0 && value <= 0xFFFFFFFFul) {
            g_checkWord = static_cast<unsigned int>(value);
        }
    }
    return g_checkWord;
}

void IpcSetPeerCheckWord(unsigned int word) {
    g_checkWordKnown = true;
    g_checkWord = word;
}

unsigned int IpcCommandSize(int id) {
    switch (id) {
        case IPC_CMD_SENDER_HELLO:
        case IPC_CMD_RECEIVER_HELLO:
            return kIpcHeaderSize;
        case IPC_CMD_LOCATION:
            return kLocationMessageSize;
        case IPC_CMD_SPEECH_REQUEST:
        case IPC_CMD_SPEECH_REPLY:
            return kSpeechMessageSize;
        default:
            return 0;
    }
}

unsigned int IpcMessageLength(const void* message) {
    return LoadLeU32(static_cast<const unsigned char*>(message));
}

int IpcMessageId(const void* message) {
    return static_cast<int>(LoadLeU32(static_cast<const unsigned char*>(message) + 4));
}

void IpcEncodeHeader(unsigned int length, int id, unsigned char out[kIpcHeaderSize]) {
    StoreLeU32(out, length);
    StoreLeU32(out + 4, static_cast<uint32_t>(id));
}

void IpcEncodeLocation(const SLocationMessage& location, unsigned char out[kLocationMessageSize]) {
    const int words[] = {location.status,   location.latitude, location.longitude, location.angle,
                         location.altitude, location.speed,    location.accuracy};
    IpcEncodeHeader(kLocationMessageSize, IPC_CMD_LOCATION, out);
    unsigned char* p = out + kIpcHeaderSize;
    for (int word : words) {
        StoreLeU32(p, static_cast<uint32_t>(word));
        p += 4;
    }
    StoreLeU32(p, location.check);
}

bool IpcDecodeLocation(const unsigned char* message, unsigned int size, SLocationMessage* out) {
    if (!message || size < kLocationMessageSize || IpcMessageLength(message) != kLocationMessageSize ||
        IpcMessageId(message) != IPC_CMD_LOCATION) {
        return false;
    }
    int* fields[] = {&out->status,   &out->latitude, &out->longitude, &out->angle,
                     &out->altitude, &out->speed,    &out->accuracy};
    const unsigned char* p = message + kIpcHeaderSize;
    for (int* field : fields) {
        *field = static_cast<int>(LoadLeU32(p));
        p += 4;
    }
    out->check = LoadLeU32(p);
    return true;
}

void IpcEncodeSpeech(int id, const unsigned short* text, unsigned char out[kSpeechMessageSize]) {
    memset(out, 0, kSpeechMessageSize);
    IpcEncodeHeader(kSpeechMessageSize, id, out);
    unsigned char* p = out + kIpcHeaderSize;
    for (unsigned int i = 0; text && i + 1 < kSpeechTextUnits && text[i]; ++i) {
        p[2 * i] = static_cast<unsigned char>(text[i]);
        p[2 * i + 1] = static_cast<unsigned char>(text[i] >> 8);
    }
}

bool IpcDecodeSpeech(const unsigned char* message, unsigned int size, unsigned short out[kSpeechTextUnits]) {
    if (!message || size < kSpeechMessageSize || IpcMessageLength(message) != kSpeechMessageSize) {
        return false;
    }
    int id = IpcMessageId(message);
    if (id != IPC_CMD_SPEECH_REQUEST && id != IPC_CMD_SPEECH_REPLY) {
        return false;
    }
    const unsigned char* p = message + kIpcHeaderSize;
    for (unsigned int i = 0; i < kSpeechTextUnits; ++i) {
        out[i] = static_cast<unsigned short>(p[2 * i] | p[2 * i + 1] << 8);
    }
    out[kSpeechTextUnits - 1] = 0;
    return true;
}

CIpcMessageBuffer::CIpcMessageBuffer() : m_bytes(), m_count(0) {}

int CIpcMessageBuffer::Fill(int socket) {
    int received = ipc_client_recv(socket, m_bytes + m_count, static_cast<int>(kIpcMaxMessageSize) - m_count);
    if (received <= 0) {
        return received;
    }
    m_count += received;
    if (!CheckHeaders()) {
        Clear();
        return IPC_ERR_RECV;
    }
    return received;
}

int CIpcMessageBuffer::NextId() const {
    unsigned int length = FirstLength();
    return length ? IpcMessageId(m_bytes) : IPC_CMD_NONE;
}

int CIpcMessageBuffer::Take(void* out, unsigned int capacity) {
    unsigned int length = FirstLength();
    if (!length) {
        return IPC_CMD_NONE;
    }
    int id = IpcMessageId(m_bytes);
    bool fits = out && length <= capacity;
    if (fits) {
        memcpy(out, m_bytes, length);
    }
    DropFront(length);
    return fits ? id : IPC_CMD_NONE;
}

int CIpcMessageBuffer::Discard() {
    int id = NextId();
    if (id != IPC_CMD_NONE) {
        DropFront(FirstLength());
    }
    return id;
}

void CIpcMessageBuffer::Clear() {
    m_count = 0;
}

// The length of the first message when it is complete, else 0.
unsigned int CIpcMessageBuffer::FirstLength() const {
    if (m_count < static_cast<int>(kIpcHeaderSize)) {
        return 0;
    }
    unsigned int length = LoadLeU32(m_bytes);
    return length <= static_cast<unsigned int>(m_count) ? length : 0;
}

void CIpcMessageBuffer::DropFront(unsigned int length) {
    memmove(m_bytes, m_bytes + length, static_cast<size_t>(m_count) - length);
    m_count -= static_cast<int>(length);
}

// Walks every header held: false on a length outside 8..2048; complete messages whose length does
// not fit their command are cut out of the buffer.
bool CIpcMessageBuffer::CheckHeaders() {
    unsigned int offset = 0;
    while (offset + kIpcHeaderSize <= static_cast<unsigned int>(m_count)) {
        unsigned int length = LoadLeU32(m_bytes + offset);
        if (length < kIpcHeaderSize || length > kIpcMaxMessageSize) {
            return false;
        }
        if (offset + length > static_cast<unsigned int>(m_count)) {
            break;
        }
        unsigned int size = IpcCommandSize(IpcMessageId(m_bytes + offset));
        if (size != 0 && size != length) {
            memmove(m_bytes + offset, m_bytes + offset + length,
                    static_cast<size_t>(m_count) - offset - length);
            m_count -= static_cast<int>(length);
            continue;
        }
        offset += length;
    }
    return true;
}
