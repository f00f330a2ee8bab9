#include "platform/binder/parcel.h"
#include "platform/binder/text_output.h"
#include "tools/service/call_arguments.h"
#include "tools/service/exit_status.h"
#include "tools/service/integer_argument.h"
#include "tools/service/interface_descriptor.h"
#include "tools/service/service_commands.h"
#include "tools/service/usage.h"

namespace {

int UsageError(const char* message) {
    android::aerr << message << android::endl;
    PrintUsage(android::aout);
    return kExitUsageError;
}

}  // namespace

int RunCall(android::IServiceManager& manager, int argc, char** argv, int index) {
    using android::endl;
    if (index >= argc) {
        return UsageError("service: No service specified for call");
    }
    int32_t code = 0;
    if (index + 1 >= argc || !ParseInt32(argv[index + 1], &code)) {
        return UsageError("service: No code specified for call");
    }
    const char* name = argv[index];
    const android::sp<android::IBinder> service = manager.checkService(android::String16(name));
    const android::String16 descriptor = InterfaceDescriptorOf(service);
    if (service == nullptr || descriptor.empty()) {
        android::aerr << "service: Service " << name << " does not exist" << endl;
        return kExitUsageError;
    }

    android::Parcel data;
    android::Parcel reply;
    data.writeInterfaceToken(descriptor);
    const bool argumentsWritten = WriteCallArguments(argc, argv, index + 2, &data);
    // Sent also after a bad argument, with what was written before it.
    service->transact(static_cast<uint32_t>(code), data, &reply, 0);
    android::aout << "Result: ";
    reply.print(android::aout, 0);
    android::aout << endl;
    if (!argumentsWritten) {
        PrintUsage(android::aout);
        return kExitUsageError;
    }
    return kExitSuccess;
}
