#pragma once
// The connection handling both service stand-ins share: listens on the socket path the host
// gives, accepts only peers of the same user, tells the library's sending and receiving
// connections apart by their hello, hands every request of a sending connection to the service
// and sends its answers to the receiving connections. Runs until SIGTERM or SIGINT.
#include <functional>
#include <vector>

#include "host/local_socket.h"

class CServiceHost {
public:
    // Called with every complete message a sending connection sends.
    typedef std::function<void(const unsigned char* message, unsigned int size)> RequestHandler;

    CServiceHost() = default;
    ~CServiceHost();
    CServiceHost(const CServiceHost&) = delete;
    CServiceHost& operator=(const CServiceHost&) = delete;

    // Listens on socketPath ("dir/name"); false, with a message on stderr, when it cannot.
    bool Listen(const char* socketPath);
    // Serves connections until a termination signal; removes the socket file then. Returns the
    // program's exit status.
    int Run(const RequestHandler& onRequest);
    // Sends one message to every receiving connection.
    void Reply(const unsigned char* message, unsigned int size);

private:
    enum Role { kUnknown, kSender, kReceiver };
    struct Connection {
        int socket;
        Role role;
        bool open;
        CIpcMessageBuffer buffer;
    };

    void WaitForActivity();
    void AcceptPending();
    void ServeAll(const RequestHandler& onRequest);
    void Serve(Connection& connection, const RequestHandler& onRequest);
    void CloseAll();

    int m_listener = -1;
    std::vector<char> m_path;
    std::vector<Connection> m_connections;
};

// Prints "usage: <usage>" to stderr and returns the exit status for a bad command line.
int ServiceUsage(const char* usage);
