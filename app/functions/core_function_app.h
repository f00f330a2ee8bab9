#pragma once
// CCoreFunctionApp: the switch of the process core between foreground and background.
class CCoreFunctionApp {
public:
    virtual ~CCoreFunctionApp() = default;
    // The process core runs again: its foreground flag is set and its clock resumes.
    void ChangeForeground();
    // The process core stops running: its foreground flag is cleared and its clock pauses.
    void ChangeBackground();
};
