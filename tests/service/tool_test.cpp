// The `service` program run against the stand-in service manager: standard output, standard
// error, exit status and the transactions the manager logged.
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/binder/local_socket.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/service/manager_process.h"
#include "tests/service/program_runner.h"

namespace service_tests {
namespace {

const std::string kUsage =
    "Usage: service [-h|-?]\n"
    "       service list\n"
    "       service check SERVICE\n"
    "       service call SERVICE CODE [i32 INT | s16 STR] ...\n"
    "Options:\n"
    "   i32: Write the integer INT into the send parcel.\n"
    "   s16: Write the UTF-16 string STR into the send parcel.\n";

// Parcel items as the manager's log shows them: bytes in hex, in order.
std::string Word(uint32_t value) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (int i = 0; i < 4; ++i) {
        const unsigned byte = (value >> (8 * i)) & 0xFF;
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

// An ASCII string as a UTF-16 string item: count, units, 0 unit, zero padding to 4 bytes.
std::string String16Item(const std::string& text) {
    std::string hex = Word(static_cast<uint32_t>(text.size()));
    std::string units;
    for (char c : text) {
        units += Word(static_cast<unsigned char>(c)).substr(0, 4);
    }
    units += "0000";
    if (units.size() % 8 != 0) {
        units += "0000";
    }
    return hex + units;
}

const std::string kPhoneToken = Word(0x400000) + String16Item("com.example.IPhone");
const std::string kNullBinder = Word(0x73622a85) + std::string(40, '0');
const std::string kNone = Word(0xFFFFFFFF);

std::string LogLine(const std::string& service, int code, const std::string& data) {
    return service + " code=" + std::to_string(code) + " flags=0 data=" + data + "\n";
}

const std::string kPhoneResult = "Result: Parcel(00000001 00000002 '........')\n";

const char kServices[] =
    "# name, then descriptor, reply and status\n"
    "phone descriptor=com.example.IPhone reply=0100000002000000\n"
    "\n"
    "blank\n"
    "failing descriptor=com.example.IFailing status=-22\n"
    "\xc3\xa9"
    "clair descriptor=\xc3\xa9lan.IFoo\n"
    "caf\xc3\xa9s descriptor=x.Y\n";

struct ToolCase {
    const char* title;
    std::vector<std::string> args;
    std::string out;
    std::string err;
    int exitStatus;
    std::string log;
};

const ToolCase kCases[] = {
    {"no arguments", {}, kUsage, "", 0, ""},
    {"-h", {"-h"}, kUsage, "", 0, ""},
    {"-?", {"-?"}, kUsage, "", 0, ""},
    {"-h before a command", {"-h", "list"}, kUsage, "", 0, ""},
    {"unknown option", {"-x"}, kUsage, "service: Unknown option -120\n", 10, ""},
    {"unknown command", {"lists"}, kUsage, "service: Unknown command lists\n", 10, ""},
    {"list",
     {"list"},
     "Found 5 services:\n"
     "0\tphone: [com.example.IPhone]\n"
     "1\tblank: []\n"
     "2\tfailing: []\n"
     "3\t?clair: [?lan.IFoo]\n"
     "4\tcaffs: [x.Y]\n",
     "",
     0,
     ""},
    {"check found", {"check", "phone"}, "Service phone: found\n", "", 0, ""},
    {"check not found", {"check", "radio"}, "Service radio: not found\n", "", 0, ""},
    {"check without a name", {"check"}, kUsage, "service: No service specified for check\n", 10, ""},
    {"call without a name", {"call"}, kUsage, "service: No service specified for call\n", 10, ""},
    {"call without a code", {"call", "phone"}, kUsage, "service: No code specified for call\n", 10, ""},
    {"call with a code that is no number",
     {"call", "phone", "3x"},
     kUsage,
     "service: No code specified for call\n",
     10,
     ""},
    {"call with a code out of range",
     {"call", "phone", "4294967296"},
     kUsage,
     "service: No code specified for call\n",
     10,
     ""},
    {"call an unregistered service",
     {"call", "radio", "1"},
     "",
     "service: Service radio does not exist\n",
     10,
     ""},
    {"call a service with an empty descriptor",
     {"call", "blank", "1"},
     "",
     "service: Service blank does not exist\n",
     10,
     ""},
    {"call a service that fails the descriptor request",
     {"call", "failing", "1"},
     "",
     "service: Service failing does not exist\n",
     10,
     ""},
    {"call with the token only",
     {"call", "phone", "1"},
     kPhoneResult,
     "",
     0,
     LogLine("phone", 1, kPhoneToken)},
    {"call with i32, s16 and null",
     {"call", "phone", "7", "i32", "5", "i32", "-2147483648", "s16", "hi", "null"},
     kPhoneResult,
     "",
     0,
     LogLine("phone", 7, kPhoneToken + Word(5) + Word(0x80000000) + String16Item("hi") + kNullBinder)},
    {"call with a final i32 without a number",
     {"call", "phone", "3", "i32"},
     kPhoneResult + kUsage,
     "service: no integer supplied for 'i32'\n",
     10,
     LogLine("phone", 3, kPhoneToken)},
    {"call with an i32 that is no number",
     {"call", "phone", "3", "i32", "5", "i32", "five", "i32", "6"},
     kPhoneResult + kUsage,
     "service: no integer supplied for 'i32'\n",
     10,
     LogLine("phone", 3, kPhoneToken + Word(5))},
    {"call with a final s16 without a string",
     {"call", "phone", "3", "s16"},
     kPhoneResult + kUsage,
     "service: no string supplied for 's16'\n",
     10,
     LogLine("phone", 3, kPhoneToken)},
    {"call with an unknown argument",
     {"call", "phone", "3", "i32", "1", "f32", "1.5"},
     kPhoneResult + kUsage,
     "service: unknown option f32\n",
     10,
     LogLine("phone", 3, kPhoneToken + Word(1))},
    {"call with a full intent",
     {"call", "phone", "9", "intent", "action=android.intent.action.VIEW", "data=content://x",
      "type=text/plain", "launchFlags=268435456", "component=com.example/.Main", "categories=a", "extra=1"},
     kPhoneResult,
     "",
     0,
     LogLine("phone", 9,
             kPhoneToken + String16Item("android.intent.action.VIEW") + String16Item("content://x") +
                 String16Item("text/plain") + Word(0x10000000) + String16Item("com.example/.Main") + Word(0) +
                 kNone)},
    {"call with an empty intent",
     {"call", "phone", "9", "intent"},
     kPhoneResult,
     "",
     0,
     LogLine("phone", 9, kPhoneToken + kNone + kNone + kNone + Word(0) + kNone + Word(0) + kNone)},
    {"intent takes s16 and its string as intent words",
     {"call", "phone", "9", "intent", "action=VIEW", "s16", "hello"},
     kPhoneResult,
     "",
     0,
     LogLine("phone", 9,
             kPhoneToken + String16Item("VIEW") + kNone + kNone + Word(0) + kNone + Word(0) + kNone)},
    {"a key without a value has the empty value",
     {"call", "phone", "9", "intent", "type="},
     kPhoneResult,
     "",
     0,
     LogLine("phone", 9, kPhoneToken + kNone + kNone + String16Item("") + Word(0) + kNone + Word(0) + kNone)},
    {"a word without a key ends the intent and is read next",
     {"call", "phone", "9", "intent", "action=A", "=", "i32", "1"},
     kPhoneResult + kUsage,
     "service: unknown option =\n",
     10,
     LogLine("phone", 9,
             kPhoneToken + String16Item("A") + kNone + kNone + Word(0) + kNone + Word(0) + kNone)},
    {"intent launchFlags that is no number",
     {"call", "phone", "9", "i32", "4", "intent", "launchFlags=lots"},
     kPhoneResult + kUsage,
     "service: no integer supplied for 'launchFlags'\n",
     10,
     LogLine("phone", 9, kPhoneToken + Word(4))},
};

class ServiceToolTest : public ::testing::Test {
protected:
    fixtures::ScratchDir m_dir;
};

TEST_F(ServiceToolTest, CommandsPrintAndSendAsExpected) {
    for (const ToolCase& c : kCases) {
        SCOPED_TRACE(c.title);
        // A fresh manager per case, so that its log holds this case's transactions only.
        fixtures::ScratchDir dir;
        ManagerProcess manager(dir, kServices);
        ASSERT_TRUE(manager.ready());
        const ProgramResult result = RunProgram(SERVICE_TOOL_PATH, c.args);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.exitStatus, c.exitStatus);
        EXPECT_EQ(manager.log(), c.log);
    }
}

TEST_F(ServiceToolTest, ListWithoutServicesPrintsOnlyTheCount) {
    ManagerProcess manager(m_dir, "# nothing hosted\n");
    ASSERT_TRUE(manager.ready());
    const ProgramResult result = RunProgram(SERVICE_TOOL_PATH, {"list"});
    EXPECT_EQ(result.out, "Found 0 services:\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitStatus, 0);
}

TEST_F(ServiceToolTest, WithoutServiceManagerExitsWith20) {
    UseSocketIn(m_dir);
    for (const std::vector<std::string>& args : {std::vector<std::string>{"list"}, {"-h"}, {}}) {
        const ProgramResult result = RunProgram(SERVICE_TOOL_PATH, args);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "service: Unable to get default service manager!\n");
        EXPECT_EQ(result.exitStatus, 20);
    }
}

TEST_F(ServiceToolTest, ManagerSurvivesAnOversizedFrame) {
    ManagerProcess manager(m_dir, "phone descriptor=com.example.IPhone\n");
    ASSERT_TRUE(manager.ready());
    const int socketFd = android::ConnectToLocalSocket(android::ServiceManagerSocketPath());
    ASSERT_GE(socketFd, 0);
    const unsigned char hugeLength[4] = {0xFF, 0xFF, 0xFF, 0x7F};
    ASSERT_EQ(send(socketFd, hugeLength, sizeof hugeLength, MSG_NOSIGNAL), 4);
    char answer;
    EXPECT_EQ(recv(socketFd, &answer, 1, 0), 0);  // closed unanswered
    close(socketFd);

    const ProgramResult result = RunProgram(SERVICE_TOOL_PATH, {"check", "phone"});
    EXPECT_EQ(result.out, "Service phone: found\n");
    EXPECT_EQ(result.exitStatus, 0);
}

}  // namespace
}  // namespace service_tests
