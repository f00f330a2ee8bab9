#pragma once
// The services the service manager hosts, read from its configuration file.
//
// One service per line: its name, then blank-separated key=value fields:
//   descriptor=TEXT  the interface descriptor, UTF-8 (without it the descriptor is empty)
//   reply=HEX        the reply parcel to every other transaction, as pairs of hex digits
//   status=N         the status every transaction of the service returns (default 0)
// Blank lines and lines starting with '#' are skipped. Services are listed in file order.
#include <string>
#include <vector>

#include "platform/binder/errors.h"
#include "platform/binder/string16.h"

namespace servicemanager {

struct HostedService {
    std::string name;
    android::String16 name16;
    android::String16 descriptor;
    std::vector<uint8_t> reply;
    android::status_t status = android::NO_ERROR;
};

// Reads the file at path; false with a message naming the line when it cannot be read or a line
// is malformed.
bool LoadServiceConfig(const std::string& path, std::vector<HostedService>* services, std::string* error);

}  // namespace servicemanager
