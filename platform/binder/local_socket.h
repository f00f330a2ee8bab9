#pragma once
// Local (AF_UNIX) stream sockets between the binder stand-in and its service manager.
#include <sys/un.h>

#include <string>

namespace android {

// Where the service manager listens: the environment variable BINDER_SERVICE_MANAGER_SOCKET when
// it is set and not empty; otherwise "servicemanager.socket" in $XDG_RUNTIME_DIR when that is set;
// otherwise "/tmp/servicemanager-<uid>.socket".
std::string ServiceManagerSocketPath();

// Fills address for path; false when path is empty or too long for a socket address.
bool FillLocalAddress(const std::string& path, sockaddr_un* address);

// A stream socket connected to path, with send and receive time-outs so that a stuck peer cannot
// hold the caller for ever; -1 when nothing listens there.
int ConnectToLocalSocket(const std::string& path);

}  // namespace android
