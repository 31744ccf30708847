#include "fake_installers.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace fake {

namespace {

bool ends_with(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool starts_with(const std::string& s, const std::string& start) { return s.rfind(start, 0) == 0; }

void write(const fs::path& path, const std::string& bytes)
{
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Whether "1.16.5" comes before "1.17": by the numbers of its name.
bool before_1_17(const std::string& game)
{
    int major = 0, minor = 0;
    std::sscanf(game.c_str(), "%d.%d", &major, &minor);
    return major == 1 && minor < 17;
}

std::string mode_of(const std::string& jar)
{
    std::ifstream in(jar, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), {}};
    if (content.find("mode=fail") != std::string::npos)
        return "fail";
    if (content.find("mode=nothing") != std::string::npos)
        return "nothing";
    if (content.find("mode=hang") != std::string::npos)
        return "hang";
    return "good";
}

void say(std::ostream& log, const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    log << line << '\n';
}

// Forge and NeoForge: the jar's name gives the loader and the version.
int install_forge_like(const std::string& jar)
{
    const std::string name = fs::path(jar).filename().string();
    const bool neo = starts_with(name, "neoforge-");
    const std::string prefix = neo ? "neoforge-" : "forge-";
    const std::string version = name.substr(prefix.size(), name.size() - prefix.size() - 14); // "-installer.jar"
    std::ofstream log(name + ".log");
    say(log, "JVM info: Eclipse Adoptium - 21.0.5 - 21.0.5+11-LTS");
    say(log, "Target Directory: " + fs::current_path().string());
    say(log, "Extracting main jar:");
    say(log, "Considering minecraft server jar");
    const std::string mode = mode_of(jar);
    if (mode == "fail") {
        say(log, "Downloading library from https://libraries.minecraft.net/com/mojang/logging/1.1.1/logging-1.1.1.jar");
        say(log, "Failed to validate certificates");
        say(log, "There was an error during installation");
        return 1;
    }
    if (mode == "hang") {
        std::this_thread::sleep_for(std::chrono::seconds(60));
        return 0;
    }
    say(log, "Downloading libraries");
    if (mode == "nothing") {
        // The game's own jar, which an old Forge leaves beside its universal jar.
        const std::string game = version.substr(0, version.find('-'));
        if (!neo && before_1_17(game))
            write("minecraft_server." + game + ".jar", "fake game server jar\n");
        say(log, "The server installed successfully");
        return 0;
    }
    if (neo) {
        std::string game = "1." + version.substr(0, version.find('.'));
        const std::string minor = version.substr(version.find('.') + 1, version.rfind('.') - version.find('.') - 1);
        if (minor != "0")
            game += "." + minor;
        const std::string dir = "libraries/net/neoforged/neoforge/" + version;
        for (const auto& [path, bytes] :
             loader_installer_files(dir, "--fml.neoForgeVersion " + version +
                                             "\n--fml.fmlVersion 4.0.24\n"
                                             "--fml.mcVersion " +
                                             game + "\n--fml.neoFormVersion 20240808.144430\n"))
            write(path, bytes);
        write(dir + "/neoforge-" + version + "-server.jar", "fake NeoForge server jar\n");
    } else {
        const std::string game = version.substr(0, version.find('-'));
        const std::string forge = version.substr(version.find('-') + 1);
        if (before_1_17(game)) {
            write("forge-" + version + ".jar", "fake Forge universal jar\n");
            write("minecraft_server." + game + ".jar", "fake game server jar\n");
            write("libraries/net/minecraftforge/forge/" + version + "/forge-" + version + ".jar", "fake\n");
        } else {
            const std::string dir = "libraries/net/minecraftforge/forge/" + version;
            for (const auto& [path, bytes] :
                 loader_installer_files(dir, "--fml.forgeVersion " + forge + "\n--fml.mcVersion " + game +
                                                 "\n--fml.forgeGroup net.minecraftforge\n"
                                                 "--fml.mcpVersion 20230612.114412\n"))
                write(path, bytes);
            write(dir + "/forge-" + version + "-server.jar", "fake Forge server jar\n");
        }
    }
    say(log, "Injecting profile");
    say(log, "The server installed successfully");
    say(log, "You can delete this installer file now if you wish");
    return 0;
}

// Quilt: `install server <game> <loader> [--download-server] [--install-dir=<folder>]`;
// without an install folder it installs into server/ below the working folder.
int install_quilt(const std::string& jar, const std::vector<std::string>& rest)
{
    std::vector<std::string> positional;
    bool download_server = false;
    fs::path dir = "server";
    for (const std::string& a : rest) {
        if (a == "--download-server")
            download_server = true;
        else if (starts_with(a, "--install-dir="))
            dir = a.substr(14);
        else if (!starts_with(a, "--"))
            positional.push_back(a);
    }
    std::ostringstream ignored;
    if (positional.size() < 2) {
        say(ignored, "Usage: install server <minecraft-version> [loader-version] [--download-server] "
                     "[--install-dir=<dir>]");
        return 1;
    }
    const std::string game = positional[0];
    const std::string loader = positional.size() > 1 ? positional[1] : "0.27.1";
    say(ignored, "Installing server for Minecraft " + game + " with Quilt Loader " + loader);
    const std::string mode = mode_of(jar);
    if (mode == "fail") {
        // The game's jar first, as --download-server fetches it before the loader.
        if (download_server)
            write(dir / "server.jar", "fake game server jar\n");
        say(ignored, "Exception in thread \"main\" java.net.UnknownHostException: meta.quiltmc.org");
        return 1;
    }
    if (mode == "nothing") {
        say(ignored, "Server installed");
        return 0;
    }
    write(dir / "quilt-server-launch.jar", "fake Quilt server launcher\n");
    write(dir / "libraries/org/quiltmc/quilt-loader" / loader / ("quilt-loader-" + loader + ".jar"), "fake\n");
    if (download_server) {
        say(ignored, "Downloading server jar for " + game);
        write(dir / "server.jar", "fake game server jar\n");
    }
    say(ignored, "Server installed");
    return 0;
}

} // namespace

std::optional<int> run_as_installer(const std::vector<std::string>& args)
{
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "-jar")
            continue;
        const std::string& jar = args[i + 1];
        const std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(i) + 2, args.end());
        if (!fs::is_regular_file(jar))
            return std::nullopt;
        if (ends_with(jar, "-installer.jar") && !rest.empty() && rest[0] == "--installServer")
            return install_forge_like(jar);
        if (starts_with(fs::path(jar).filename().string(), "quilt-installer") && rest.size() >= 2 &&
            rest[0] == "install" && rest[1] == "server")
            return install_quilt(jar, {rest.begin() + 2, rest.end()});
        return std::nullopt;
    }
    return std::nullopt;
}

