// Arbitrary bytes as the call arguments of the `service` tool: split at zero bytes into the words
// of its command line, then written into a call parcel as the tool does; every word is also read
// as the tool reads integers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/binder/parcel.h"
#include "tests/fuzz/fuzz_seeds.h"
#include "tools/service/call_arguments.h"
#include "tools/service/integer_argument.h"

namespace {

std::string Words(const std::vector<std::string>& words) {
    std::string bytes;
    for (const std::string& word : words) {
        bytes += word;
        bytes += '\0';
    }
    return bytes;
}

fuzz::SeedList ArgumentSeeds() {
    return {Words({"i32", "42", "s16", "hello", "null"}), Words({"i32", "-2147483648", "i32", " 7"}),
            Words({"intent", "action=android.intent.action.VIEW", "data=http://x", "type=text/plain",
                   "launchFlags=268435456", "component=a/.B", "categories=c", "i32", "1"}),
            Words({"s16", ""}), Words({"intent", "=end", "i32", "2147483648"})};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(ArgumentSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The words keep their terminators in one buffer, as the program's own arguments do.
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    std::vector<char*> argv;
    for (size_t at = 0; at < size; at += std::char_traits<char>::length(&text[at]) + 1) {
        argv.push_back(&text[at]);
        int32_t value = 0;
        ParseInt32(argv.back(), &value);
    }
    argv.push_back(nullptr);
    android::Parcel parcel;
    WriteCallArguments(static_cast<int>(argv.size()) - 1, argv.data(), 0, &parcel);
    return 0;
}
