#include "platform/binder/servicemanager/service_config.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace servicemanager {

namespace {

int HexDigit(char c) {
    static const char kDigits[] = "0123456789abcdef";
    const char* found =
        c != '\0' ? std::strchr(kDigits, std::tolower(static_cast<unsigned char>(c))) : nullptr;
    return found != nullptr ? static_cast<int>(found - kDigits) : -1;
}

bool ParseHex(const std::string& text, std::vector<uint8_t>* bytes) {
    if (text.size() % 2 != 0) {
        return false;
    }
    bytes->clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        bytes->push_back(static_cast<uint8_t>(high << 4 | low));
    }
    return true;
}

bool ParseStatus(const std::string& text, android::status_t* status) {
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || value < INT32_MIN || value > INT32_MAX) {
        return false;
    }
    *status = static_cast<android::status_t>(value);
    return true;
}

bool ParseField(const std::string& field, HostedService* service) {
    const size_t equals = field.find('=');
    if (equals == std::string::npos) {
        return false;
    }
    const std::string key = field.substr(0, equals);
    const std::string value = field.substr(equals + 1);
    if (key == "descriptor") {
        service->descriptor = android::String16(value.c_str());
        return true;
    }
    if (key == "reply") {
        return ParseHex(value, &service->reply);
    }
    return key == "status" && ParseStatus(value, &service->status);
}

bool ParseLine(const std::string& line, HostedService* service) {
    std::istringstream fields(line);
    fields >> service->name;
    service->name16 = android::String16(service->name.c_str());
    std::string field;
    while (fields >> field) {
        if (!ParseField(field, service)) {
            return false;
        }
    }
    return true;
}

bool IsSkipped(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

}  // namespace

bool LoadServiceConfig(const std::string& path, std::vector<HostedService>* services, std::string* error) {
    std::ifstream file(path);
    if (!file) {
        *error = "cannot read " + path;
        return false;
    }
    services->clear();
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (IsSkipped(line)) {
            continue;
        }
        HostedService service;
        if (!ParseLine(line, &service)) {
            *error = path + ":" + std::to_string(number) + ": malformed service line";
            return false;
        }
        services->push_back(std::move(service));
    }
    return true;
}

}  // namespace servicemanager
