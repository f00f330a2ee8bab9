/*
 * Drives the sending and receiving socket clients against a port fixture that plays the service's
 * end of both connections. A test opens the clients, lets the port accept them, then passes bytes
 * one way or the other and checks return codes, availability and queued commands. Time comes from
 * a fake tick that tests set by hand, so reconnect waits are checked to the millisecond without
 * sleeping. The tick, the start request count and the send script are globals because the clients
 * reach them through plain function pointers, and the fixture resets them around each test.
 */
#include "host/socket_clients.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "foundation/tick_clock.h"
#include "tests/fixtures/host_port.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::Bytes;
using fixtures::HostPort;

// The fake time in milliseconds. It moves only when a test assigns it, so calls made between two
// assignments all happen at the same tick.
unsigned int g_now = 0;
unsigned int FakeTick() {
    return g_now;
}

int g_startRequests = 0;
void CountStartRequest() {
    ++g_startRequests;
}

// Scripted results for the clients' sends; kRealSend lets a send through to the socket.
constexpr int kRealSend = 1;
// Results are used from the front, one per send. An empty script lets sends through to the socket.
std::deque<int> g_sendScript;
// A scripted error is returned without touching the socket, so that try puts no bytes on the wire.
// With {IPC_ERR_TIMEOUT, kRealSend} the first call fails and the second really sends.
int ScriptedSend(int socket, const void* buffer, int length) {
    int next = kRealSend;
    if (!g_sendScript.empty()) {
        next = g_sendScript.front();
        g_sendScript.pop_front();
    }
    return next == kRealSend ? ipc_client_send(socket, buffer, length) : next;
}

// Every test runs on the fake clock from tick 100000, with start requests counted.
class SocketClients : public ::testing::Test {
protected:
    void SetUp() override {
        g_now = 100000;
        g_startRequests = 0;
        MSetTickSource(FakeTick);
    }
    // The tick source and the send function are set through free functions and would outlast this
    // fixture, so both are cleared here. A failed test can leave results in the script, which is
    // emptied too.
    void TearDown() override {
        MSetTickSource(nullptr);
        SetIpcSendFunction(nullptr);
        g_sendScript.clear();
    }

    const char* Dir() const { return port.dir().c_str(); }
    const char* Name() const { return port.name().c_str(); }

    // Opens both clients and lets the port accept them.
    void Connect(CSendClient& sender, CReceiveClient& receiver) {
        // Both opens return before the port has accepted anything; the connections wait until
        // AcceptClients. A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(1, sender.Open(Dir(), Name()));
        ASSERT_EQ(1, receiver.Open(Dir(), Name()));
        ASSERT_TRUE(port.AcceptClients());
    }

    // GoogleTest builds a new fixture object for each test, so each one gets its own port.
    HostPort port{"svc"};
};

TEST_F(SocketClients, HelloTellsSenderFromReceiverAndMessagesFlow) {
    CSendClient sender;
    CReceiveClient receiver;
    Connect(sender, receiver);  // the port tells them apart by hello ids 1 and 2
    EXPECT_TRUE(sender.IsAvailable());
    EXPECT_TRUE(receiver.IsAvailable());
    EXPECT_EQ(0, sender.Open(Dir(), Name()));  // connected already
    EXPECT_EQ(0, receiver.Open(Dir(), Name()));

    const Bytes fix = fixtures::LocationMessage('A', 1, 2, 3, 4, 5, 6, IpcPeerCheckWord());
    // Send returns the number of bytes sent, here the whole 40-byte message.
    EXPECT_EQ(40, sender.Send(fix.data()));
    EXPECT_EQ(fix, port.ReadFromSender(40));

    ASSERT_TRUE(port.SendToReceiver(fix));
    EXPECT_EQ(40, receiver.Receive());
    unsigned char record[40];
    EXPECT_EQ(IPC_CMD_LOCATION, receiver.TakeNextCommand(record, sizeof(record)));
    EXPECT_EQ(fix, Bytes(record, record + 40));
    // Taking the command removed it, so the queue is empty again.
    EXPECT_EQ(IPC_CMD_NONE, receiver.GetNextCommandID());
}

