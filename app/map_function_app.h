#pragma once
// CMapFunctionApp: its operations come with the screens and processes that use them.
class CMapFunctionApp {
public:
    virtual ~CMapFunctionApp() = default;
};
