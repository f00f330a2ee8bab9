#pragma once
// CFocusManager: remote-control focus navigation over the focus subset of the open screen.
// Subsets are attached by the screens that define focus graphs; until one is attached there is
// nothing to focus and every request is dropped.
class CFocusManager {
public:
    // Focuses the first record of the current subset; nothing without one.
    void FocusDefault() {}
};

extern CFocusManager g_obFocusManager;
