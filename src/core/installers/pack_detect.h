#pragma once

#include "core/server/pack_start.h"

#include <QString>

#include <optional>

// What a server pack is, read from the files the loaders' installers and the pack
// generators leave: the loader and its version, the game version, and so the Java the
// pack needs. Reads only names of files and folders (and a variables.txt); never runs
// anything of the pack.
namespace hy::installers::pack_detect {

struct Found {
    QString loader;         // "Forge", "NeoForge", "Fabric", "Quilt"; empty: none found
    QString loader_version; // empty when unknown
    QString game_version;   // "1.20.1", "26.1"; empty when unknown
};

// In this order: NeoForge's and Forge's libraries (libraries/net/neoforged/…,
// libraries/net/minecraftforge/forge/<game>-<version>/), a Forge jar at the top,
// Fabric's (its site's launcher jar name, libraries/net/fabricmc/…) and Quilt's
// libraries, a ServerPackCreator variables.txt (MODLOADER, MODLOADER_VERSION,
// MINECRAFT_VERSION); the game version also from minecraft_server.<game>.jar or
// libraries/net/minecraft/server/<game>/.
Found detect(const QString& server_dir);

// The game version a NeoForge version is for: 21.1.77 -> 1.21.1, 20.4.237 -> 1.20.4,
// 21.0.3 -> 1.21; the year-based versions from 26 on -> 26.1 and the like. Empty for
// anything else.
QString game_of_neoforge(const QString& neoforge_version);

// The Java feature version a game version needs: 8 up to 1.16.5, 16 for 1.17, 17 for
// 1.18 to 1.20.4, 21 from 1.20.5, 25 from 26.1. None when the version is not one.
std::optional<int> java_for_game(const QString& game_version);

// One line for the installation log: "Forge 47.3.0 for 1.20.1, started by run.sh",
// "Minecraft 1.12.2, started from forge-1.12.2-14.23.5.2860.jar", "a server pack,
// started by start.sh (written from run.bat)". `written_from` names the batch file a
// script was written from, if one was.
QString summary(const Found& found, const pack_start::Plan& plan, const QString& written_from = {});

} // namespace hy::installers::pack_detect
