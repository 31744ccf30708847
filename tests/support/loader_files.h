#pragma once

// The start files the Forge (from 1.17) and NeoForge installers write into a server
// folder, as those installers write them: run.sh, run.bat, user_jvm_args.txt and the
// argument files under libraries/. The texts are the fake installers' own
// (fakes/fake_server/fake_installers.h), so that both write the same files.

#include <QByteArray>
#include <QMap>
#include <QString>

namespace hy::test {

// user_jvm_args.txt as the Forge 1.20.1 installer writes it: comments only.
QByteArray forge_user_jvm_args();

// libraries/…/unix_args.txt: the module path, the options the game needs, the
// loader's main class, then loader_args (its program arguments, one per line).
QByteArray loader_args_file(const QByteArray& loader_args);

// The files of an installed loader whose argument files lie in args_dir
// (e.g. "libraries/net/minecraftforge/forge/1.20.1-47.3.0"), by path in the folder.
QMap<QString, QByteArray> loader_installer_files(const QByteArray& args_dir, const QByteArray& loader_args);

} // namespace hy::test