// Each row scripts the sends of one hello. A timeout or failed wait earns one second try, while a
// closed peer ends Open at once. The empty script at the end shows that every scripted result was
// used. A further try would find the script empty, go through to the socket and turn the expected
// 0 into 1.
TEST_F(SocketClients, HelloOutcomes) {
    struct Case {
        const char* what;
        std::vector<int> script;
        int opened;
    } cases[] = {
        {"sent at once", {kRealSend}, 1},
        {"times out once, then sent", {IPC_ERR_TIMEOUT, kRealSend}, 1},
        {"wait fails once, then sent", {IPC_ERR_WAIT, kRealSend}, 1},
        {"times out twice", {IPC_ERR_TIMEOUT, IPC_ERR_TIMEOUT}, 0},
        {"times out, then the peer is gone", {IPC_ERR_TIMEOUT, IPC_ERR_CLOSED}, 0},
        {"hits a closed peer", {IPC_ERR_CLOSED}, 0},
    };
    SetIpcSendFunction(ScriptedSend);
    for (const Case& c : cases) {
        g_sendScript.assign(c.script.begin(), c.script.end());
        CSendClient sender;
        EXPECT_EQ(c.opened, sender.Open(Dir(), Name())) << c.what;
        EXPECT_EQ(c.opened == 1, sender.IsAvailable()) << c.what;
        EXPECT_TRUE(g_sendScript.empty()) << c.what;
    }
}

TEST_F(SocketClients, PathsThatDoNotFitAreRefusedNotCut) {
    const std::string longDir(kIpcMaxDirLength + 1, 'd');
    const std::string longName(kIpcMaxNameLength + 1, 'n');
    // The leading slash and the x's make a directory of exactly kIpcMaxDirLength characters.
    // Together with deepName it already fills kIpcMaxPathLength before a separator is counted, so
    // this row tests the joined path.
    const std::string deepDir = "/" + std::string(kIpcMaxDirLength - 1, 'x');
    const std::string deepName(kIpcMaxPathLength - kIpcMaxDirLength, 'y');
    const std::pair<std::string, std::string> cases[] = {
        {longDir, Name()}, {Dir(), longName}, {deepDir, deepName}};
    for (const auto& c : cases) {
        CReceiveClient receiver;
        EXPECT_EQ(0, receiver.Open(c.first.c_str(), c.second.c_str())) << c.first << "/" << c.second;
        EXPECT_FALSE(receiver.IsAvailable());
    }
}

TEST_F(SocketClients, LocationInThreePiecesOverThreeFrames) {
    CSendClient sender;
    CReceiveClient receiver;
    Connect(sender, receiver);
    const Bytes fix = fixtures::LocationMessage('A', 1, 2, 3, 4, 5, 6, 7);
    // The pieces are 5, 20 and 15 bytes. The first ends inside the 8 bytes of length and id, the
    // second inside the body, so no command shows until the third completes the message. Receive
    // returns the bytes of its own call, not the running total.
    const size_t cuts[] = {0, 5, 25, 40};
    const int expected[] = {IPC_CMD_NONE, IPC_CMD_NONE, IPC_CMD_LOCATION};
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(port.SendToReceiver(Bytes(fix.begin() + cuts[frame], fix.begin() + cuts[frame + 1])));
        EXPECT_EQ(static_cast<int>(cuts[frame + 1] - cuts[frame]), receiver.Receive());
        EXPECT_EQ(expected[frame], receiver.GetNextCommandID()) << "frame " << frame;
    }
}

