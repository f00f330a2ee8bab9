#pragma once
#include "platform/binder/parcel.h"

// Reads the key=value words of an intent from argv[*index] on and writes the intent record into
// data: action, data and type (each a UTF-16 string, or -1 when not given), launchFlags (0 when
// not given), component (string or -1), 0 (no categories) and -1.
// Words are taken while they hold text; each is split at '=' into key and value, and a word with
// no key ends the list without being taken. A key given without a value has the empty value.
// categories and unknown keys are taken and ignored. *index is left after the last word taken.
// A launchFlags value that is not a 32-bit integer prints a message to aerr, writes nothing and
// returns false.
bool WriteIntentRecord(int argc, char** argv, int* index, android::Parcel* data);
