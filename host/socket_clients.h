#pragma once
// The library's clients of the position and speech services. Each service has one socket path
// and two connections: a sending client for requests and a receiving client for results; each
// connection starts with a hello saying which of the two it is. All of them belong to the frame
// thread.
#include <string>

#include "host/local_socket.h"

// The function every client sends through: ipc_client_send unless replaced (tests make sends fail
// or time out with it); null restores ipc_client_send.
typedef int (*IpcSendFunction)(int socket, const void* buffer, int length);
void SetIpcSendFunction(IpcSendFunction send);

// One connection to a service: socket, receive buffer and the saved socket path for reopening.
class CIpcConnection {
public:
    CIpcConnection();
    ~CIpcConnection();
    CIpcConnection(const CIpcConnection&) = delete;
    CIpcConnection& operator=(const CIpcConnection&) = delete;

    // Closes the socket when there is one; clears the buffer and the connected flag.
    void Close();
    bool IsAvailable() const { return m_connected; }

protected:
    // Connects to "dir/name" and says hello with helloId. Returns 0 at once when connected
    // already; refuses (0) a directory, name or joined path that is too long. Returns 1 when
    // connected at the end, else 0.
    int OpenWithHello(const char* dir, const char* name, int helloId);
    int ReOpenWithHello(int helloId);

    bool m_connected;
    int m_socket;
    CIpcMessageBuffer m_buffer;
    char m_dir[kIpcMaxDirLength + 1];
    char m_name[kIpcMaxNameLength + 1];

private:
    bool SaveTarget(const char* dir, const char* name);
    bool SayHello(int helloId);
};

class CSendClient : public CIpcConnection {
public:
    int Open(const char* dir, const char* name);
    int ReOpen();
    // Sends the whole message, whose length is its first (little-endian) word. -10 when not
    // connected, -11 when there is no socket, 0 (nothing sent) when the length word is outside
    // 8..2048. Any failed send closes the client. Returns the send result.
    int Send(const void* message);
    // Reads and drops whatever is waiting; an error closes the client.
    int Receive();
};

class CReceiveClient : public CIpcConnection {
public:
    int Open(const char* dir, const char* name);
    int ReOpen();
    // Receives what is waiting behind the bytes held. -10 when not connected, -11 when there is
    // no socket; a negative result (also a broken stream) closes the client. Returns the bytes
    // received.
    int Receive();
    // The command id of the first message when it is complete; -1 when there is none or the
    // client is not connected.
    int GetNextCommandID() const;
    // Moves the first complete message into out (capacity bytes: 40 for a location, 520 for a
    // speech reply) and returns its id; -1 when there is none. A message longer than capacity is
    // dropped, never copied, and -1 returned.
    int TakeNextCommand(void* out, unsigned int capacity);
    // Drops the first complete message; returns its id or -1.
    int TakeNextCommand();
};

// How a receiving client asks the host to start its service (Ext_StartGServer / Ext_StartTServer).
typedef void (*ServiceStarter)();

// A sending client that reopens itself, at most once per 1000 ms, when there is something to send.
class CServiceSendClient : public CSendClient {
public:
    CServiceSendClient();
    int Open(const char* dir, const char* name);
    int Send(const void* message);

private:
    unsigned int m_lastAttempt;
};

// A receiving client that reopens itself, at most once per 3000 ms, on its per-frame poll, and
// asks the host to start the service whenever reopening fails.
class CServiceReceiveClient : public CReceiveClient {
public:
    explicit CServiceReceiveClient(ServiceStarter starter);
    int Open(const char* dir, const char* name);
    int Receive();
    // Replaces the start request (tests observe it); null asks nobody.
    void SetServiceStarter(ServiceStarter starter) { m_starter = starter; }

private:
    unsigned int m_lastAttempt;
    ServiceStarter m_starter;
};

class CGPSSourceClient : public CServiceSendClient {};
class CTTSSendClient : public CServiceSendClient {};

class CGPSEncryptionClient : public CServiceReceiveClient {
public:
    CGPSEncryptionClient();
};

class CTTSReceiveClient : public CServiceReceiveClient {
public:
    CTTSReceiveClient();
    // The folder the speech service writes its sound files to; until set, the directory of the
    // service's socket.
    void SetSoundFolder(const char* folder);
    // True when path names a regular file inside the sound folder (after resolving links and
    // "..", so a reply cannot make the host play any other file).
    bool IsTrustedSoundFile(const char* path) const;

private:
    std::string m_soundFolder;
};

extern CGPSSourceClient gps_source_client;
extern CGPSEncryptionClient gps_encryption_client;
extern CTTSSendClient tts_send_client;
extern CTTSReceiveClient tts_receive_client;

// Opens both clients of the position (G) or speech (T) service on "dir/name" (UTF-16 strings);
// returns the receiving client's Open result: 1 when it connected now, else 0.
int ExtIPCGInit(const unsigned short* dir, const unsigned short* name);
int ExtIPCTInit(const unsigned short* dir, const unsigned short* name);
