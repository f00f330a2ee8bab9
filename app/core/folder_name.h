#pragma once
// Names that come with the data (UI set names, voice folders) and are appended to a path: a name
// may not leave its folder, so it holds no separator, no ".." and no control character.
bool IsSafeFolderName(const char* name);
