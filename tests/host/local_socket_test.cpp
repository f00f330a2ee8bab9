/*
 * Checks the local socket layer from connecting up to cutting a byte stream into messages. The
 * LocalSocket tests cover result codes, the check of the peer's user and the message layouts; the
 * MessageBuffer tests write chosen bytes into one end of a socket pair and let CIpcMessageBuffer
 * fill from the other. The trusted user id and the peer check word are settings of the whole
 * process, so a test that changes one puts it back for the tests after it.
 */
#include "host/local_socket.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/fixtures/required.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the length as given, whether or not that many bytes follow, so a test can announce 0 or
// 0xFFFFFFFF.
Bytes Header(unsigned int length, int id) {
    Bytes out(kIpcHeaderSize);
    IpcEncodeHeader(length, id, out.data());
    return out;
}

// A message of the given total length (at least 8) and id, payload bytes all 0x5A.
Bytes MessageOf(unsigned int length, int id) {
    // The resize keeps the header and fills behind it; a length below the header size would cut
    // the header itself.
    Bytes out = Header(length, id);
    out.resize(length, 0x5A);
    return out;
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// A connected pair of local stream sockets, closed at the end of the test.
struct SocketPair {
    int ends[2] = {-1, -1};
    SocketPair() { EXPECT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM, 0, ends)); }
    ~SocketPair() {
        ipc_close(ends[0]);
        ipc_close(ends[1]);
    }
    void Write(const Bytes& bytes) const {
        // A failed ASSERT here leaves Write alone; the calling test goes on.
        ASSERT_EQ(static_cast<ssize_t>(bytes.size()),
                  send(ends[1], bytes.data(), bytes.size(), MSG_NOSIGNAL));
    }
    void CloseFar() {
        close(ends[1]);
        // Forgetting the number keeps the destructor from closing a descriptor that may have been
        // given out again since.
        ends[1] = -1;
    }
};

std::string FolderOf(const fixtures::ScratchDir& scratch) {
    std::string folder = scratch.File("");
    folder.pop_back();
    return folder;
}

// A listening socket "svc" made by ipc_server_init in a scratch folder.
struct Listener {
    // Members are initialised in this order, each from the one before: folder, path, socket. The
    // destructor body closes the socket before the scratch folder goes.
    fixtures::ScratchDir scratch;
    std::string dirPath = FolderOf(scratch);
    int socket = ipc_server_init(dirPath.c_str(), "svc", 4);
    ~Listener() { ipc_close(socket); }
    const char* Dir() const { return dirPath.c_str(); }
};

// Reads exactly count bytes, waiting at most 2 s; what arrived in that time.
Bytes ReadExactly(int fd, size_t count) {
    Bytes out(count);
    size_t got = 0;
    pollfd entry = {fd, POLLIN, 0};
    while (got < count && poll(&entry, 1, 2000) == 1) {
        ssize_t n = recv(fd, out.data() + got, count - got, 0);
        if (n <= 0) {
            break;
        }
        got += static_cast<size_t>(n);
    }
    // A timeout or a closed peer shows as a shorter result, so comparing whole byte vectors
    // catches both.
    out.resize(got);
    return out;
}

TEST(LocalSocket, ClientRefusesPathsThatDoNotFitAndMissingServers) {
    Listener listener;
    ASSERT_GE(listener.socket, 0);
    const std::string longDir(kIpcMaxDirLength + 1, 'd');
    const std::string longName(kIpcMaxNameLength + 1, 'n');
    const std::string fullDir(kIpcMaxDirLength, 'd');
    const std::string fullName(kIpcMaxNameLength, 'n');
    // 63 + 1 + 31 = 95 fits; a joined path of 108 does not, though both parts do.
    const std::string deepDir = "/" + std::string(kIpcMaxDirLength - 1, 'x');
    const std::string deepName(kIpcMaxPathLength - kIpcMaxDirLength, 'y');
    struct Case {
        std::string dir, name;
    } cases[] = {{longDir, "svc"}, {"/tmp", longName}, {deepDir, deepName}, {listener.dirPath, "absent"}};
    for (const Case& c : cases) {
        EXPECT_EQ(IPC_ERR_NO_SOCKET, ipc_client_init(c.dir.c_str(), c.name.c_str()))
            << c.dir << "/" << c.name;
    }
    // A null folder gets the same result as one that cannot be reached.
    EXPECT_EQ(IPC_ERR_NO_SOCKET, ipc_client_init(nullptr, "svc"));
    // The listener still takes a client under its own path, so it was running while the calls
    // above were refused.
    int fd = ipc_client_init(listener.Dir(), "svc");
    EXPECT_GE(fd, 0);
    ipc_close(fd);
}

