#pragma once

#include <QString>

// The memory setting in a pack's user_jvm_args.txt, the file of Java options that the
// Forge and NeoForge installers write beside run.sh and run.bat (their scripts hand it
// to Java as @user_jvm_args.txt). Its own comments tell the host to put -Xmx there.
namespace hy::user_jvm_args {

// user_jvm_args.txt in the server folder.
QString args_path(const QString& server_dir);

// The rewrite with "\n" line breaks in and out: every option line that sets -Xmx or
// -Xms goes (comments, the "# -Xmx4G" example among them, and every other line stay
// as they are), and "-Xms<initial>G" and "-Xmx<ram_gb>G" end the file, the initial
// heap as a start gives it (server_folder::initial_heap_gb).
QString apply_memory(const QString& text, int ram_gb);

// Rewrites the folder's user_jvm_args.txt with the memory setting, keeping its line
// breaks; nothing when there is none. Throws hy::Error when it cannot be read or written.
void patch_memory(const QString& server_dir, int ram_gb);

} // namespace hy::user_jvm_args
