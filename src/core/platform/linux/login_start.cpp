#include "core/platform/login_start.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace hy::platform {

namespace {

namespace fs = std::filesystem;

fs::path entry_path()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    fs::path base;
    if (config && *config && fs::path(config).is_absolute()) {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home)
            throw LoginStartError("Cannot find the home folder");
        base = fs::path(home) / ".config";
    }
    return base / "autostart" / "hearthyard.desktop";
}

// The Exec key's quoting: the program in double quotes, with the characters that the
// key's rules reserve inside them escaped, and "%" doubled.
std::string exec_quoted(const std::string& program)
{
    std::string out = "\"";
    for (const char c : program) {
        // Two layers: the quoting rule wants a backslash before these, and the
        // file's string escapes double every backslash again.
        if (c == '\\') {
            out += "\\\\\\\\";
            continue;
        }
        if (c == '"' || c == '`' || c == '$')
            out += "\\\\";
        if (c == '%')
            out += '%';
        out += c;
    }
    return out + "\"";
}

} // namespace

bool login_start_enabled()
{
    std::error_code ec;
    return fs::is_regular_file(entry_path(), ec);
}

void set_login_start(bool on, const std::string& program)
{
    const fs::path path = entry_path();
    std::error_code ec;
    if (!on) {
        fs::remove(path, ec);
        if (ec)
            throw LoginStartError("Cannot remove " + path.string() + ": " + ec.message());
        return;
    }
    if (program.find('\n') != std::string::npos || program.find('\r') != std::string::npos)
        throw LoginStartError("The program's path cannot be written into an autostart entry");
    fs::create_directories(path.parent_path(), ec);
    if (ec)
        throw LoginStartError("Cannot create " + path.parent_path().string() + ": " + ec.message());
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Hearthyard\n"
               "Comment=Minecraft servers on this computer\n"
               "Exec="
            << exec_quoted(program)
            << "\n"
               "Terminal=false\n"
               "X-GNOME-Autostart-enabled=true\n";
        out.flush();
        if (!out)
            throw LoginStartError("Cannot write " + temp.string() + ": " + std::strerror(errno));
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw LoginStartError("Cannot write " + path.string());
    }
}

std::string login_start_location() { return entry_path().string(); }

} // namespace hy::platform