std::string forge_user_jvm_args()
{
    return "# Xmx and Xms set the maximum and minimum RAM usage, respectively.\n"
           "# They can take any number, followed by an M or a G.\n"
           "# M means Megabyte, G means Gigabyte.\n"
           "# For example, to set the maximum to 3GB: -Xmx3G\n"
           "# To set the minimum to 2.5GB: -Xms2500M\n"
           "\n"
           "# A good default for a modded server is 4GB.\n"
           "# Uncomment the next line to set it.\n"
           "# -Xmx4G\n";
}

std::string loader_args_file(const std::string& loader_args)
{
    return "-p libraries/cpw/mods/bootstraplauncher/1.1.2/bootstraplauncher-1.1.2.jar:"
           "libraries/cpw/mods/securejarhandler/2.1.10/securejarhandler-2.1.10.jar\n"
           "--add-modules ALL-MODULE-PATH\n"
           "--add-opens java.base/java.util.jar=cpw.mods.securejarhandler\n"
           "-Djava.net.preferIPv6Addresses=system\n"
           "cpw.mods.bootstraplauncher.BootstrapLauncher\n"
           "--launchTarget forgeserver\n" +
           loader_args;
}

std::map<std::string, std::string> loader_installer_files(const std::string& args_dir, const std::string& loader_args)
{
    std::string windows_args = loader_args_file(loader_args);
    for (char& c : windows_args) {
        if (c == ':')
            c = ';';
    }
    return {{"run.sh", "#!/usr/bin/env sh\n"
                       "# Forge requires a configured set of both JVM and program arguments.\n"
                       "# Add custom JVM arguments to the user_jvm_args.txt\n"
                       "# Add custom program arguments {such as nogui} to this file in the next line before the "
                       "\"$@\" or\n"
                       "#  pass them to this script directly\n"
                       "java @user_jvm_args.txt @" +
                           args_dir + "/unix_args.txt \"$@\"\n"},
            {"run.bat", "REM Forge requires a configured set of both JVM and program arguments.\r\n"
                        "REM Add custom JVM arguments to the user_jvm_args.txt\r\n"
                        "java @user_jvm_args.txt @" +
                            args_dir + "/win_args.txt %*\r\npause\r\n"},
            {"user_jvm_args.txt", forge_user_jvm_args()},
            {args_dir + "/unix_args.txt", loader_args_file(loader_args)},
            {args_dir + "/win_args.txt", windows_args}};
}

} // namespace fake
