#pragma once
// The UI set a running application shows, chosen the way the settings choose it: the
// configuration lists the four UI sets of a screen folder (kUISets) and selects the one of the
// name; the language strings of the set are opened afresh. The screens take the set's packages
// when they are made again: the caller switches the layout (jniUpdateLayout) and lets a frame run.
// For every test that drives the application through the Java host.
#include <string>

namespace screentest {

// The UI sets of a screen folder in the order the configuration lists them: the index is
// 2 × (Chinese) + (night), so that the configuration's reset index 2 is Chinese by day ("000",
// the set the application opens when the configuration lists none).
constexpr const char* kUISets[] = {"en-day", "en-night", "000", "zh-night"};

// Selects the set of the name; an empty text, or what went wrong (no such set, no language file).
std::string SelectUISet(const std::string& name);

}  // namespace screentest
