#pragma once

// The names and forms that differ between the operating systems the application
// supports: file names, scripts and their interpreter, line breaks, downloads. The code
// uses the host's profile unless it is handed another one, so that tests on one system
// can check the files written for the other byte for byte.

#include <string>
#include <vector>

namespace hy::platform {

struct PlatformProfile {
    std::string os;                         // "windows" or "linux"
    std::string eol;                        // line break of text files the application writes
    std::string java_exe;                   // Java executable below a runtime's bin/
    std::string runtime_os;                 // operating system in the runtime download address
    std::string runtime_arch;               // architecture in the runtime download address
    std::string runtime_archive_ext;        // "zip" or "tar.gz"
    std::vector<std::string> pack_scripts;  // a pack's start scripts, in the order they are tried
    std::vector<std::string> script_runner; // the interpreter (and its options) that runs them
    std::string start_script;               // the vanilla installer's start script
    std::string stop_script;                // the vanilla installer's stop script
    std::string playit_asset;               // release asset of the Playit agent
    std::string playit_file;                // the agent's file name below tools/
    // The vanilla installer's scripts, lines separated by "\n" (written with `eol`).
    // In the start script {java} stands for the runtime's Java path (quoted for the
    // script's language by the writer), {xms} and {xmx} for the heap sizes in GB.
    std::string start_script_text;
    std::string stop_script_text;

    static PlatformProfile windows()
    {
        return {"windows",
                "\r\n",
                "java.exe",
                "windows",
                "x64",
                "zip",
                // The pack generators' names, the loaders' installers' run.bat, then
                // ServerStarter's and the big packs' own.
                {"start.bat", "start_server.bat", "run.bat", "startserver.bat", "ServerStart.bat"},
                {"cmd.exe", "/c"},
                "start_server.bat",
                "stop_server.bat",
                "playit-windows-x86_64.exe",
                "playit.exe",
                "@echo off\n"
                "cd /d %~dp0\n"
                "set JAVA_EXE={java}\n"
                "\n"
                "if not exist \"%JAVA_EXE%\" (\n"
                "echo [ERROR] No encuentro java.exe: %JAVA_EXE%\n"
                "pause\n"
                "exit /b 1\n"
                ")\n"
                "\n"
                "\"%JAVA_EXE%\" -Xms{xms}G -Xmx{xmx}G -jar server.jar nogui\n",
                "@echo off\n"
                "cd /d %~dp0\n"
                "echo Usa el monitor para parar limpiamente (RCON). Si no, cierra la ventana del server.\n"
                "pause\n"};
    }

    static PlatformProfile linux()
    {
#if defined(__aarch64__)
        const char* arch = "aarch64";
#else
        const char* arch = "x64";
#endif
        return {"linux",
                "\n",
                "java",
                "linux",
                arch,
                "tar.gz",
                {"start.sh", "start_server.sh", "run.sh", "startserver.sh", "ServerStart.sh"},
                {"/bin/bash"},
                "start_server.sh",
                "stop_server.sh",
                "playit-linux-amd64",
                "playit",
                "#!/bin/sh\n"
                "cd \"$(dirname \"$0\")\"\n"
                "JAVA_EXE=\"{java}\"\n"
                "\n"
                "if [ ! -x \"$JAVA_EXE\" ]; then\n"
                "echo \"[ERROR] No encuentro java: $JAVA_EXE\"\n"
                "exit 1\n"
                "fi\n"
                "\n"
                "exec \"$JAVA_EXE\" -Xms{xms}G -Xmx{xmx}G -jar server.jar nogui\n",
                "#!/bin/sh\n"
                "cd \"$(dirname \"$0\")\"\n"
                "echo \"Usa el monitor para parar limpiamente (RCON). Si no, cierra la ventana del server.\"\n"};
    }

    static const PlatformProfile& host()
    {
#ifdef _WIN32
        static const PlatformProfile p = windows();
#else
        static const PlatformProfile p = linux();
#endif
        return p;
    }

    bool is_windows() const { return os == "windows"; }
};

} // namespace hy::platform
