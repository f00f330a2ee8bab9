#pragma once
// CDataFunctionApp: the data set behind the screens: the configuration, the map and the stored
// data loaded at start-up.
class CDataFunctionApp {
public:
    virtual ~CDataFunctionApp() = default;
    // The configuration and the navigation settings; 0 when the data set cannot be set up.
    int InitDataCenter();
    // Closes the map engine's map; nothing without core data.
    void CloseMap();
    // The navigation-object package, the language strings and the favourite places.
    void LoadMapLangRltFile();
    // Saves the configuration to the user file when asked, then tells every configuration
    // observer; nothing without core data.
    void ConfigUpdate(int save);
};
