#pragma once
// An older chain record of the pointer tools: a word and the next record. Destroying a record
// clears its word and destroys the rest of the chain with it. The tool list does not use it.
struct SMouseToolContainer {
    SMouseToolContainer() = default;
    SMouseToolContainer(const SMouseToolContainer&) = delete;
    SMouseToolContainer& operator=(const SMouseToolContainer&) = delete;
    ~SMouseToolContainer();

    unsigned int word = 0;
    SMouseToolContainer* next = nullptr;  // owned: destroyed with this record
};
