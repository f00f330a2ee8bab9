// Arbitrary bytes as a request parcel at the service manager, which reads it and answers from the
// services of the seed configuration; the request and the answer are printed as the tools print
// parcels, and the request is read once more item by item in every form the readers know.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/binder/parcel.h"
#include "platform/binder/servicemanager/request_handler.h"
#include "platform/binder/servicemanager/service_config.h"
#include "platform/binder/servicemanager/transaction_log.h"
#include "platform/binder/text_output.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/service/service_manager_seeds.h"

namespace {

constexpr int kMaxItemsRead = 64;

class DiscardingOutput : public android::TextOutput {
public:
    void print(const char*, size_t length) override { printed += length; }
    size_t printed = 0;
};

const std::vector<servicemanager::HostedService>& Services() {
    static const std::vector<servicemanager::HostedService> services = [] {
        std::vector<servicemanager::HostedService> loaded;
        std::string error;
        servicemanager::LoadServiceConfig(fuzz::Folder().Write("services.conf", fuzz::kServiceConfigText),
                                          &loaded, &error);
        return loaded;
    }();
    return services;
}

fuzz::SeedList RequestSeeds() {
    fuzz::SeedList seeds;
    for (const android::Parcel& request : fuzz::ManagerRequests()) {
        seeds.emplace_back(reinterpret_cast<const char*>(request.data()), request.dataSize());
    }
    return seeds;
}

// Reads item after item, the form chosen by the words read so far, until every reader fails.
void ReadItems(android::Parcel& parcel) {
    int32_t word = 0;
    for (int i = 0; i < kMaxItemsRead; ++i) {
        android::String16 text;
        std::vector<uint8_t> bytes;
        const bool read =
            (word & 1 ? parcel.readString16(&text) : parcel.readByteVector(&bytes)) == android::NO_ERROR;
        if (!read && parcel.readInt32(&word) != android::NO_ERROR) {
            return;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(RequestSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static servicemanager::TransactionLog log("/dev/null");
    android::Parcel request;
    request.setData(data, size);
    servicemanager::RequestHandler handler(Services(), log);
    const android::Parcel answer = handler.handle(request);
    DiscardingOutput out;
    request.print(out);
    answer.print(out);
    request.setData(data, size);
    ReadItems(request);
    return 0;
}
