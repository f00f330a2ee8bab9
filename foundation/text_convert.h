#pragma once
// UTF-8 <-> UTF-16 conversion for text.
//
// Ext_Multibyte and Ext_Text(const char*) convert into static buffers (two per direction, used in
// turn, under one process-wide mutex): a result stays valid until the second call of the same
// conversion after it, so callers copy it or use it at once. A result holds at most 126 bytes or
// units and only whole characters: conversion stops before the first character that is invalid,
// incomplete or does not fit. They may be called from any thread.
//
// Paths must not go through Ext_Multibyte: a cut path names another file. MNarrowPath narrows a
// path into the caller's buffer and fails when it does not fit.

// UTF-16 to UTF-8 in one of two 128-byte static buffers; null for null.
char* Ext_Multibyte(const unsigned short* w);
// UTF-8 to UTF-16 in one of two 128-unit static buffers; null for null.
unsigned short* Ext_Text(const char* s);
// One byte as a one-byte UTF-8 character: its unit for 0x00-0x7F, else 0. No buffer, no lock.
unsigned short Ext_Text(char c);

// Capacity that fits every path the C library accepts (PATH_MAX on Linux).
constexpr unsigned int kNarrowPathCapacity = 4096;

// UTF-16 path to UTF-8 into out (cap bytes, terminator included). Returns false and leaves out
// empty when path is null, holds an invalid character or does not fit whole.
bool MNarrowPath(const unsigned short* path, char* out, unsigned int cap);
