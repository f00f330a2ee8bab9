#pragma once
// One round trip to the service manager.
#include "platform/binder/errors.h"
#include "platform/binder/parcel.h"

namespace android {

// Sends request over a fresh connection and reads the answer into answer, whose status word is
// read off and returned; DEAD_OBJECT when the manager cannot be reached or its answer is cut off.
// On success, answer's read position is just past the status word.
status_t CallServiceManager(const Parcel& request, Parcel* answer);

}  // namespace android
