#pragma once
#include "platform/binder/text_output.h"

// Prints the tool's usage text.
void PrintUsage(android::TextOutput& out);