TEST(LocalSocket, ServerStartDetectsLiveServerAndReplacesStaleFile) {
    Listener listener;
    ASSERT_GE(listener.socket, 0);
    // The first server must still be open here, as it is the live one being detected.
    EXPECT_EQ(IPC_ERR_SERVER_ALIVE, ipc_server_init(listener.Dir(), "svc", 4));
    // A socket file nobody listens on any more is removed and bound again.
    ipc_close(listener.socket);
    // The new descriptor goes back into the listener, so its destructor closes the socket now in
    // use.
    listener.socket = ipc_server_init(listener.Dir(), "svc", 4);
    EXPECT_GE(listener.socket, 0);
    // A folder that is too long gives the server the bind error, where the client reports a
    // missing socket.
    EXPECT_EQ(IPC_ERR_BIND, ipc_server_init(std::string(kIpcMaxDirLength + 1, 'd').c_str(), "svc", 4));
}

TEST(LocalSocket, SendToClosedPeerGivesClosedWithoutSignal) {
    SocketPair pair;
    pair.CloseFar();
    const Bytes message = MessageOf(40, IPC_CMD_LOCATION);
    // Without MSG_NOSIGNAL the default SIGPIPE action would end this test process here.
    EXPECT_EQ(IPC_ERR_CLOSED, ipc_sendall(pair.ends[0], message.data(), static_cast<int>(message.size())));
    // The client's own send function has to report the closed peer in the same way as ipc_sendall.
    EXPECT_EQ(IPC_ERR_CLOSED,
              ipc_client_send(pair.ends[0], message.data(), static_cast<int>(message.size())));
}

TEST(LocalSocket, SendResults) {
    SocketPair pair;
    const Bytes message = MessageOf(520, IPC_CMD_SPEECH_REQUEST);
    // The message fits into the socket's queue, so the full 520 comes back although nobody reads.
    EXPECT_EQ(520, ipc_sendall(pair.ends[0], message.data(), 520));
    EXPECT_EQ(0, ipc_sendall(pair.ends[0], message.data(), 0));
    // A bad descriptor already fails at the wait for writability, hence the wait error and not a
    // send error.
    EXPECT_EQ(IPC_ERR_WAIT, ipc_sendall(-1, message.data(), 520));
    // A peer that never reads: once its queue is full the wait for writability runs out.
    Bytes flood(4 << 20, 1);
    // The flood is 4 MiB, meant to be far more than the queue takes; a part may have been sent
    // when the timeout is reported.
    EXPECT_EQ(IPC_ERR_TIMEOUT, ipc_sendall(pair.ends[0], flood.data(), static_cast<int>(flood.size())));
}

TEST(LocalSocket, ReceiveResults) {
    SocketPair pair;
    unsigned char buffer[64];
    EXPECT_EQ(0, ipc_client_recv(pair.ends[0], buffer, sizeof(buffer)));  // nothing waiting: no wait
    pair.Write(MessageOf(40, IPC_CMD_LOCATION));
    EXPECT_EQ(40, ipc_client_recv(pair.ends[0], buffer, sizeof(buffer)));
    // The queue is empty again, yet the result is an error and not the 0 of an empty queue: a
    // negative size is refused.
    EXPECT_EQ(IPC_ERR_RECV, ipc_client_recv(pair.ends[0], buffer, -1));
    EXPECT_EQ(IPC_ERR_WAIT, ipc_client_recv(-1, buffer, sizeof(buffer)));
    pair.CloseFar();
    // With nothing queued, a closed peer is told apart from a silent one, which gave 0 above.
    EXPECT_EQ(IPC_ERR_CLOSED, ipc_client_recv(pair.ends[0], buffer, sizeof(buffer)));
}

