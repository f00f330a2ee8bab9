#pragma once
// CFindFunctionApp: its operations come with the screens and processes that use them.
class CFindFunctionApp {
public:
    virtual ~CFindFunctionApp() = default;
};
