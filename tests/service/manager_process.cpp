#include "tests/service/manager_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/binder/local_socket.h"
#include "tests/service/program_runner.h"

namespace service_tests {

namespace {

bool WaitUntilListening(const std::string& socketPath) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        const int probe = android::ConnectToLocalSocket(socketPath);
        if (probe >= 0) {
            close(probe);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace

std::string UseSocketIn(const fixtures::ScratchDir& dir) {
    const std::string socketPath = dir.File("manager.socket");
    setenv("BINDER_SERVICE_MANAGER_SOCKET", socketPath.c_str(), 1);
    return socketPath;
}

ManagerProcess::ManagerProcess(const fixtures::ScratchDir& dir, const std::string& config)
    : m_logPath(dir.File("transactions.log")) {
    const std::string socketPath = UseSocketIn(dir);
    const std::string configPath = dir.Write("services.conf", config);
    m_pid = StartProgram(SERVICE_MANAGER_PATH, {configPath, m_logPath});
    m_ready = m_pid > 0 && WaitUntilListening(socketPath);
}

ManagerProcess::~ManagerProcess() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

}  // namespace service_tests