TEST(LocalSocket, PeerOfAnotherUserIsRefused) {
    Listener listener;
    ASSERT_GE(listener.socket, 0);
    // The server runs as this very user, so trusting the next user id makes it a stranger without
    // needing a second account.
    IpcSetTrustedPeerUid(geteuid() + 1);
    EXPECT_EQ(IPC_ERR_NO_SOCKET, ipc_client_init(listener.Dir(), "svc"));
    // Putting the own id back lets the same server through, and leaves the setting right for later
    // tests.
    IpcSetTrustedPeerUid(geteuid());
    int fd = ipc_client_init(listener.Dir(), "svc");
    EXPECT_GE(fd, 0);
    ipc_close(fd);
}

// With root rights a real server of another user is started: the client must refuse it.
TEST(LocalSocket, ServerRunningAsAnotherUserIsRefused) {
    REQUIRE_PRESENT(geteuid() == 0 ? "" : "root rights, to run a server under another user id");
    fixtures::ScratchDir scratch;
    std::string dir = FolderOf(scratch);
    // The child gives up root before it binds, so the folder must let other users create the
    // socket file.
    ASSERT_EQ(0, chmod(dir.c_str(), 0777));
    int ready[2];
    // The pipe holds the parent back until the child's server has been started; connecting earlier
    // could fail for want of a socket and look like a refusal.
    ASSERT_EQ(0, pipe(ready));
    pid_t child = fork();
    // The child leaves through _exit, so it does not run the destructor of its copy of the scratch
    // folder or carry on with the test program.
    if (child == 0) {
        close(ready[0]);
        if (setuid(65534) != 0) {
            _exit(1);
        }
        int fd = ipc_server_init(dir.c_str(), "svc", 4);
        chmod((dir + "/svc").c_str(), 0777);
        char done = fd >= 0 ? 1 : 0;
        (void)!write(ready[1], &done, 1);
        sleep(5);  // ended by the parent
        _exit(0);
    }
    // With the parent's write end closed, a child that exits early makes the read return 0, and
    // the assertion fails instead of hanging.
    close(ready[1]);
    char done = 0;
    ASSERT_EQ(1, read(ready[0], &done, 1));
    close(ready[0]);
    EXPECT_EQ(1, done);
    EXPECT_EQ(IPC_ERR_NO_SOCKET, ipc_client_init(dir.c_str(), "svc"));
    // The same server is accepted once its user id is trusted, so the refusal before came from the
    // id and not from file permissions.
    IpcSetTrustedPeerUid(65534);
    int fd = ipc_client_init(dir.c_str(), "svc");
    EXPECT_GE(fd, 0);
    ipc_close(fd);
    IpcSetTrustedPeerUid(geteuid());
    kill(child, SIGKILL);
    // Collecting the killed child leaves no zombie behind for the rest of the test run.
    waitpid(child, nullptr, 0);
}

TEST(LocalSocket, EchoLoopRelaysAmongClients) {
    Listener listener;
    ASSERT_GE(listener.socket, 0);
    // The start value 1 differs from the expected 0, so a 0 can come only from the loop. The
    // thread writes it by reference; it is read after the join.
    int result = 1;
    std::thread loop([&] { result = ipc_server_echo_loop(listener.socket, 0); });
    int a = ipc_client_init(listener.Dir(), "svc");
    int b = ipc_client_init(listener.Dir(), "svc");
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    const Bytes message = MessageOf(40, IPC_CMD_LOCATION);
    // b must be accepted before a speaks, or the relay has nobody to pass the bytes to.
    usleep(100 * 1000);
    // What a sends must arrive at b unchanged, header included.
    ASSERT_EQ(40, ipc_sendall(a, message.data(), 40));
    EXPECT_EQ(message, ReadExactly(b, 40));
    ipc_close(a);
    ipc_close(b);
    loop.join();  // idle for 5 s: the loop ends
    EXPECT_EQ(0, result);
    // A bad listening descriptor ends the loop with the wait error, so this call can run without a
    // thread.
    EXPECT_EQ(IPC_ERR_WAIT, ipc_server_echo_loop(-1, 0));
}

TEST(LocalSocket, PeerCheckWordIsASetting) {
    unsigned int original = IpcPeerCheckWord();
    IpcSetPeerCheckWord(0x1234ABCD);
    EXPECT_EQ(0x1234ABCDu, IpcPeerCheckWord());
    // Location messages carry this word, so the changed value must not stay for other tests.
    IpcSetPeerCheckWord(original);
}

