#pragma once
#include "platform/binder/string16.h"
#include "platform/binder/string8.h"

// A service name or descriptor as 8-bit text: a unit below 128 is that byte; a unit of 128 or more
// repeats the byte before it, or is '?' when it comes first.
android::String8 NameAsText(const android::String16& name);
