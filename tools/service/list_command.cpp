#include "platform/binder/text_output.h"
#include "tools/service/exit_status.h"
#include "tools/service/interface_descriptor.h"
#include "tools/service/name_text.h"
#include "tools/service/service_commands.h"

int RunList(android::IServiceManager& manager) {
    using android::aout;
    using android::endl;
    const std::vector<android::String16> names = manager.listServices();
    aout << "Found " << names.size() << " services:" << endl;
    for (size_t i = 0; i < names.size(); ++i) {
        const android::String16 descriptor = InterfaceDescriptorOf(manager.checkService(names[i]));
        aout << i << "\t" << NameAsText(names[i]) << ": [" << NameAsText(descriptor) << "]" << endl;
    }
    return kExitSuccess;
}
