// The host bridge seen from the Java host: natives called through Java, callbacks and getters
// against the real bridge class, the services played by local socket stand-ins.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/core/ix_wendax.h"
#include "app/core/wendax_core_data.h"
#include "host/gps_satellite.h"
#include "host/host_bridge.h"
#include "host/host_entry.h"
#include "host/socket_clients.h"
#include "host/thread_process.h"
#include "tests/fixtures/host_port.h"
#include "tests/host/jvm/jvm_host.h"

namespace {

using fixtures::Bytes;
using fixtures::HostPort;
using fixtures::WordAt;
using jvmtest::JvmHost;

// Two Java strings in, an int out. JNI finds a method by name and exact signature, so this must
// match the Java declarations of jniInit, jniIPCGInit and jniIPCTInit, which share it.
constexpr char kIpcInit[] = "(Ljava/lang/String;Ljava/lang/String;)I";

class BridgeJvmTest : public ::testing::Test {
protected:
    // Every test finds the application as a fresh process has it, not started; a test that needs
    // it starts it.
    void SetUp() override {
        // The shutdown comes before the calls are dropped, so that anything it asks of the host is
        // dropped as well.
        host.ShutDown();
        host.TakeHostCalls();
        // Every test meets the services afresh.
        for (CIpcConnection* client : std::initializer_list<CIpcConnection*>{
                 &gps_source_client, &gps_encryption_client, &tts_send_client, &tts_receive_client}) {
            client->Close();
        }
    }

    // Connects both clients of a service to the stand-in through the host's native.
    void Connect(const char* native, HostPort& port) {
        // Connecting before accepting works on one thread, because a listening local socket lets a
        // connect complete while the connection still waits in its queue.
        ASSERT_EQ(host.CallInt(native, kIpcInit, host.String(port.dir()), host.String(port.name())), 1);
        ASSERT_TRUE(port.AcceptClients());
    }

