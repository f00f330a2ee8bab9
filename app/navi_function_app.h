#pragma once
// CNaviFunctionApp: its operations come with the screens and processes that use them.
class CNaviFunctionApp {
public:
    virtual ~CNaviFunctionApp() = default;
};