// The frame's poll of the speech service: ids 7, 5, 5 give discard, play, keep.
TEST_F(SocketClients, SpeechQueueDiscardsTakesAndKeeps) {
    CSendClient sender;
    CReceiveClient receiver;
    Connect(sender, receiver);
    Bytes queued = fixtures::Message(7, Bytes(32, 1));
    for (const char* path : {"/snd/a.wav", "/snd/b.wav"}) {
        Bytes reply = fixtures::SpeechReply(path);
        queued.insert(queued.end(), reply.begin(), reply.end());
    }
    // All three messages go out in one write, and a single Receive queues them all.
    ASSERT_TRUE(port.SendToReceiver(queued));
    EXPECT_EQ(static_cast<int>(queued.size()), receiver.Receive());

    EXPECT_EQ(7, receiver.GetNextCommandID());
    // Without a buffer the command is dropped and only its id is returned. GetNextCommandID just
    // looks, so the speech reply comes into view only after this call.
    EXPECT_EQ(7, receiver.TakeNextCommand());
    EXPECT_EQ(IPC_CMD_SPEECH_REPLY, receiver.GetNextCommandID());
    unsigned char record[kSpeechMessageSize];
    EXPECT_EQ(IPC_CMD_SPEECH_REPLY, receiver.TakeNextCommand(record, sizeof(record)));
    unsigned short path[kSpeechTextUnits];
    ASSERT_TRUE(IpcDecodeSpeech(record, sizeof(record), path));
    EXPECT_EQ("/snd/a.wav", fixtures::Narrow(path));
    EXPECT_EQ(IPC_CMD_SPEECH_REPLY, receiver.GetNextCommandID());  // left for the next frame
}

TEST_F(SocketClients, ReplyWhoseLengthDoesNotFitItsIdNeverReachesTheRecord) {
    CSendClient sender;
    CReceiveClient receiver;
    Connect(sender, receiver);
    // The body is too long for a speech reply, yet the stream stays in step: the good reply behind
    // it is still found and is the one returned.
    Bytes oversized = fixtures::Message(IPC_CMD_SPEECH_REPLY, Bytes(1500, 0x41));
    Bytes good = fixtures::SpeechReply("/snd/c.wav");
    oversized.insert(oversized.end(), good.begin(), good.end());
    ASSERT_TRUE(port.SendToReceiver(oversized));
    EXPECT_GT(receiver.Receive(), 0);
    // The 64 bytes of 0xEE past the size passed to TakeNextCommand are a guard area. A copy that
    // ran over the record would change them.
    std::vector<unsigned char> record(kSpeechMessageSize + 64, 0xEE);
    EXPECT_EQ(IPC_CMD_SPEECH_REPLY, receiver.TakeNextCommand(record.data(), kSpeechMessageSize));
    EXPECT_EQ(good, Bytes(record.begin(), record.begin() + kSpeechMessageSize));
    EXPECT_EQ(Bytes(64, 0xEE), Bytes(record.begin() + kSpeechMessageSize, record.end()));
}

TEST_F(SocketClients, BrokenStreamClosesTheReceiver) {
    CSendClient sender;
    CReceiveClient receiver;
    Connect(sender, receiver);
    // A complete message goes first. It is lost as well: once the bad length closes the receiver,
    // no command is left to take.
    ASSERT_TRUE(port.SendToReceiver(fixtures::Message(3, Bytes(32, 0))));
    ASSERT_TRUE(port.SendToReceiver({4, 0, 0, 0, 3, 0, 0, 0}));  // total length 4 can never leave
    EXPECT_EQ(IPC_ERR_RECV, receiver.Receive());
    EXPECT_FALSE(receiver.IsAvailable());
    EXPECT_EQ(IPC_CMD_NONE, receiver.GetNextCommandID());
}

// Writing to a closed peer would by default raise SIGPIPE and end the process, so the test
// reaching its end is part of the check. The second Send and Receive find the client already
// closed and report the same error again.
TEST_F(SocketClients, DeadPeerClosesBothClientsWithoutSignal) {
    CSendClient sender;
    CReceiveClient receiver;
    Connect(sender, receiver);
    port.DropClients();
    const Bytes fix = fixtures::LocationMessage('A', 1, 2, 3, 4, 5, 6, 7);
    EXPECT_EQ(IPC_ERR_CLOSED, sender.Send(fix.data()));
    EXPECT_FALSE(sender.IsAvailable());
    EXPECT_EQ(IPC_ERR_CLOSED, sender.Send(fix.data()));
    EXPECT_EQ(IPC_ERR_CLOSED, receiver.Receive());
    EXPECT_FALSE(receiver.IsAvailable());
    EXPECT_EQ(IPC_ERR_CLOSED, receiver.Receive());
}

