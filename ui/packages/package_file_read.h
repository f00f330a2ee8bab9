#pragma once
// Reading the parts of a UI resource package through a CGFile: a UI file or an object at the
// file's position, from the block cache when the file is a cached one (CGMMFile), else through
// the stream; and positioning a package at one of its UI files through a group seeker.
#include "foundation/gfile.h"
#include "ui/packages/ui_group_seeker.h"

class CUIFile;
class CUIObject;

// How a package on disk is opened: read-only, binary.
constexpr unsigned int kPackageOpenFlags = GFILE_READ | GFILE_BINARY;

// The UI file at the file's current position; 0 when it does not read.
int ReadUIFileAt(CGFile* file, CUIFile& uiFile);
// The object at the file's current position; 0 when it does not read.
int ReadUIObjectAt(CGFile* file, CUIObject& object);

// Rewinds the package and indexes its UI files (the seeker does not own the file); false when
// there is no file or it does not index.
bool AttachPackage(CUIGroupSeeker& seeker, CGFile* file);
// Seeks the package to the UI file with the id and copies its index record; false when the
// package has no such UI file.
bool SeekPackageUIFile(CUIGroupSeeker& seeker, unsigned short id, UIFILESEEKINFO* record);
