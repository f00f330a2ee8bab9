// service: lists, checks and calls the services registered with the binder service manager.
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/binder/iservice_manager.h"
#include "platform/binder/text_output.h"
#include "tools/service/exit_status.h"
#include "tools/service/service_commands.h"
#include "tools/service/usage.h"

namespace {

struct Options {
    bool showUsage = false;
    int status = kExitSuccess;
};

// Reads the options -h and -? up to the first word that is not an option, as the platform's
// getopt does; any other option is reported by its character code.
Options ParseOptions(int argc, char** argv) {
    Options options;
    opterr = 0;  // unknown options are reported below, in the tool's own words
    for (;;) {
        optopt = 0;
        const int option = getopt(argc, argv, "+h?");
        if (option == -1) {
            break;
        }
        options.showUsage = true;
        const int character = option == '?' && optopt != 0 ? static_cast<unsigned char>(optopt) : option;
        if (character != 'h' && character != '?') {
            android::aerr << "service: Unknown option -" << character << android::endl;
            options.status = kExitUsageError;
        }
    }
    return options;
}

int RunCommand(android::IServiceManager& manager, int argc, char** argv) {
    const char* command = argv[optind];
    if (std::strcmp(command, "check") == 0) {
        return RunCheck(manager, argc, argv, optind + 1);
    }
    if (std::strcmp(command, "list") == 0) {
        return RunList(manager);
    }
    if (std::strcmp(command, "call") == 0) {
        return RunCall(manager, argc, argv, optind + 1);
    }
    android::aerr << "service: Unknown command " << command << android::endl;
    PrintUsage(android::aout);
    return kExitUsageError;
}

}  // namespace

int main(int argc, char** argv) {
    const android::sp<android::IServiceManager> manager = android::defaultServiceManager();
    std::fflush(stdout);
    if (manager == nullptr) {
        android::aerr << "service: Unable to get default service manager!" << android::endl;
        return kExitNoServiceManager;
    }
    const Options options = ParseOptions(argc, argv);
    if (optind >= argc || options.showUsage) {
        PrintUsage(android::aout);
        return options.status;
    }
    return RunCommand(*manager, argc, argv);
}
