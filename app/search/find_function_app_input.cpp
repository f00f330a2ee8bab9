// The host's text input box, opened and closed for the find keyboards through the application
// object, which hands the typed text to the waiting receiver.
#include "app/search/find_function_app.h"
#include "app/core/ix_wendax.h"

void CFindFunctionApp::SwitchInputText(void* receiver) {
    g_obApp.ShowInput(receiver);
}

void CFindFunctionApp::SwitchEditText(const unsigned short* title, void* receiver) {
    g_obApp.EditInput(title, receiver);
}

void CFindFunctionApp::SwitchOffInput() {
    g_obApp.DiscardInput(nullptr);
}
