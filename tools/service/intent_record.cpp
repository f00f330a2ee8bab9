#include "tools/service/intent_record.h"

#include <cstring>
#include <optional>
#include <string>

#include "platform/binder/text_output.h"
#include "tools/service/integer_argument.h"

namespace {

struct IntentFields {
    std::optional<std::string> action;
    std::optional<std::string> data;
    std::optional<std::string> type;
    std::optional<std::string> component;
    int32_t launchFlags = 0;
};

void WriteOptionalString(const std::optional<std::string>& value, android::Parcel* parcel) {
    if (value) {
        parcel->writeString16(android::String16(value->c_str()));
    } else {
        parcel->writeInt32(-1);
    }
}

void WriteFields(const IntentFields& fields, android::Parcel* parcel) {
    WriteOptionalString(fields.action, parcel);
    WriteOptionalString(fields.data, parcel);
    WriteOptionalString(fields.type, parcel);
    parcel->writeInt32(fields.launchFlags);
    WriteOptionalString(fields.component, parcel);
    parcel->writeInt32(0);  // no categories
    parcel->writeInt32(-1);
}

// Stores one key's value; false for a launchFlags value that is not an integer.
bool StoreField(const char* key, const char* value, IntentFields* fields) {
    const std::string text = value != nullptr ? value : "";
    if (std::strcmp(key, "action") == 0) {
        fields->action = text;
    } else if (std::strcmp(key, "data") == 0) {
        fields->data = text;
    } else if (std::strcmp(key, "type") == 0) {
        fields->type = text;
    } else if (std::strcmp(key, "component") == 0) {
        fields->component = text;
    } else if (std::strcmp(key, "launchFlags") == 0 && !ParseInt32(value, &fields->launchFlags)) {
        android::aerr << "service: no integer supplied for 'launchFlags'" << android::endl;
        return false;
    }
    return true;
}

}  // namespace

bool WriteIntentRecord(int argc, char** argv, int* index, android::Parcel* data) {
    IntentFields fields;
    for (; *index < argc && argv[*index][0] != '\0'; ++*index) {
        std::string word = argv[*index];  // split a copy: argv stays as the user gave it
        char* context = nullptr;
        const char* key = strtok_r(&word[0], "=", &context);
        if (key == nullptr) {
            break;
        }
        const char* value = strtok_r(nullptr, "=", &context);
        if (!StoreField(key, value, &fields)) {
            return false;
        }
    }
    WriteFields(fields, data);
    return true;
}
