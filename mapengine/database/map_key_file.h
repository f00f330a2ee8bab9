#pragma once
// The map keys as a deployment setting: a text file of three lines of 32 hexadecimal digits each,
// the map key, the second key and the initial chain block, in that order. Lines that are empty or
// start with '#' are skipped. The file is the deployment's secret: it is read, never written back
// or shown, and the keys reach the decryptor only when the whole file is well formed.

// Reads the file and hands its keys to CRijndael::SetKeys: 1 when it did, 0 when the file cannot
// be read or is not three well-formed lines (the keys set before are then kept).
int LoadMapKeyFile(const char* path);

// The same from the text of such a file (size bytes, not terminated).
int LoadMapKeyText(const char* text, unsigned long size);
