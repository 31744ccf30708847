#pragma once

#include "core/installers/progress.h"
#include "core/platform/platform_profile.h"

#include <QString>

// The last steps every installer of a server started as "java -jar server.jar" shares:
// the files that make its folder ready to start unattended and to be stopped over RCON.
namespace hy::installers::ready_folder {

struct Settings {
    int ram_gb = 8;
    bool allow_non_premium = true;
    QString motd; // the server list's description ("Vanilla 1.21.4", "Paper 1.21.4")
};

// Writes, in this order: eula.txt, rcon_password.txt (a new password each time),
// server.properties (the last two owner-only), and the profile's start and stop
// scripts, the start script running `java_exe`. Reports ("config", 0.74, "Configurando
// eula y server.properties"), ("scripts", 0.82, "Creando scripts") and ("done", 1.0,
// "Instalación completada"). Runs on the installer's thread.
void finish(const QString& server_dir, const Settings& settings, const QString& java_exe, const Reporter& report,
            const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// The first part of finish(): eula.txt, rcon_password.txt and server.properties, with
// the ("config", 0.74, …) report; for loaders whose own installer wrote how they start.
void configure(const QString& server_dir, const Settings& settings, const Reporter& report,
               const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// The start script's text (with "\n" breaks) for a Java path and a memory limit.
QString _start_script(const QString& java_exe, int ram_gb, const platform::PlatformProfile& profile);

} // namespace hy::installers::ready_folder