TEST_F(SocketClients, SendRefusesAMessageWithoutValidLength) {
    CSendClient sender;
    CReceiveClient receiver;
    Connect(sender, receiver);
    // The length is stored low byte first: 0x01 + 0x08 * 256 = 2049. Only 8 bytes exist here, so
    // Send has to refuse on the length alone, before reading a body.
    const Bytes tooLong = {0x01, 0x08, 0, 0, 3, 0, 0, 0};  // claims 2049 bytes
    // A refused message returns 0 rather than an error code, and the connection stays open.
    EXPECT_EQ(0, sender.Send(tooLong.data()));
    EXPECT_EQ(0, sender.Send(nullptr));
    EXPECT_TRUE(sender.IsAvailable());
    EXPECT_TRUE(port.DrainSender().empty());
}

// With the speech service down for good: one reopen attempt, and one start request, per 3 s.
TEST_F(SocketClients, ReceiverAsksTheHostToStartItsServiceEveryThreeSeconds) {
    CTTSReceiveClient receiver;
    receiver.SetServiceStarter(CountStartRequest);
    EXPECT_EQ(0, receiver.Open(Dir(), "absent"));  // the host's first attempt, at 100000
    const struct {
        unsigned int tick;
        int requests;
    } frames[] = {{100040, 0}, {103000, 0}, {103001, 1}, {103040, 1}, {106001, 1}, {106002, 2}, {109003, 3}};
    for (const auto& frame : frames) {
        g_now = frame.tick;
        EXPECT_EQ(IPC_ERR_CLOSED, receiver.Receive()) << frame.tick;
        EXPECT_EQ(frame.requests, g_startRequests) << frame.tick;
    }
}

TEST_F(SocketClients, ReceiverReconnectsAfterThreeSecondsWithoutStartRequest) {
    CSendClient sender;
    CGPSEncryptionClient receiver;
    receiver.SetServiceStarter(CountStartRequest);
    Connect(sender, receiver);
    port.DropClients();
    // The open at tick 100000 is long past, yet this Receive does not reopen at once, because
    // noticing the loss restarts the wait.
    g_now = 200000;
    EXPECT_EQ(IPC_ERR_CLOSED, receiver.Receive());  // notices the loss: the last attempt is now
    g_now = 203000;
    EXPECT_EQ(IPC_ERR_CLOSED, receiver.Receive());
    EXPECT_FALSE(receiver.IsAvailable());
    g_now = 203001;
    // The reopen succeeds within this call. The 0 means no bytes have arrived yet, and no start
    // request is made because the port was still there to connect to.
    EXPECT_EQ(0, receiver.Receive());
    EXPECT_TRUE(receiver.IsAvailable());
    EXPECT_EQ(0, g_startRequests);
}

TEST_F(SocketClients, SenderReconnectsAtMostOncePerSecondWhenSending) {
    CGPSSourceClient sender;
    CReceiveClient receiver;
    Connect(sender, receiver);
    port.DropClients();
    const Bytes fix = fixtures::LocationMessage('A', 1, 2, 3, 4, 5, 6, 7);
    g_now = 300000;
    EXPECT_EQ(IPC_ERR_CLOSED, sender.Send(fix.data()));  // the message is dropped, not queued
    g_now = 301000;
    EXPECT_EQ(IPC_ERR_CLOSED, sender.Send(fix.data()));  // too soon: no attempt
    EXPECT_FALSE(sender.IsAvailable());
    // The loss at 300000 started the wait, and 301000 is exactly 1000 ms later, which is not
    // enough. At 301001 a single Send both reconnects and delivers its message.
    g_now = 301001;
    // The receiver has not noticed the loss and still counts as connected. Without this Close, the
    // Open below would return 0.
    receiver.Close();
    ASSERT_EQ(40, sender.Send(fix.data()));
    ASSERT_EQ(1, receiver.Open(Dir(), Name()));
    ASSERT_TRUE(port.AcceptClients());
    EXPECT_EQ(fix, port.ReadFromSender(40));
}

