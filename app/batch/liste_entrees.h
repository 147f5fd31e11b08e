#pragma once

#include <istream>
#include <string>
#include <vector>

// The paths of a --inputs list: one a line, a line's ending CR dropped
// (lists made on Windows), blank lines skipped; nothing else is taken out,
// so that any name a file system allows can be listed.
std::vector<std::string> LitListeEntrees(std::istream& in);
