#pragma once
#include "platform/binder/ibinder.h"
#include "platform/binder/string16.h"

// The binder's interface descriptor; empty for a null binder or one that fails the request.
android::String16 InterfaceDescriptorOf(const android::sp<android::IBinder>& binder);