TEST_F(SocketClients, OnlyRegularFilesInsideTheSoundFolderAreTrusted) {
    fixtures::ScratchDir scratch;
    const std::string sounds = scratch.File("sounds");
    ASSERT_EQ(0, mkdir(sounds.c_str(), 0700));
    ASSERT_EQ(0, mkdir((sounds + "/sub").c_str(), 0700));
    scratch.Write("sounds/a.wav", "RIFF");
    scratch.Write("sounds/sub/b.wav", "RIFF");
    scratch.Write("outside.wav", "RIFF");
    // The link lies inside the folder but points outside it, so it is judged by its target.
    // Likewise sub/../a.wav is accepted and ../outside.wav refused by where the path ends up, not
    // by how it is written.
    ASSERT_EQ(0, symlink(scratch.File("outside.wav").c_str(), (sounds + "/link.wav").c_str()));
    const struct {
        std::string path;
        bool trusted;
    } cases[] = {
        {sounds + "/a.wav", true},           {sounds + "/sub/b.wav", true}, {sounds + "/sub/../a.wav", true},
        {sounds + "/../outside.wav", false}, {sounds + "/link.wav", false}, {sounds + "/sub", false},
        {sounds + "/missing.wav", false},    {sounds + "x/a.wav", false},   {"", false},
    };
    CTTSReceiveClient receiver;
    receiver.SetSoundFolder(sounds.c_str());
    for (const auto& c : cases) {
        EXPECT_EQ(c.trusted, receiver.IsTrustedSoundFile(c.path.c_str())) << c.path;
    }
    EXPECT_FALSE(receiver.IsTrustedSoundFile(nullptr));
    CTTSReceiveClient unset;  // no folder and no socket directory: nothing is trusted
    EXPECT_FALSE(unset.IsTrustedSoundFile((sounds + "/a.wav").c_str()));
}

TEST_F(SocketClients, SoundFolderDefaultsToTheSocketDirectory) {
    const std::string wav = std::string(Dir()) + "/reply.wav";
    FILE* file = fopen(wav.c_str(), "wb");
    ASSERT_NE(nullptr, file);
    // The file stays empty: the check depends on where the file is and what kind it is, not on its
    // contents.
    fclose(file);
    CSendClient sender;
    CTTSReceiveClient receiver;
    Connect(sender, receiver);
    EXPECT_TRUE(receiver.IsTrustedSoundFile(wav.c_str()));
    unlink(wav.c_str());
}

TEST_F(SocketClients, ServiceInitOpensBothClientsOfEachService) {
    fixtures::WideText dir(port.dir().c_str());
    fixtures::WideText name(port.name().c_str());
    EXPECT_EQ(1, ExtIPCGInit(dir, name));
    EXPECT_TRUE(port.AcceptClients());
    EXPECT_TRUE(gps_source_client.IsAvailable());
    EXPECT_TRUE(gps_encryption_client.IsAvailable());
    EXPECT_EQ(0, ExtIPCGInit(dir, name));  // connected already
    // These clients are globals that outlive the test. Left open, they would make a later init
    // return 0 as already connected.
    gps_source_client.Close();
    gps_encryption_client.Close();

    port.DropClients();
    EXPECT_EQ(1, ExtIPCTInit(dir, name));
    EXPECT_TRUE(port.AcceptClients());
    EXPECT_TRUE(tts_send_client.IsAvailable());
    tts_send_client.Close();
    tts_receive_client.Close();

    // The speech clients were closed above, so the 0 results here come from the bad directory and
    // not from an open connection.
    fixtures::WideText longDir(std::string(kIpcMaxDirLength + 1, 'd').c_str());
    EXPECT_EQ(0, ExtIPCTInit(longDir, name));
    EXPECT_EQ(0, ExtIPCTInit(nullptr, name));
}

}  // namespace
