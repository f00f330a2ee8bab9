#pragma once
// A servicemanager process for one test, hosting the services of a configuration text, at a
// socket in a scratch folder that BINDER_SERVICE_MANAGER_SOCKET points the tool to.
#include <string>

#include "tests/fixtures/scratch_dir.h"

namespace service_tests {

class ManagerProcess {
public:
    ManagerProcess(const fixtures::ScratchDir& dir, const std::string& config);
    // Stops the manager with SIGTERM and waits for it.
    ~ManagerProcess();
    ManagerProcess(const ManagerProcess&) = delete;
    ManagerProcess& operator=(const ManagerProcess&) = delete;

    // Whether the manager answers at its socket.
    bool ready() const { return m_ready; }
    // The transactions the manager has logged so far.
    std::string log() const { return fixtures::ScratchDir::Read(m_logPath); }

private:
    std::string m_logPath;
    int m_pid = -1;
    bool m_ready = false;
};

// Points the tool at a socket in dir where nothing listens (yet); returns its path.
std::string UseSocketIn(const fixtures::ScratchDir& dir);

}  // namespace service_tests