TEST(LocalSocket, LocationMessageLayout) {
    SLocationMessage fix = {'F', 31230000, 121470000, 90, -99, 50, 5, 0xCAFEF00D};
    unsigned char bytes[kLocationMessageSize];
    IpcEncodeLocation(fix, bytes);
    // Numbers are little-endian: length 40, id 3, then the status letter padded to four bytes.
    const unsigned char expectedStart[] = {40, 0, 0, 0, 3, 0, 0, 0, 'F', 0, 0, 0};
    EXPECT_EQ(0, memcmp(bytes, expectedStart, sizeof(expectedStart)));
    const unsigned char altitude[] = {0x9D, 0xFF, 0xFF, 0xFF};  // -99 at offset 24
    EXPECT_EQ(0, memcmp(bytes + 24, altitude, 4));
    // 0xCAFEF00D, lowest byte first, fills the last four of the 40 bytes, at offset 36.
    const unsigned char check[] = {0x0D, 0xF0, 0xFE, 0xCA};
    EXPECT_EQ(0, memcmp(bytes + 36, check, 4));
    SLocationMessage back = {};
    ASSERT_TRUE(IpcDecodeLocation(bytes, sizeof(bytes), &back));
    EXPECT_EQ(0, memcmp(&fix, &back, sizeof(fix)));
    // One byte short is refused, even though the header still says 40.
    EXPECT_FALSE(IpcDecodeLocation(bytes, 39, &back));
    // Now the buffer is long enough but the header announces 48, which does not fit a location
    // either.
    bytes[0] = 48;
    EXPECT_FALSE(IpcDecodeLocation(bytes, sizeof(bytes), &back));
}

TEST(LocalSocket, SpeechTextIsCutAt255UnitsAndAlwaysTerminated) {
    std::vector<unsigned short> text(300, 0x4F60);
    text.push_back(0);
    unsigned char bytes[kSpeechMessageSize];
    IpcEncodeSpeech(IPC_CMD_SPEECH_REQUEST, text.data(), bytes);
    // 8 header bytes and 256 units of 2 bytes make 520, however long the text is.
    EXPECT_EQ(520u, IpcMessageLength(bytes));
    unsigned short back[kSpeechTextUnits];
    ASSERT_TRUE(IpcDecodeSpeech(bytes, sizeof(bytes), back));
    // Of the 300 units, 0 to 254 are kept and unit 255 holds the terminator.
    EXPECT_EQ(0x4F60, back[254]);
    EXPECT_EQ(0, back[255]);
    memset(bytes + 8, 0x41, 512);  // a peer's text without terminator
    ASSERT_TRUE(IpcDecodeSpeech(bytes, sizeof(bytes), back));
    // Every unit received was 0x4141, so this zero was put there by the decoder.
    EXPECT_EQ(0, back[255]);
    // The length stays right and just the id changes, so it is the id that is refused.
    IpcEncodeHeader(520, IPC_CMD_LOCATION, bytes);
    EXPECT_FALSE(IpcDecodeSpeech(bytes, sizeof(bytes), back));
}

TEST(MessageBuffer, LocationInThreePiecesCompletesOnTheThird) {
    SocketPair pair;
    CIpcMessageBuffer buffer;
    const Bytes message = MessageOf(40, IPC_CMD_LOCATION);
    // The first piece ends inside the header, the second inside the payload: 5, then 25, then all
    // 40 bytes. Until the last, NextId answers -1.
    const size_t pieces[][2] = {{0, 5}, {5, 25}, {25, 40}};
    const int expected[] = {-1, -1, IPC_CMD_LOCATION};
    for (int i = 0; i < 3; ++i) {
        pair.Write(Bytes(message.begin() + pieces[i][0], message.begin() + pieces[i][1]));
        EXPECT_GT(buffer.Fill(pair.ends[0]), 0);
        EXPECT_EQ(expected[i], buffer.NextId()) << "after piece " << i;
    }
}

