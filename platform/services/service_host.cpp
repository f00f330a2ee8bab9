#include "platform/services/service_host.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kBacklog = 4;
constexpr int kMaxConnections = 8;
// Poll time-out, so that a termination signal arriving between checks is seen soon.
constexpr int kPollMs = 200;

volatile sig_atomic_t g_stop = 0;

void OnTerminate(int) {
    g_stop = 1;
}

void CatchTermination() {
    struct sigaction action;
    memset(&action, 0, sizeof(action));
    action.sa_handler = OnTerminate;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

}  // namespace

CServiceHost::~CServiceHost() {
    CloseAll();
}

bool CServiceHost::Listen(const char* socketPath) {
    std::string path(socketPath ? socketPath : "");
    size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    int listener = ipc_server_init(dir.c_str(), name.c_str(), kBacklog);
    if (listener < 0) {
        fprintf(stderr, "cannot listen on %s (%d)\n", path.c_str(), listener);
        return false;
    }
    m_listener = listener;
    std::string joined = dir + "/" + name;
    m_path.assign(joined.begin(), joined.end());
    m_path.push_back('\0');
    return true;
}

int CServiceHost::Run(const RequestHandler& onRequest) {
    CatchTermination();
    while (!g_stop) {
        WaitForActivity();
        AcceptPending();
        ServeAll(onRequest);
    }
    CloseAll();
    return 0;
}

void CServiceHost::Reply(const unsigned char* message, unsigned int size) {
    for (const Connection& connection : m_connections) {
        if (connection.open && connection.role == kReceiver) {
            ipc_sendall(connection.socket, message, static_cast<int>(size));
        }
    }
}

// Sleeps until a connection arrives, one of the connections sends, or the poll time-out ends.
void CServiceHost::WaitForActivity() {
    std::vector<pollfd> entries;
    entries.push_back({m_listener, POLLIN, 0});
    for (const Connection& connection : m_connections) {
        entries.push_back({connection.socket, POLLIN, 0});
    }
    poll(entries.data(), entries.size(), kPollMs);
}

// Accepts every waiting connection; a peer of another user, or one too many, is closed at once.
void CServiceHost::AcceptPending() {
    pollfd entry = {m_listener, POLLIN, 0};
    while (poll(&entry, 1, 0) == 1 && (entry.revents & POLLIN)) {
        int fd = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            return;
        }
        if (!IpcPeerIsTrusted(fd) || m_connections.size() >= static_cast<size_t>(kMaxConnections)) {
            close(fd);
            continue;
        }
        m_connections.push_back(Connection{fd, kUnknown, true, CIpcMessageBuffer()});
    }
}

// Reads every connection first, so that a receiver's hello is known before the requests that
// were sent after it are answered; then hands on the senders' requests.
void CServiceHost::ServeAll(const RequestHandler& onRequest) {
    for (Connection& connection : m_connections) {
        connection.open = connection.buffer.Fill(connection.socket) >= 0;
    }
    for (Connection& connection : m_connections) {
        int id = connection.role == kUnknown && connection.open ? connection.buffer.Discard() : IPC_CMD_NONE;
        if (id == IPC_CMD_SENDER_HELLO || id == IPC_CMD_RECEIVER_HELLO) {
            connection.role = id == IPC_CMD_SENDER_HELLO ? kSender : kReceiver;
        } else if (id != IPC_CMD_NONE) {
            connection.open = false;  // whatever it is, it is not one of the library's clients
        }
    }
    for (Connection& connection : m_connections) {
        if (connection.open) {
            Serve(connection, onRequest);
        }
    }
    std::vector<Connection> kept;
    for (const Connection& connection : m_connections) {
        if (connection.open) {
            kept.push_back(connection);
        } else {
            ipc_close(connection.socket);
        }
    }
    m_connections.swap(kept);
}

// Hands every complete request of a sender to the service; what a receiver sends is dropped.
void CServiceHost::Serve(Connection& connection, const RequestHandler& onRequest) {
    unsigned char message[kIpcMaxMessageSize];
    while (connection.buffer.Take(message, sizeof(message)) != IPC_CMD_NONE) {
        if (connection.role == kSender) {
            onRequest(message, IpcMessageLength(message));
        }
    }
}

void CServiceHost::CloseAll() {
    for (const Connection& connection : m_connections) {
        ipc_close(connection.socket);
    }
    m_connections.clear();
    if (m_listener >= 0) {
        ipc_close(m_listener);
        m_listener = -1;
        unlink(m_path.data());
    }
}

int ServiceUsage(const char* usage) {
    fprintf(stderr, "usage: %s\n", usage);
    return 2;
}
