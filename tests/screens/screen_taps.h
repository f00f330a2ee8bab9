#pragma once
// A screen's UI objects as a person at the screen meets them: where an object lies on the screen,
// what a text object says, and a tap at an object's centre given through the real Java host's
// touch entry (WendaxJNI.setMouseMessage). For every test that drives screens through the Java
// host (link libnavcore.so and tests/host/jvm/jvm_host.cpp).
#include <string>

#include "foundation/geometry_types.h"
#include "tests/host/jvm/jvm_host.h"

class CNUIList;
class CUIBase;
class CUIView;

namespace screentest {

// The open screen of the scene id, or null when it is not open or not a screen.
CUIView* OpenScreen(int sceneID);
// The object of the screen by id (in any of its groups), or null.
CUIBase* ScreenObject(int sceneID, unsigned short objectID);
// The object's rectangle in screen pixels; false when the screen or the object is missing.
bool ObjectScreenRect(int sceneID, unsigned short objectID, tagRECT* rect);
// A zero-terminated UTF-16 text as UTF-8 (null gives the empty text).
std::string Utf8Text(const unsigned short* text);
// The text a text object (or a button's caption) shows, as UTF-8; empty when there is none.
std::string ObjectText(int sceneID, unsigned short objectID);
// A finger down and up at the centre of the object; false when the object is not on the screen.
bool TapObject(jvmtest::JvmHost& host, int sceneID, unsigned short objectID);

// The same for an object of any view (a screen's child view: a drawer's menu, page buttons).
bool ViewObjectScreenRect(CUIView& view, unsigned short objectID, tagRECT* rect);
bool TapViewObject(jvmtest::JvmHost& host, CUIView& view, unsigned short objectID);
// A finger down and up at the centre of the list's row (of its part when part is 1 to 6, which
// must be in view); false when the row is not in the list's window.
bool TapListRow(jvmtest::JvmHost& host, CNUIList& list, int row, int part = 0);
// A finger down and up at a point of the screen.
void TapPoint(jvmtest::JvmHost& host, int x, int y);
// A finger down at one point and up at another, with one move between.
void Swipe(jvmtest::JvmHost& host, tagPOINT from, tagPOINT to);

}  // namespace screentest
