#pragma once
// Local (AF_UNIX) stream sockets to the position and speech services, and the framing of the
// messages exchanged over them.
//
// Every message is a little-endian record: total length (u32, header included, 8 to 2048),
// command id (i32), payload. Messages follow one another on the stream without padding.
// The socket functions return byte counts or one of the negative codes below; none of them
// raises SIGPIPE, and no send waits longer than 100 ms for the socket to become writable.
#include <sys/types.h>

enum IpcResult : int {
    IPC_ERR_BIND = -2,          // server start: binding failed again after removing a stale socket file
    IPC_ERR_SERVER_ALIVE = -3,  // server start: a server is already listening on the path
    IPC_ERR_UNLINK = -4,        // server start: a stale socket file could not be removed
    IPC_ERR_LISTEN = -5,        // server start: listening failed
    IPC_ERR_RECV = -7,          // receive error, or a broken stream
    IPC_ERR_TIMEOUT = -8,       // the socket did not become writable within 100 ms
    IPC_ERR_WAIT = -9,          // waiting on the socket failed
    IPC_ERR_CLOSED = -10,       // the peer has closed, the connection is broken, or not connected
    IPC_ERR_NO_SOCKET = -11     // there is no socket (connecting failed, or the client has none)
};

enum IpcCommand : int {
    IPC_CMD_NONE = -1,
    IPC_CMD_SENDER_HELLO = 1,
    IPC_CMD_RECEIVER_HELLO = 2,
    IPC_CMD_LOCATION = 3,
    IPC_CMD_SPEECH_REQUEST = 4,
    IPC_CMD_SPEECH_REPLY = 5
};

constexpr unsigned int kIpcHeaderSize = 8;
constexpr unsigned int kIpcMaxMessageSize = 2048;
constexpr unsigned int kLocationMessageSize = 40;
constexpr unsigned int kSpeechMessageSize = 520;
constexpr unsigned int kSpeechTextUnits = 256;  // the text field, terminator included

// Longest directory and name a socket path is made of, and the longest joined path
// ("dir/name"), terminators not counted. Longer ones are refused, never cut.
constexpr unsigned int kIpcMaxDirLength = 63;
constexpr unsigned int kIpcMaxNameLength = 31;
constexpr unsigned int kIpcMaxPathLength = 107;

// The header of every message, as the program holds it (the stream carries it little-endian).
struct SProtocalBase {
    unsigned int length;
    int id;
};

extern "C" {
// Connects a local stream socket to "dir/name" and checks that the peer runs under the trusted
// user id; returns the socket, or -11 when the path does not fit, connecting fails or the peer is
// not trusted.
int ipc_client_init(const char* dir, const char* name);
// Sends all length bytes: before every chunk waits up to 100 ms for the socket to be writable.
// Returns length; 0 for a length below 1; -9 when waiting fails; -8 on time-out; -10 when the
// connection is broken or sending fails otherwise (the stream is then out of step).
int ipc_sendall(int socket, const void* buffer, int length);
int ipc_client_send(int socket, const void* buffer, int length);
// Polls for reading without waiting: 0 when nothing is waiting, else receives once at most
// length bytes: the byte count, -10 when the peer has closed, -7 on a receive error; -9 when the
// poll fails.
int ipc_client_recv(int socket, void* buffer, int length);
void ipc_close(int socket);
// Binds and listens on "dir/name" (removing a stale socket file first); returns the listening
// socket or -2 to -5.
int ipc_server_init(const char* dir, const char* name, int backlog);
// Relays bytes among up to 5 trusted clients of the listening socket: whatever one sends goes to
// every other. Returns 0 after 5 s without activity, -9 when waiting fails. The second argument
// is not used.
int ipc_server_echo_loop(int listenSocket, int second);
}

// The user id a peer must run under: the process's own effective user id unless set.
void IpcSetTrustedPeerUid(uid_t uid);
// True when the peer of a connected local socket runs under the trusted user id.
bool IpcPeerIsTrusted(int socket);

// The word that ends every location message the library sends, by which the position service
// recognises them. Taken from the environment variable NAVCORE_PEER_CHECK_WORD (decimal, or hex
// with 0x) when it is set and valid, else the built-in default; IpcSetPeerCheckWord overrides
// both. The same setting is read by the position service.
unsigned int IpcPeerCheckWord();
void IpcSetPeerCheckWord(unsigned int word);

// The fixed total length of a command's messages; 0 for a command whose length may be anything
// from 8 to 2048.
unsigned int IpcCommandSize(int id);

// The total length word and the command id word at the start of a message.
unsigned int IpcMessageLength(const void* message);
int IpcMessageId(const void* message);

// Writes a message header (length, id) little-endian into out; a hello is just this header.
void IpcEncodeHeader(unsigned int length, int id, unsigned char out[kIpcHeaderSize]);

// A location message (id 3, 40 bytes).
struct SLocationMessage {
    int status;  // status character in the low byte: 'A' valid, 'V' invalid, 'F' external command
    int latitude;
    int longitude;
    int angle;
    int altitude;
    int speed;
    int accuracy;
    unsigned int check;  // the peer-check word
};
void IpcEncodeLocation(const SLocationMessage& location, unsigned char out[kLocationMessageSize]);
// False (out untouched) unless the bytes hold a location message of the right length.
bool IpcDecodeLocation(const unsigned char* message, unsigned int size, SLocationMessage* out);

// A speech request (id 4) or reply (id 5): 520 bytes carrying zero-terminated UTF-16 text; text
// longer than 255 units is cut there.
void IpcEncodeSpeech(int id, const unsigned short* text, unsigned char out[kSpeechMessageSize]);
// Copies the text (always terminated) into out; false (out untouched) unless the bytes hold a
// 520-byte message of a speech id.
bool IpcDecodeSpeech(const unsigned char* message, unsigned int size, unsigned short out[kSpeechTextUnits]);

// The receive buffer of one connection: up to 2048 bytes of whole and partial messages.
// Whenever bytes arrive, every message header held is checked: a total length below 8 or above
// 2048 marks the stream broken, and a complete message whose length does not fit its command
// (see IpcCommandSize) is dropped, so only well-formed messages ever reach the front.
class CIpcMessageBuffer {
public:
    CIpcMessageBuffer();
    // Receives what is waiting on the socket behind the bytes held (at most the free space).
    // Returns the bytes received (0 when nothing waited) or a negative code of ipc_client_recv;
    // -7 when the stream is broken. With no free space, waiting bytes count as a closed peer.
    int Fill(int socket);
    // The command id of the first message when it is complete, else -1.
    int NextId() const;
    // Moves the first complete message into out (capacity bytes) and returns its id; -1 when
    // there is none. A message longer than capacity is dropped instead, also returning -1.
    int Take(void* out, unsigned int capacity);
    // Drops the first complete message; returns its id or -1.
    int Discard();
    void Clear();
    int Count() const { return m_count; }

private:
    unsigned int FirstLength() const;
    void DropFront(unsigned int length);
    bool CheckHeaders();

    unsigned char m_bytes[kIpcMaxMessageSize];
    int m_count;
};
