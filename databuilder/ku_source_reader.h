#pragma once
// The text form of a "KU" key/value file, as the project keeps the files it ships (e.g. the map's
// parameter file, data/config/map-params.ini): lines "[section]" and "key=value" in the manner
// of an INI file, read into the entries the KU writer stores.
//
// Blank lines and lines whose first non-blank character is # or ; are ignored; blanks around a
// section name, a key and a value are dropped; a line may end in CR LF. Every key=value line
// belongs to the section above it. The texts are 8-bit and hold no zero byte. The reader of the
// stored file compares names without regard to ASCII letter case and keeps at most 63
// characters of each, at most 64 sections and values shorter than 1024 bytes; a text that would
// be cut or confused there is refused here: a name of 1 to 63 characters, a section given again
// under another spelling, a key given twice in a section, a value of 1024 bytes or more, a 65th
// section.
#include <string>
#include <vector>

#include "databuilder/ku_file_writer.h"

namespace databuilder {

// The entries of the text in the order written, a section given again continuing the first.
// Throws std::runtime_error "WHERE:LINE: what" (WHERE names the text, e.g. its path) for the
// first line that does not fit.
std::vector<KuEntry> ReadKuSource(const std::string& text, const std::string& where);

}  // namespace databuilder
