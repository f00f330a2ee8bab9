#pragma once
// Start and end of the font tables and text caches; called by MGraphInit and MGraphExit.
void MGraphFontInit();
void MGraphFontExit();
