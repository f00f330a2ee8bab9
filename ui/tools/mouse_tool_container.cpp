#include "ui/tools/mouse_tool_container.h"

// The chain is taken apart one record at a time, so a long chain cannot exhaust the stack.
SMouseToolContainer::~SMouseToolContainer() {
    word = 0;
    SMouseToolContainer* rest = next;
    next = nullptr;
    while (rest != nullptr) {
        SMouseToolContainer* following = rest->next;
        rest->next = nullptr;
        delete rest;
        rest = following;
    }
}
