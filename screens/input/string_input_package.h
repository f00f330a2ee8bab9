#pragma once
// The UI package the keyboards and the keyword find group load their UI files from (package 8,
// StringInput, of the UI set in use).
class CUIGroupData;
class CUIView;

// Loads the UI file of the StringInput package into the view (after dropping every group when
// clear is set); null when the package or the file is missing.
CUIGroupData* LoadStringInputGroup(CUIView& view, unsigned short groupID, int clear);
