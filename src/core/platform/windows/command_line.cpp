#include "core/platform/windows/command_line.h"

#include "core/platform/child_process.h"
#include "core/platform/windows/win_util.h"

#include <shellapi.h>

#include <algorithm>

namespace hy::platform::win {

namespace {

// The C runtime's rules: inside quotes, 2n backslashes before a quote stand for n
// backslashes and end the quotes, 2n + 1 stand for n backslashes and a literal quote;
// other backslashes are literal.
void append_argument(std::wstring& out, const std::wstring& arg)
{
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        out += arg;
        return;
    }
    out += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        out += c;
        backslashes = 0;
    }
    out.append(backslashes * 2, L'\\');
    out += L'"';
}

// The program's name is split off by simpler rules: up to the next blank, or inside
// quotes up to the next quote, with no escapes at all.
void append_program(std::wstring& out, const std::string& program)
{
    if (program.find('"') != std::string::npos)
        throw StartError("Cannot start " + program + ": the program's name holds a quote");
    out += L'"';
    out += to_wide(program);
    out += L'"';
}

// One argument of what cmd.exe runs, always in quotes. Inside quotes cmd takes every
// character literally but %, which it expands even there: "%%cd:~,%" reads back as a
// single % because the empty substring of %cd% stands between the two. Backslashes
// before the closing quote are doubled for programs the script hands them on to.
void append_cmd_argument(std::wstring& out, const std::string& arg, const std::string& program)
{
    if (arg.find_first_of(std::string("\"\r\n\0", 4)) != std::string::npos)
        throw StartError("Cannot start " + program +
                         ": an argument for the command interpreter holds a quote or a line break");
    out += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : to_wide(arg)) {
        backslashes = c == L'\\' ? backslashes + 1 : 0;
        if (c == L'%')
            out += L"%%cd:~,%";
        else
            out += c;
    }
    out.append(backslashes, L'\\');
    out += L'"';
}

bool is_cmd_run(const std::vector<std::string>& args)
{
    if (args.size() < 3)
        return false;
    std::wstring program = to_wide(args[0]);
    if (const auto sep = program.find_last_of(L"\\/:"); sep != std::wstring::npos)
        program.erase(0, sep + 1);
    program = to_lower(program);
    return (program == L"cmd.exe" || program == L"cmd") && to_lower(to_wide(args[1])) == L"/c";
}

} // namespace

std::wstring build_command_line(const std::vector<std::string>& args)
{
    std::wstring line;
    if (args.empty())
        return line;
    append_program(line, args[0]);
    if (is_cmd_run(args)) {
        line += L" /d /e:on /v:off /s /c \"";
        for (std::size_t i = 2; i < args.size(); ++i) {
            if (i > 2)
                line += L' ';
            append_cmd_argument(line, args[i], args[0]);
        }
        line += L'"';
        return line;
    }
    for (std::size_t i = 1; i < args.size(); ++i) {
        line += L' ';
        append_argument(line, to_wide(args[i]));
    }
    return line;
}

std::vector<std::string> split_command_line(const std::wstring& line)
{
    std::vector<std::string> args;
    // CommandLineToArgvW answers an empty line with the calling program's own name.
    if (line.find_first_not_of(L" \t") == std::wstring::npos)
        return args;
    int argc = 0;
    wchar_t** argv = ::CommandLineToArgvW(line.c_str(), &argc);
    if (!argv)
        return args;
    args.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i)
        args.push_back(to_utf8(std::wstring(argv[i])));
    ::LocalFree(argv);
    return args;
}

} // namespace hy::platform::win
