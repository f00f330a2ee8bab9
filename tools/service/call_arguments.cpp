#include "tools/service/call_arguments.h"

#include <cstring>

#include "platform/binder/text_output.h"
#include "tools/service/integer_argument.h"
#include "tools/service/intent_record.h"

namespace {

bool Fail(const char* message, const char* word = "") {
    android::aerr << message << word << android::endl;
    return false;
}

}  // namespace

bool WriteCallArguments(int argc, char** argv, int index, android::Parcel* data) {
    while (index < argc) {
        const char* word = argv[index++];
        if (std::strcmp(word, "i32") == 0) {
            int32_t value = 0;
            if (index >= argc || !ParseInt32(argv[index++], &value)) {
                return Fail("service: no integer supplied for 'i32'");
            }
            data->writeInt32(value);
        } else if (std::strcmp(word, "s16") == 0) {
            if (index >= argc) {
                return Fail("service: no string supplied for 's16'");
            }
            data->writeString16(android::String16(argv[index++]));
        } else if (std::strcmp(word, "null") == 0) {
            data->writeStrongBinder(nullptr);
        } else if (std::strcmp(word, "intent") == 0) {
            if (!WriteIntentRecord(argc, argv, &index, data)) {
                return false;
            }
        } else {
            return Fail("service: unknown option ", word);
        }
    }
    return true;
}
