#pragma once

// Windows hands a child one command line, which the child splits itself. These build
// that line from an argument list so that the child gets the list back unchanged, and
// split a line the way programs do.

#include <string>
#include <vector>

namespace hy::platform::win {

// The command line for `args` (program first). Every argument comes back unchanged
// from CommandLineToArgvW and from the C runtime's own splitting.
//
// cmd.exe does not split its line by those rules: "cmd.exe /c SCRIPT ARGS..." is
// turned into "cmd.exe /d /e:on /v:off /s /c "<each of SCRIPT ARGS... in quotes>"",
// in which cmd's special characters (& | < > ( ) ^ and blanks) lose their meaning
// and % is written so that it is not taken for a variable. /d keeps the AutoRun
// commands of the registry out; /e:on and /v:off fix the parsing rules the escapes
// rely on.
//
// Throws StartError when the list cannot be handed over: a quote in the program's
// name, or a quote, line break or NUL in what cmd.exe is asked to run.
std::wstring build_command_line(const std::vector<std::string>& args);

// The arguments CommandLineToArgvW finds in `line`; none for an empty line.
std::vector<std::string> split_command_line(const std::wstring& line);

} // namespace hy::platform::win
