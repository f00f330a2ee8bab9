/*
 * Defines the one focus manager object that the program shares.
 */
#include "ui/focus_manager.h"

CFocusManager g_obFocusManager;