TEST(MessageBuffer, MessagesWhoseLengthDoesNotFitTheirIdAreDropped) {
    struct Case {
        const char* what;
        Bytes misfit;
    } cases[] = {
        {"location of 48 bytes", MessageOf(48, IPC_CMD_LOCATION)},
        {"location of 2048 bytes", MessageOf(2048 - 40, IPC_CMD_LOCATION)},
        {"speech reply of 40 bytes", MessageOf(40, IPC_CMD_SPEECH_REPLY)},
        {"hello of 16 bytes", MessageOf(16, IPC_CMD_SENDER_HELLO)},
    };
    for (const Case& c : cases) {
        SocketPair pair;
        CIpcMessageBuffer buffer;
        const Bytes good = MessageOf(40, IPC_CMD_LOCATION);
        // The misfit goes first, so the good message must be found behind it. In the longest case
        // 2008 + 40 = 2048 bytes exactly fill the buffer.
        pair.Write(Join({c.misfit, good}));
        EXPECT_GT(buffer.Fill(pair.ends[0]), 0) << c.what;
        // Fill itself drops the misfit: after 48 + 40 bytes only 40 are counted, before anything
        // is taken.
        EXPECT_EQ(40, buffer.Count()) << c.what;
        // The caller's 40-byte record and the guard behind it: only the good message lands.
        unsigned char record[40 + 16];
        // The pattern makes a write past the 40 bytes visible in the 16 behind them.
        memset(record, 0xEE, sizeof(record));
        EXPECT_EQ(IPC_CMD_LOCATION, buffer.Take(record, 40)) << c.what;
        EXPECT_EQ(0, memcmp(record, good.data(), 40)) << c.what;
        EXPECT_EQ(Bytes(16, 0xEE), Bytes(record + 40, record + 56)) << c.what;
        EXPECT_EQ(0, buffer.Count()) << c.what;
    }
}

TEST(MessageBuffer, TooLongForTheRecordIsDroppedNotCopied) {
    SocketPair pair;
    CIpcMessageBuffer buffer;
    // Id 7 gets through Fill with its 600 bytes, so here it is the size of the caller's record
    // that decides, in Take.
    pair.Write(Join({MessageOf(600, 7), MessageOf(40, IPC_CMD_LOCATION)}));
    ASSERT_GT(buffer.Fill(pair.ends[0]), 0);
    unsigned char record[40 + 16];
    memset(record, 0xEE, sizeof(record));
    EXPECT_EQ(IPC_CMD_NONE, buffer.Take(record, 40));
    EXPECT_EQ(Bytes(56, 0xEE), Bytes(record, record + 56));
    // The refused message was removed all the same, so it does not block the one behind it.
    EXPECT_EQ(IPC_CMD_LOCATION, buffer.NextId());
}

TEST(MessageBuffer, LengthOutsideTheValidRangeBreaksTheStream) {
    // Valid lengths run from the 8 header bytes to the 2048 of the buffer: 0 and 7 lie below, 2049
    // just above, and 0xFFFFFFFF would be -1 if read as signed.
    const unsigned int lengths[] = {0, 7, 2049, 0xFFFFFFFF};
    for (unsigned int length : lengths) {
        SocketPair pair;
        CIpcMessageBuffer buffer;
        pair.Write(Join({MessageOf(40, IPC_CMD_LOCATION), Header(length, 9)}));
        EXPECT_EQ(IPC_ERR_RECV, buffer.Fill(pair.ends[0])) << length;
        // The good message in front is lost too: without a usable length there is no telling where
        // the next message starts, so the buffer is emptied.
        EXPECT_EQ(0, buffer.Count()) << length;
    }
}

TEST(MessageBuffer, FullBufferWithMoreWaitingCountsAsClosedPeer) {
    SocketPair pair;
    CIpcMessageBuffer buffer;
    Bytes full;
    // 51 messages of 40 bytes make 2040; the 8-byte message added below brings them to 2048.
    for (int i = 0; i < 51; ++i) {
        full = Join({full, MessageOf(40, IPC_CMD_LOCATION)});
    }
    pair.Write(Join({full, MessageOf(8, 9), Bytes(1, 0)}));  // 2048 bytes, then one more
    EXPECT_EQ(2048, buffer.Fill(pair.ends[0]));
    // Nothing was taken since the first Fill, so there is no room for the waiting byte. A caller
    // must take messages between fills, or a living peer is reported as closed.
    EXPECT_EQ(IPC_ERR_CLOSED, buffer.Fill(pair.ends[0]));
}

}  // namespace
