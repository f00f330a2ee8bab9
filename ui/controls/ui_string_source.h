#pragma once
// The language strings that a text's or a button caption's parameter string names ("\L<id>"),
// looked up when the control is made from its package object. The UI framework does not know
// where strings come from: the application core installs its string lookup at start-up.

// Copies at most `units` units of string id and a terminator into buffer (units + 1 in all); 0
// when the string is missing. The application core's LoadString(id, buffer, n) is one.
using UIStringSource = int (*)(long id, unsigned short* buffer, unsigned short units);

// Installs the lookup (null: none, every string missing); returns the one before.
UIStringSource UISetStringSource(UIStringSource source);
UIStringSource UIGetStringSource();

// The string id into buffer (units with the terminator); false, and buffer empty, without a
// lookup or without the string.
bool UILoadString(long id, unsigned short* buffer, unsigned short units);
