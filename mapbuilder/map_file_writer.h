#pragma once
// Writing the files of the map builder through the file layer (foundation/file_faults.h), so that
// a test can fill the disk at a chosen byte or stop the process at a chosen step. A file that
// cannot be written throws MapFileError with the system's reason; a half-written file may be
// left, for the folder commit to throw away.
#include <stdexcept>
#include <string>

namespace fixtures {

// "cannot write PATH: REASON".
class MapFileError : public std::runtime_error {
public:
    MapFileError(const std::string& path, const std::string& reason);
    const std::string& Path() const { return m_path; }
    const std::string& Reason() const { return m_reason; }

private:
    std::string m_path;
    std::string m_reason;
};

// Writes bytes as the file path, made or emptied first.
void WriteMapFile(const std::string& path, const std::string& bytes);
// Writes bytes as the new file path, readable by its owner only; fails when path exists (so a
// file or a link left there by someone else is never written through).
void WriteNewPrivateFile(const std::string& path, const std::string& bytes);

}  // namespace fixtures
