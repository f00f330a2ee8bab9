#pragma once
// The tool's commands. Each takes the words after the command word, argv[index] on, and returns
// the exit status.
#include "platform/binder/iservice_manager.h"

int RunList(android::IServiceManager& manager);
int RunCheck(android::IServiceManager& manager, int argc, char** argv, int index);
int RunCall(android::IServiceManager& manager, int argc, char** argv, int index);
