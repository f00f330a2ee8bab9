#pragma once
// Runs a program as a child process and collects what it prints.
#include <string>
#include <vector>

namespace service_tests {

struct ProgramResult {
    int exitStatus = -1;  // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Runs path with the arguments args (argv[0] is path) in the test's environment, to its end.
ProgramResult RunProgram(const std::string& path, const std::vector<std::string>& args);

// Starts path with args in the background; returns its process id, or -1.
int StartProgram(const std::string& path, const std::vector<std::string>& args);

}  // namespace service_tests
