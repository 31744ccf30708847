#pragma once

// The loaders' installers as Java runs them, for the fakes that stand in for Java (the
// fake game server and the Java stub): `java -jar <…>-installer.jar --installServer`
// (Forge, NeoForge) and `java -jar quilt-installer-<v>.jar install server <game>
// <loader> [--download-server] [--install-dir=<folder>]` (Quilt) write into the
// folder what those installers write, print a few lines as they do, and leave the
// Forge installer's log beside the jar. The file name tells the loader and version
// ("forge-1.20.1-47.3.0-installer.jar", "neoforge-21.1.77-installer.jar"); the jar's
// content can ask for a failure: "mode=fail" prints and exits 1 (Quilt's server.jar
// may be there by then), "mode=nothing" prints and exits 0 without the loader's start
// files (an old Forge's game jar may be there), "mode=hang" prints and waits a minute.
// Plain C++.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fake {

// The installer's exit code when `args` (Java's arguments, program excluded) run an
// installer; none otherwise.
std::optional<int> run_as_installer(const std::vector<std::string>& args);

// user_jvm_args.txt as the Forge 1.20.1 installer writes it: comments only.
std::string forge_user_jvm_args();

// libraries/…/unix_args.txt: the module path, the options the game needs, the loader's
// main class, then loader_args (its program arguments, one per line).
std::string loader_args_file(const std::string& loader_args);

// The start files of an installed loader whose argument files lie in args_dir (e.g.
// "libraries/net/minecraftforge/forge/1.20.1-47.3.0"), by path in the folder.
std::map<std::string, std::string> loader_installer_files(const std::string& args_dir, const std::string& loader_args);

} // namespace fake
