#pragma once
// A virtual X display for the window tests: an Xvfb server on a display number it picks itself
// (one not in use), started once per test process and stopped when the process ends.
#include <string>

namespace platformtest {

// The display's name (":N"), with DISPLAY set to it; empty when Xvfb cannot be started, with
// the reason in why.
const std::string& XvfbDisplay(std::string* why);

}  // namespace platformtest
