#pragma once
// Writing a map folder so that no half-written folder is ever left as a map: the files go into a
// fresh sibling folder first, which takes the folder's place only once every file is written. A
// failure at any point removes the sibling and leaves what was at the folder's place as it was.
#include <functional>
#include <string>

namespace fixtures {

// Calls write with a new empty folder beside folder, then puts that folder in folder's place,
// replacing a previous map folder there. A previous folder that holds anything but map files
// (regular files named "...SSC.*") is never replaced. Throws std::runtime_error "cannot write
// FOLDER: why" when the folder cannot be written or replaced; whatever write throws is passed on.
// Either way the sibling folder is removed.
void CommitMapFolder(const std::string& folder, const std::function<void(const std::string& staging)>& write);

}  // namespace fixtures
