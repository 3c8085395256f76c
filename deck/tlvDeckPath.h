#pragma once

#include <string>

// Include file names as decks write them: "\" is read as "/", a name with ":" or a leading "/"
// stands alone, any other is taken from the given folder; a name that misses an existing file
// by letter case alone is given the file's own spelling.
std::string ResolveDeckPath(const std::string& folder, const std::string& name);

// The folder of a path: the text before its last "\" or, without one, its last "/"; empty
// when it has neither.
std::string DeckFolderOf(const std::string& path);
