// Reads arbitrary bytes as the service manager's configuration file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/binder/servicemanager/service_config.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/service/service_manager_seeds.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked([] { return fuzz::SeedList{fuzz::kServiceConfigText}; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    // Fresh for each input, so services loaded from one file cannot mix with those of the next.
    std::vector<servicemanager::HostedService> services;
    std::string error;
    // The outcome and the error text are ignored because a refused file is as acceptable as a
    // loaded one; only a crash or a sanitizer report counts.
    servicemanager::LoadServiceConfig(fuzz::InputFilePath(), &services, &error);
    return 0;
}
