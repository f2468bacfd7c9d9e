#pragma once

#include <string>
#include <vector>

// The arguments after the program name, in order, each as UTF-8.
std::vector<std::string> collectArguments(int argc, char **argv);

// The text itself when it is valid UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF); the empty text otherwise or when absent.
std::string toUtf8(const char *text);
