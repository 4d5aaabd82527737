#pragma once
// The command `wordlatch-convert IN OUT [--force]`.
#include <ostream>
#include <string>
#include <vector>

namespace xwd::convert {

// Runs the command with its arguments (without the program name). Report
// lines go to out, the failure message to err. Returns the exit code: 0 on
// success, 1 when the file cannot be converted or written, 2 for a usage
// error. The output file is written whole or not at all, and an existing one
// is replaced only with --force.
int RunConvertCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace xwd::convert
