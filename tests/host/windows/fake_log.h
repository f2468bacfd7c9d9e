// The record the test doubles keep of what the host asks of them: one line per
// event, appended to the file that ZQ_TEST_LOG names.
#pragma once

#include <string>

namespace zq_test {

// Appends one line; does nothing when no record file is named.
void Record(const std::string &line);

// printf-style convenience for Record.
void RecordF(const char *format, ...) __attribute__((format(printf, 1, 2)));

std::string HexPointer(const void *pointer);

} // namespace zq_test