    JvmHost& host = JvmHost::Get();
};

TEST_F(BridgeJvmTest, LoadingKeepsTheMachineAndTheBridgeClass) {
    EXPECT_EQ(JNI_GetVM(), host.vm());
    // Two JNI references to one object may have different values, so the classes are compared
    // through IsSameObject and not as pointers.
    EXPECT_TRUE(host.env()->IsSameObject(Ext_GetJNIClass(), host.bridge()));
    EXPECT_EQ(Ext_GetJNIEnv(), host.env());
    // 0x10004 is JNI_VERSION_1_4, the version the library asks of the machine.
    EXPECT_EQ(JNI_OnLoad(host.vm(), nullptr), 0x10004);
}

TEST_F(BridgeJvmTest, StartUpRunsOnlyOnce) {
    // The host keeps the results of two start-up calls: the first gives 1, the repeat 0. A repeat
    // therefore differs from a refused data root, which gives -1.
    const JvmHost::StartUpResults& results = host.StartUp();
    EXPECT_EQ(results.first, 1);
    EXPECT_EQ(results.second, 0);
    EXPECT_NE(g_pCoreData, nullptr);
}

// A Java string of the text's units, with a NUL unit and more after it.
jstring WithNulAndMore(JNIEnv* env, const std::string& text, const std::string& more) {
    // Each char becomes one Java unit, which is right for ASCII text. NewString takes a length, so
    // the NUL stays inside the string, whereas NewStringUTF would end there.
    std::vector<jchar> units(text.begin(), text.end());
    units.push_back(0);
    units.insert(units.end(), more.begin(), more.end());
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

TEST_F(BridgeJvmTest, APathHoldingANulUnitIsRefusedNotCutThere) {
    HostPort position("gps");
    jstring cutDir = WithNulAndMore(host.env(), position.dir(), "/elsewhere");
    EXPECT_EQ(host.CallInt("jniIPCGInit", kIpcInit, cutDir, host.String(position.name())), 0);
    jstring cutName = WithNulAndMore(host.env(), position.name(), "x");
    EXPECT_EQ(host.CallInt("jniIPCGInit", kIpcInit, host.String(position.dir()), cutName), 0);
    jstring cutRoot = WithNulAndMore(host.env(), "/tmp/navcore-nul-root", "/elsewhere");
    // A refused root gives -1 here, where the service native above gives 0.
    EXPECT_EQ(host.CallInt("jniInit", kIpcInit, cutRoot, host.String("")), -1);
    for (jstring text : {cutDir, cutName, cutRoot}) {
        // These references were made outside any Java call, so no return to Java frees them; they
        // would last as long as the thread stays attached.
        host.env()->DeleteLocalRef(text);
    }
}

// The message the application was last handed by setMouseMessage.
tagMSG g_lastMouse;
void RecordMouse(const tagMSG& msg) {
    g_lastMouse = msg;
}

TEST_F(BridgeJvmTest, TouchBecomesAMouseMessage) {
    // 513, 514 and 512 are the Windows messages for left button down, left button up and mouse
    // move. The last column packs the point with y in the upper 16 bits and x in the lower: 200 *
    // 65536 + 300 = 13107500.
    struct Case {
        int action, x, y;
        unsigned int message;
        uintptr_t first;
        intptr_t second;
    } cases[] = {
        {1, 300, 200, 514, 1, 13107500},
        {0, 300, 200, 513, 1, 13107500},
        {2, 1, 2, 512, 1, 0x20001},
        {5, 300, 200, 0, 0, 0},
        {-1, 7, 7, 0, 0, 0},
    };
    g_obApp.SetMouseObserver(RecordMouse);
    for (const Case& c : cases) {
        // The 99s and 9s show that the fields are really rewritten. For an unknown action such as
        // 5 the observer is still called, with a message of zeros; without that call the 99s would
        // remain.
        g_lastMouse = tagMSG{nullptr, 99, 99, 99, 99, {9, 9}};
        EXPECT_EQ(host.CallInt("setMouseMessage", "(III)I", c.action, c.x, c.y), 0) << c.action;
        EXPECT_EQ(g_lastMouse.message, c.message) << c.action;
        EXPECT_EQ(g_lastMouse.wParam, c.first) << c.action;
        EXPECT_EQ(g_lastMouse.lParam, c.second) << c.action;
        EXPECT_EQ(g_lastMouse.hwnd, nullptr);
        EXPECT_EQ(g_lastMouse.time, 0u);
        EXPECT_EQ(g_lastMouse.pt.x, 0);
        EXPECT_EQ(g_lastMouse.pt.y, 0);
    }
    // The application object is global, so the observer would otherwise stay in place for later
    // tests.
    g_obApp.SetMouseObserver(nullptr);
}

TEST_F(BridgeJvmTest, PresentationStaysOffWithoutARootScene) {
    // SetUp has left the application not started, so there is no root scene to present. Whatever
    // value is passed, the status stays 0, and a frame can still be requested and returns 0.
    for (int enable : {1, 2, 0}) {
        host.CallVoid("enableUI_Present", "(I)V", enable);
        EXPECT_EQ(g_obApp.GetPresentStatus(), 0);
        EXPECT_EQ(host.CallInt("updateMap", "()I"), 0);
    }
}

TEST_F(BridgeJvmTest, GettersReadTheHostFields) {
    host.SetInt("width", 800);
    host.SetInt("height", 480);
    host.SetFloat("xdpi", 159.9f);
    host.SetFloat("ydpi", -2.7f);
    host.SetInt("latitude", 31230000);
    host.SetInt("longitude", 121470000);
    host.SetInt("angle", 270);
    host.SetInt("altitude", -12);
    host.SetInt("speedkm", 88);
    host.SetInt("accuracy", 6);
    EXPECT_EQ(Ext_GetWidth(), 800);
    EXPECT_EQ(Ext_GetHeight(), 480);
    // The float fields are cut toward zero, not rounded: 159.9 gives 159, and -2.7 gives -2 where
    // rounding down would give -3.
    EXPECT_EQ(Ext_GetDPIX(), 159);
    EXPECT_EQ(Ext_GetDPIY(), -2);
    EXPECT_EQ(Ext_GetLatitude(), 31230000);
    EXPECT_EQ(Ext_GetLongitude(), 121470000);
    EXPECT_EQ(Ext_GetAngle(), 270);
    EXPECT_EQ(Ext_GetAltitude(), -12);
    EXPECT_EQ(Ext_GetSpeedKM(), 88);
    EXPECT_EQ(Ext_GetAccuracy(), 6);
}

TEST_F(BridgeJvmTest, UtcTimeIsWholeSecondsTruncatedTowardZero) {
    // 1300000000999 does not fit in 32 bits, so the division by 1000 has to come before the value
    // is narrowed to int. For -1999 the result is -1, where rounding down would give -2.
    struct Case {
        jlong milliseconds;
        int seconds;
    } cases[] = {{1300000000999LL, 1300000000}, {999, 0}, {-1999, -1}, {0, 0}};
    for (const Case& c : cases) {
        host.SetLong("utctime", c.milliseconds);
        EXPECT_EQ(Ext_GetUTC_Time(), c.seconds) << c.milliseconds;
    }
}

TEST_F(BridgeJvmTest, PixelFormatMapsTheHostCode) {
    // Code 3 stays 3 and 4 becomes 0; the other codes tried, 1, 0 and 5, give the fallback 4.
    struct Case {
        jint host, library;
    } cases[] = {{3, 3}, {4, 0}, {1, 4}, {0, 4}, {5, 4}};
    for (const Case& c : cases) {
        host.SetInt("pixel_format", c.host);
        EXPECT_EQ(Ext_GetPixelFormat(), c.library) << c.host;
    }
    // The host object is shared between tests, so the field is put back to a code that is mapped.
    host.SetInt("pixel_format", 4);
}

TEST_F(BridgeJvmTest, FrameBufferIsHandedOutOnlyWhenItHoldsTheScreen) {
    host.SetScreen(4, 3);
    void* frame = Ext_GetBitmapBuffer();
    ASSERT_NE(frame, nullptr);
    // Index 11 is 4 * 3 - 1, so this write touches the very end of the buffer.
    static_cast<unsigned short*>(frame)[11] = 0xF800;  // the last pixel: the buffer is 4 x 3
    // Just the field changes: the screen now needs 4 * 4 = 16 pixels while the buffer still holds
    // 12, and handing it out would let a frame be drawn past its end.
    host.SetInt("height", 4);                          // a screen larger than the buffer
    EXPECT_EQ(Ext_GetBitmapBuffer(), nullptr);
    host.ClearFrameBuffer();
    EXPECT_EQ(Ext_GetBitmapBuffer(), nullptr);
    // Gives the shared host a full-size buffer again after it was cleared.
    host.SetScreen(800, 480);
}

TEST_F(BridgeJvmTest, CallbacksReachTheHostMethods) {
    const unsigned short keyword[] = {0x5317, 0x4EAC, 0};  // 北京
    const unsigned short title[] = {'T', 0};
    const unsigned short text[] = {'a', 'b', 0};
    Ext_PlayPCMBlock("/sounds/a.wav");
    Ext_PlaySoundBlock("/sounds/b.pav");
    Ext_PlaySound("/sounds/c.pav");
    Ext_CallLorvexFind(keyword);
    Ext_ShowInput(text, 3);
    Ext_EditNumber(text, 1);
    Ext_EditText(title, text, 2);
    Ext_HideInput();
    Ext_KeepScreenOn(1);
    Ext_EnableGpsSatellite(0);
    Ext_SystemExit();
    Ext_StartGServer();
    Ext_StartTServer();
    // Ext_EditText makes two host calls, the title first and then the text, so thirteen callbacks
    // give fourteen entries. The keyword's two units come back as UTF-8, three bytes apiece.
    std::vector<std::string> expected = {"PlayPCMBlock /sounds/a.wav",
                                         "PlaySoundBlock /sounds/b.pav",
                                         "PlaySound /sounds/c.pav",
                                         "CallLorvexFind \xE5\x8C\x97\xE4\xBA\xAC",
                                         "ShowInput ab 3",
                                         "EditNumber ab 1",
                                         "SetEditTitle T",
                                         "EditInput ab 2",
                                         "HideInput",
                                         "KeepScreenOn 1",
                                         "EnableGpsSatellite 0",
                                         "AppExit",
                                         "startGServer",
                                         "startTServer"};
    EXPECT_EQ(host.TakeHostCalls(), expected);
}

TEST_F(BridgeJvmTest, UnattachedThreadGetsNothing) {
    // With a real width in the field, the 0 seen by the worker must come from its missing
    // attachment and not from an unset value.
    host.SetInt("width", 800);
    struct Seen {
        JNIEnv* env;
        int width, utc, format;
        void* frame;
    } seen{};
    std::thread worker([&seen] {
        seen.env = Ext_GetJNIEnv();
        seen.width = Ext_GetWidth();
        seen.utc = Ext_GetUTC_Time();
        seen.format = Ext_GetPixelFormat();
        seen.frame = Ext_GetBitmapBuffer();
        Ext_PlaySound("/sounds/never.pav");
        Ext_StartGServer();
    });
    // The join comes before the checks: it ends the worker's writes to seen, so the plain fields
    // can be read without a lock.
    worker.join();
    EXPECT_EQ(seen.env, nullptr);
    EXPECT_EQ(seen.width, 0);
    EXPECT_EQ(seen.utc, 0);
    // The format falls back to 4, the same value an unmapped code gives, while the other getters
    // fall back to zero or null.
    EXPECT_EQ(seen.format, 4);
    EXPECT_EQ(seen.frame, nullptr);
    EXPECT_TRUE(host.TakeHostCalls().empty());
}

// A worker thread of the run-time framework attaches itself to the machine, so the host's fields
// and callbacks reach it as they reach the frame thread.
class CHostReadingWorker : public CThreadProcess {
public:
    CHostReadingWorker() : CThreadProcess(280, 0) {}
    // Terminate has to run in this destructor. By the time the base destructor runs, the members
    // and the DoProc of this class are gone, and a thread still working would use them.
    ~CHostReadingWorker() override { Terminate(0); }

    int DoProc() override {
        attached = Ext_GetJNIEnv() != nullptr;
        width = Ext_GetWidth();
        Ext_PlaySoundBlock("/sounds/worker.pav");
        // Set last on purpose: done is atomic, so a reader that sees it true also sees the earlier
        // writes to attached and width, which are plain fields.
        done = true;
        return 0;
    }

    std::atomic<bool> done{false};
    bool attached = false;
    int width = 0;
};

TEST_F(BridgeJvmTest, ThreadProcessWorkerIsAttachedToTheMachine) {
    host.SetInt("width", 640);
    CHostReadingWorker worker;
    ASSERT_EQ(worker.CreateT(0), 0);
    ASSERT_EQ(worker.Step(), 0);
    // Waits at most 500 * 10 ms, about five seconds, so a worker that never runs fails the test
    // instead of hanging it.
    for (int i = 0; i < 500 && !worker.done; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(worker.done);
    worker.Stop(0);
    EXPECT_TRUE(worker.attached);
    EXPECT_EQ(worker.width, 640);
    EXPECT_EQ(host.TakeHostCalls(), (std::vector<std::string>{"PlaySoundBlock /sounds/worker.pav"}));
}

TEST_F(BridgeJvmTest, BatteryCodeIsKept) {
    host.CallVoid("updateBatteryStatus", "(I)V", 2);
    EXPECT_EQ(Ext_GetBatteryCode(), 2);
}

TEST_F(BridgeJvmTest, SatellitesFillTheTable) {
    const char* signature = "(IIIIII)V";
    // The first argument picks the action: 0 empties the table, 1 adds a satellite, and 2 leaves
    // the table as it is. Number 8 is therefore missing and number 9 sits at index 1. The opening
    // 0 is needed because the table is a global that may hold rows from before.
    host.CallVoid("updateGpsSatellite", signature, 0, 0, 0, 0, 0, 0);
    host.CallVoid("updateGpsSatellite", signature, 1, 1, 7, 45, 120, 40);
    host.CallVoid("updateGpsSatellite", signature, 2, 1, 8, 45, 120, 40);
    host.CallVoid("updateGpsSatellite", signature, 1, 0, 9, 10, 20, 30);
    ASSERT_EQ(g_gps_satellite.count, 2);
    EXPECT_EQ(g_gps_satellite.entries[0].prn, 7);
    EXPECT_EQ(g_gps_satellite.entries[0].snr, 40);
    EXPECT_EQ(g_gps_satellite.entries[1].prn, 9);
    EXPECT_EQ(g_gps_satellite.entries[1].used, 0);
    host.CallVoid("updateGpsSatellite", signature, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(g_gps_satellite.count, 0);
}

// The sound files the host was asked to play since the last look (the frame may also ask the host
// to start the position service, which these tests do not run).
std::vector<std::string> PlayedSounds(JvmHost& host) {
    std::vector<std::string> played;
    for (const std::string& call : host.TakeHostCalls()) {
        // rfind with position 0 looks at the start of the string alone, which makes it a prefix
        // test. The 13 below is the length of "PlayPCMBlock " with its trailing space.
        if (call.rfind("PlayPCMBlock ", 0) == 0) {
            played.push_back(call.substr(13));
        }
    }
    return played;
}

// A sound file of the speech service: inside the service's folder and really there.
std::string MakeSoundFile(const HostPort& port, const std::string& name) {
    std::string path = port.dir() + "/" + name;
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before its path is used.
    std::ofstream(path) << "pcm";
    return path;
}

TEST_F(BridgeJvmTest, FramePlaysOneFinishedSentenceAndKeepsTheNext) {
    HostPort speech("tts");
    Connect("jniIPCTInit", speech);
    std::string first = MakeSoundFile(speech, "first.pcm");
    std::string second = MakeSoundFile(speech, "second.pcm");
    // A message that names no sound file goes ahead of the two replies, so the frame has to step
    // over it to reach the first sentence.
    Bytes queued = fixtures::Message(7, Bytes(4, 0));
    for (const std::string& path : {first, second}) {
        Bytes reply = fixtures::SpeechReply(path);
        queued.insert(queued.end(), reply.begin(), reply.end());
    }
    // Everything goes out in one send, so the receiver must split the bytes into messages itself
    // and keep the unplayed reply for the next frame.
    ASSERT_TRUE(speech.SendToReceiver(queued));

    host.CallInt("updateMap", "()I");
    EXPECT_EQ(PlayedSounds(host), std::vector<std::string>{first});
    host.CallInt("updateMap", "()I");
    EXPECT_EQ(PlayedSounds(host), std::vector<std::string>{second});
    host.CallInt("updateMap", "()I");
    EXPECT_TRUE(PlayedSounds(host).empty());
    for (const std::string& path : {first, second}) {
        std::remove(path.c_str());
    }
}

TEST_F(BridgeJvmTest, SpeechReplyOutsideTheSoundFolderIsNotPlayed) {
    HostPort speech("tts");
    Connect("jniIPCTInit", speech);
    // This file normally exists on Linux, so the reply is refused for where the file lies and not
    // because it is missing.
    ASSERT_TRUE(speech.SendToReceiver(fixtures::SpeechReply("/etc/passwd")));
    host.CallInt("updateMap", "()I");
    EXPECT_TRUE(PlayedSounds(host).empty());
}

// The host's current fix, as updateLocationInfo reads it.
void SetHostFix(JvmHost& host) {
    host.SetInt("latitude", 31230000);
    host.SetInt("longitude", 121470000);
    host.SetInt("angle", 90);
    host.SetInt("altitude", 15);
    host.SetInt("speedkm", 42);
    host.SetInt("accuracy", 8);
}

struct Location {
    int status, latitude, longitude, angle, altitude, speed, accuracy;
};

Location ReadLocation(HostPort& port) {
    // The message is ten 4-byte words: the length 40 at byte 0, a 3 at byte 4, the seven values of
    // the fix from byte 8 to 35, and the check word at byte 36. Latitude comes before longitude.
    Bytes m = port.ReadFromSender(40);
    EXPECT_EQ(WordAt(m, 0), 40);
    EXPECT_EQ(WordAt(m, 4), 3);
    EXPECT_EQ(static_cast<unsigned int>(WordAt(m, 36)), IpcPeerCheckWord());
    return Location{WordAt(m, 8),  WordAt(m, 12), WordAt(m, 16), WordAt(m, 20),
                    WordAt(m, 24), WordAt(m, 28), WordAt(m, 32)};
}

TEST_F(BridgeJvmTest, LocationInfoSendsTheHostFix) {
    HostPort position("gps");
    Connect("jniIPCGInit", position);
    SetHostFix(host);
    // The native returns the number of bytes sent, here the whole 40-byte message.
    EXPECT_EQ(host.CallInt("updateLocationInfo", "(I)I", 'A'), 40);
    Location sent = ReadLocation(position);
    EXPECT_EQ(sent.status, 'A');
    EXPECT_EQ(sent.latitude, 31230000);
    EXPECT_EQ(sent.longitude, 121470000);
    EXPECT_EQ(sent.angle, 90);
    EXPECT_EQ(sent.altitude, 15);
    EXPECT_EQ(sent.speed, 42);
    EXPECT_EQ(sent.accuracy, 8);
}

TEST_F(BridgeJvmTest, LocationInfoWithoutServiceReportsNotConnected) {
    // SetUp closed the clients and nothing reconnects them here, so the send has no service to go
    // to.
    EXPECT_EQ(host.CallInt("updateLocationInfo", "(I)I", 'A'), -10);
}

constexpr char kCommand[] = "(ILjava/lang/String;II)V";

TEST_F(BridgeJvmTest, CommandTenRunsAtOnceAndSendsNothing) {
    host.StartUp();
    HostPort position("gps");
    Connect("jniIPCGInit", position);
    host.CallVoid("commandxWendax", kCommand, 10, host.String("go home"), 121000000, 31000000);
    // The service is connected, so an empty stream shows that command 10 does not use it, rather
    // than that it could not be reached.
    EXPECT_TRUE(position.DrainSender().empty());
    EXPECT_EQ(g_obApp.GetSavedCommandId(), 0);
    const SExternalCommandRecord& record = g_pCoreData->GetCommandData();
    // The stored id is 0 after command 10, although its position and text have been kept.
    EXPECT_EQ(record.id, 0);
    EXPECT_EQ(record.x, 121000000);
    EXPECT_EQ(record.y, 31000000);
    EXPECT_EQ(record.text[0], 'g');
}

TEST_F(BridgeJvmTest, OtherCommandGoesThroughThePositionServiceAndRunsOnItsReturn) {
    host.StartUp();
    HostPort position("gps");
    Connect("jniIPCGInit", position);
    SetHostFix(host);
    // The command takes x before y, longitude first, while the position message carries latitude
    // first, so the two numbers change places on the way.
    host.CallVoid("commandxWendax", kCommand, 2, host.String("to work"), 121500000, 31200000);

    // Two messages leave in a fixed order: the host's own fix with status 'V', then the command's
    // position with status 'F'. The second borrows angle, speed and accuracy from the fix, but
    // carries the altitude -99 instead of the host's 15.
    Location current = ReadLocation(position);
    EXPECT_EQ(current.status, 'V');
    EXPECT_EQ(current.latitude, 31230000);
    Location command = ReadLocation(position);
    EXPECT_EQ(command.status, 'F');
    EXPECT_EQ(command.latitude, 31200000);
    EXPECT_EQ(command.longitude, 121500000);
    EXPECT_EQ(command.angle, 90);
    EXPECT_EQ(command.altitude, -99);
    EXPECT_EQ(command.speed, 42);
    EXPECT_EQ(command.accuracy, 8);
    // The command's number and text wait in the application while its position travels; the
    // service's answer brings back a position, and the text is still there to be stored with it.
    EXPECT_EQ(g_obApp.GetSavedCommandId(), 2);

    // The service sends the converted position back; the next frame runs the kept command there.
    ASSERT_TRUE(
        position.SendToReceiver(fixtures::LocationMessage('F', 31200100, 121500200, 90, -99, 42, 8, 0)));
    host.CallInt("updateMap", "()I");
    const SExternalCommandRecord& record = g_pCoreData->GetCommandData();
    EXPECT_EQ(record.id, 2);
    // The answer differs from what was sent by 200 in x and 100 in y, so these values show that
    // the command runs at the converted point: 121500200, not 121500000.
    EXPECT_EQ(record.x, 121500200);
    EXPECT_EQ(record.y, 31200100);
    EXPECT_EQ(record.text[0], 't');
    EXPECT_TRUE(g_pCoreData->IsCommandPending());
}

TEST_F(BridgeJvmTest, LongTextsAreCutToSixtyThreeUnits) {
    host.StartUp();
    std::string longText(100, 'x');
    host.CallVoid("commandxWendax", kCommand, 10, host.String(longText), 1, 2);
    const SExternalCommandRecord& record = g_pCoreData->GetCommandData();
    // The text field holds 64 units: of the 100 characters sent, indexes 0 to 62 keep the first
    // 63, and index 63 holds the terminator.
    EXPECT_EQ(record.text[62], 'x');
    EXPECT_EQ(record.text[63], 0);
    // No receiver is waiting for input, so the long answer is dropped and the native returns 0.
    EXPECT_EQ(host.CallInt("cbEditInput", "(Ljava/lang/String;)I", host.String(longText)), 0);
}

}  // namespace
