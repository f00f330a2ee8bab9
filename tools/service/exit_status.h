#pragma once
// The tool's exit statuses.

constexpr int kExitSuccess = 0;
// A usage or argument error, or a service that does not exist.
constexpr int kExitUsageError = 10;
// The service manager cannot be reached.
constexpr int kExitNoServiceManager = 20;
