// Destroying the head of a chain of records frees every record after it, and a chain far longer
// than the stack is deep is taken apart without recursing. The program's allocation functions
// count the blocks alive, so the test sees what the chain leaves behind.
#include "ui/tools/mouse_tool_container.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Blocks handed out by operator new and not deleted yet.
std::size_t g_liveBlocks = 0;

}  // namespace

// Not inlined, so that the compiler does not take the free of a block from operator new for a
// mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    ++g_liveBlocks;
    return block;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    if (block != nullptr) {
        --g_liveBlocks;
        std::free(block);
    }
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    operator delete(block);
}

namespace {

TEST(MouseToolContainer, DestroyingTheHeadDestroysTheWholeChain) {
    constexpr std::size_t kRecords = 1000000;
    const std::size_t before = g_liveBlocks;
    auto* head = new SMouseToolContainer;
    SMouseToolContainer* tail = head;
    for (unsigned int i = 1; i < kRecords; ++i) {
        tail->next = new SMouseToolContainer;
        tail = tail->next;
        tail->word = i;
    }
    const std::size_t built = g_liveBlocks - before;
    delete head;
    const std::size_t left = g_liveBlocks - before;
    EXPECT_EQ(built, kRecords);
    EXPECT_EQ(left, 0u);
}

}  // namespace
