#pragma once
#include "platform/binder/parcel.h"

// Writes the call arguments argv[index] .. argv[argc - 1] into data in order: "i32 INT",
// "s16 STR", "null" (a null binder) and "intent" with its key=value words. At the first bad
// argument it prints a message to aerr, stops and returns false; what came before stays written.
bool WriteCallArguments(int argc, char** argv, int index, android::Parcel* data);
