// The layout-switch observers: told oldest first, free to destroy themselves while being told.
#include "ui/scenes/layout_switch_note.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_told;

class Observer final : public CLayoutSwitchServiceNote {
public:
    Observer(std::string name, bool leaveWhenTold) : m_name(std::move(name)), m_leave(leaveWhenTold) {}
    void ServiceNote() override {
        g_told.push_back(m_name);
        if (m_leave) {
            delete this;
        }
    }

private:
    std::string m_name;
    bool m_leave;
};

TEST(LayoutSwitchNote, ObserversAreToldOldestFirstAndMayLeaveWhileTold) {
    g_told.clear();
    auto first = std::make_unique<Observer>("first", false);
    new Observer("leaves", true);
    auto last = std::make_unique<Observer>("last", false);
    CLayoutSwitchServiceNote::NotifyChanges();
    EXPECT_EQ(g_told, (std::vector<std::string>{"first", "leaves", "last"}));
    g_told.clear();
    CLayoutSwitchServiceNote::NotifyChanges();
    EXPECT_EQ(g_told, (std::vector<std::string>{"first", "last"}));
    last.reset();
    first.reset();
    EXPECT_EQ(CLayoutSwitchServiceNote::Observers().GetHead(), nullptr);
}

TEST(LayoutSwitchNote, SystemLayoutTypeIsKept) {
    CLayoutSwitchServiceNote::SetSystemLayoutType(CLayoutSwitchServiceNote::LAYOUT_PORTRAIT);
    EXPECT_EQ(CLayoutSwitchServiceNote::GetSystemLayoutType(), 2u);
    CLayoutSwitchServiceNote::SetSystemLayoutType(CLayoutSwitchServiceNote::LAYOUT_LANDSCAPE);
    EXPECT_EQ(CLayoutSwitchServiceNote::GetSystemLayoutType(), 1u);
}

}  // namespace
