#include "platform/binder/text_output.h"
#include "tools/service/exit_status.h"
#include "tools/service/service_commands.h"
#include "tools/service/usage.h"

int RunCheck(android::IServiceManager& manager, int argc, char** argv, int index) {
    using android::endl;
    if (index >= argc) {
        android::aerr << "service: No service specified for check" << endl;
        PrintUsage(android::aout);
        return kExitUsageError;
    }
    const char* name = argv[index];
    const bool found = manager.checkService(android::String16(name)) != nullptr;
    android::aout << "Service " << name << (found ? ": found" : ": not found") << endl;
    return kExitSuccess;
}
