// The process command line as the application receives it.
#pragma once

#include <string>
#include <vector>

// The arguments of the process command line after the program name, in
// order, as UTF-8 texts. Empty when the command line cannot be split.
std::vector<std::string> collectArguments();

// The UTF-8 form of a UTF-16 text. An absent text, and a text that is not
// valid UTF-16 (an unpaired surrogate), give the empty text.
std::string toUtf8(const wchar_t *text);
