#pragma once
// Names that come with the data or the user's configuration and are appended to a path (UI set
// names, voice folders, the map file prefix): a name may not leave its folder, so it holds no
// separator, no ".." and no control character.
bool IsSafeFolderName(const char* name);
// The same for a UTF-16 name: a map file prefix is a plain file-name prefix.
bool IsPlainFileNamePrefix(const unsigned short* prefix);

// name (UTF-8) as UTF-16 into out (capacity units with the terminator); false (out empty) when
// it is not valid UTF-8 or does not fit whole.
bool WidenFolderName(const char* name, unsigned short* out, unsigned capacity);
