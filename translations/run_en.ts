<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>console_command</name>
    <message>
        <source>The server is not running. Start it to send commands.</source>
        <translation>The server is not running. Start it to send commands.</translation>
    </message>
    <message>
        <source>RCON is not enabled in server.properties (enable-rcon=true), so commands cannot be sent.</source>
        <translation>RCON is not enabled in server.properties (enable-rcon=true), so commands cannot be sent.</translation>
    </message>
    <message>
        <source>No RCON password: rcon_password.txt in the server folder is missing or empty.</source>
        <translation>No RCON password: rcon_password.txt in the server folder is missing or empty.</translation>
    </message>
    <message>
        <source>RCON is not reachable on port %1. The server may still be starting, or rcon.port in server.properties is another port.</source>
        <translation>RCON is not reachable on port %1. The server may still be starting, or rcon.port in server.properties is another port.</translation>
    </message>
    <message>
        <source>Wrong RCON password: rcon_password.txt does not match rcon.password in server.properties.</source>
        <translation>Wrong RCON password: rcon_password.txt does not match rcon.password in server.properties.</translation>
    </message>
    <message>
        <source>No answer from the server within the time-out.</source>
        <translation>No answer from the server within the time-out.</translation>
    </message>
    <message>
        <source>The command could not be sent.</source>
        <translation>The command could not be sent.</translation>
    </message>
</context>
<context>
    <name>crash_explain</name>
    <message>
        <source>This server needs Java %1.</source>
        <translation>This server needs Java %1.</translation>
    </message>
    <message>
        <source>Give the server a Java %1 runtime: a pack names it as JAVA in variables.txt; a new vanilla server gets the right one.</source>
        <translation>Give the server a Java %1 runtime: a pack names it as JAVA in variables.txt; a new vanilla server gets the right one.</translation>
    </message>
    <message>
        <source>This server needs a newer Java than the one it was started with.</source>
        <translation>This server needs a newer Java than the one it was started with.</translation>
    </message>
    <message>
        <source>Give the server a newer Java runtime.</source>
        <translation>Give the server a newer Java runtime.</translation>
    </message>
    <message>
        <source>The server&apos;s port is already in use by another program.</source>
        <translation>The server&apos;s port is already in use by another program.</translation>
    </message>
    <message>
        <source>Solution: stop the other server or change the port.</source>
        <translation>Solution: stop the other server or change the port.</translation>
    </message>
    <message>
        <source>Listening processes:</source>
        <translation>Listening processes:</translation>
    </message>
    <message>
        <source>The Minecraft EULA has not been accepted for this server.</source>
        <translation>The Minecraft EULA has not been accepted for this server.</translation>
    </message>
    <message>
        <source>Read the EULA, then set eula=true in eula.txt in the server folder.</source>
        <translation>Read the EULA, then set eula=true in eula.txt in the server folder.</translation>
    </message>
    <message>
        <source>Java could not get the memory this server is set to use.</source>
        <translation>Java could not get the memory this server is set to use.</translation>
    </message>
    <message>
        <source>Lower the memory setting on the configuration tab, or close other programs.</source>
        <translation>Lower the memory setting on the configuration tab, or close other programs.</translation>
    </message>
    <message>
        <source>The server ran out of memory.</source>
        <translation>The server ran out of memory.</translation>
    </message>
    <message>
        <source>Give it more memory with the memory setting on the configuration tab.</source>
        <translation>Give it more memory with the memory setting on the configuration tab.</translation>
    </message>
    <message>
        <source>A mod made only for the game&apos;s client is installed on this server.</source>
        <translation>A mod made only for the game&apos;s client is installed on this server.</translation>
    </message>
    <message>
        <source>Remove that mod from the server&apos;s mods folder; players keep it in their own game.</source>
        <translation>Remove that mod from the server&apos;s mods folder; players keep it in their own game.</translation>
    </message>
    <message>
        <source>A mod needs another mod, or a newer version of the mod loader.</source>
        <translation>A mod needs another mod, or a newer version of the mod loader.</translation>
    </message>
    <message>
        <source>Add the missing mod or update the loader, as the lines below say.</source>
        <translation>Add the missing mod or update the loader, as the lines below say.</translation>
    </message>
    <message>
        <source>The world&apos;s level.dat cannot be read: the world&apos;s main file is damaged.</source>
        <translation>The world&apos;s level.dat cannot be read: the world&apos;s main file is damaged.</translation>
    </message>
    <message>
        <source>Restore a world backup on the Advanced tab.</source>
        <translation>Restore a world backup on the Advanced tab.</translation>
    </message>
    <message>
        <source>The pack&apos;s start script ended before it started Java.</source>
        <translation>The pack&apos;s start script ended before it started Java.</translation>
    </message>
    <message>
        <source>Its last lines below say why; fix that in the pack&apos;s files and start again.</source>
        <translation>Its last lines below say why; fix that in the pack&apos;s files and start again.</translation>
    </message>
    <message>
        <source>The server stopped without being asked to.</source>
        <translation>The server stopped without being asked to.</translation>
    </message>
    <message>
        <source>Its last error lines are below; the whole output is in the console.</source>
        <translation>Its last error lines are below; the whole output is in the console.</translation>
    </message>
    <message>
        <source>The server stopped answering for %1 s while its process kept running.</source>
        <translation>The server stopped answering for %1 s while its process kept running.</translation>
    </message>
    <message>
        <source>It is stopped and started again when &quot;Restart after a crash&quot; is on; the console shows what it printed last.</source>
        <translation>It is stopped and started again when &quot;Restart after a crash&quot; is on; the console shows what it printed last.</translation>
    </message>
</context>
<context>
    <name>download</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
</context>
<context>
    <name>health_monitor</name>
    <message>
        <source>Crashed %1 times in 10 minutes — not restarting</source>
        <translation>Crashed %1 times in 10 minutes — not restarting</translation>
    </message>
    <message>
        <source>Restarting in %1 s</source>
        <translation>Restarting in %1 s</translation>
    </message>
    <message>
        <source>The server could not be started again.</source>
        <translation>The server could not be started again.</translation>
    </message>
</context>
<context>
    <name>install_job</name>
    <message>
        <source>Installation stopped: the installation window was closed</source>
        <translation>Installation stopped: the installation window was closed</translation>
    </message>
    <message>
        <source>Missing zip_path for modpack</source>
        <translation>Missing zip_path for modpack</translation>
    </message>
</context>
<context>
    <name>java_runtime</name>
    <message>
        <source>No encontré %1 dentro de runtime/java</source>
        <translation>I could not find %1 inside runtime/java</translation>
    </message>
    <message>
        <source>No encontré la suma SHA-256 publicada para %1 (ninguna dirección de la descarga nombra el archivo); lo he borrado</source>
        <translation>I could not find the published SHA-256 checksum for %1 (no address of the download names the file); I have deleted it</translation>
    </message>
    <message>
        <source>No pude obtener la suma SHA-256 publicada para %1 (%2); lo he borrado</source>
        <translation>I could not get the published SHA-256 checksum for %1 (%2); I have deleted it</translation>
    </message>
    <message>
        <source>La suma SHA-256 publicada para %1 en %2 no se puede leer; lo he borrado</source>
        <translation>The SHA-256 checksum published for %1 at %2 cannot be read; I have deleted the file</translation>
    </message>
    <message>
        <source>%1 no coincide con su suma SHA-256 publicada; lo he borrado</source>
        <translation>%1 does not match its published SHA-256 checksum; I have deleted it</translation>
    </message>
    <message>
        <source>Descargando Java (JRE %1)</source>
        <translation>Downloading Java (JRE %1)</translation>
    </message>
    <message>
        <source>Descargando Java</source>
        <translation>Downloading Java</translation>
    </message>
    <message>
        <source>Extrayendo Java</source>
        <translation>Extracting Java</translation>
    </message>
    <message>
        <source>Descargando Java portable (JRE %1)</source>
        <translation>Downloading portable Java (JRE %1)</translation>
    </message>
    <message>
        <source>Java ya existe</source>
        <translation>Java is already there</translation>
    </message>
    <message>
        <source>Descargando Java portable</source>
        <translation>Downloading portable Java</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>server.jar not found. Is it installed?</source>
        <translation>server.jar not found. Is it installed?</translation>
    </message>
    <message>
        <source>No encuentro %1 en el server pack</source>
        <translation>I cannot find %1 in the server pack</translation>
    </message>
</context>
<context>
    <name>launcher_watch</name>
    <message>
        <source>The start script ended with exit code %1.</source>
        <translation>The start script ended with exit code %1.</translation>
    </message>
    <message>
        <source>The start script ended with exit code %1 before the server started.</source>
        <translation>The start script ended with exit code %1 before the server started.</translation>
    </message>
    <message>
        <source>Its last lines are in the console.</source>
        <translation>Its last lines are in the console.</translation>
    </message>
</context>
<context>
    <name>modpack_zip</name>
    <message>
        <source>ZIP no encontrado: %1</source>
        <translation>ZIP not found: %1</translation>
    </message>
    <message>
        <source>Extrayendo server pack</source>
        <translation>Extracting the server pack</translation>
    </message>
    <message>
        <source>Configurando EULA/RCON</source>
        <translation>Setting up EULA/RCON</translation>
    </message>
    <message>
        <source>Aplicando variables.txt (RAM/Java)</source>
        <translation>Applying variables.txt (RAM/Java)</translation>
    </message>
    <message>
        <source>Instalación de modpack completada</source>
        <translation>Modpack installation complete</translation>
    </message>
</context>
<context>
    <name>power_state</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Stopping...</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Starting...</translation>
    </message>
    <message>
        <source>▶  Start</source>
        <translation>▶  Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>rcon</name>
    <message>
        <source>RCON: invalid port %1</source>
        <translation>RCON: invalid port %1</translation>
    </message>
    <message>
        <source>RCON: %1</source>
        <translation>RCON: %1</translation>
    </message>
    <message>
        <source>RCON: the command is too long (%1 bytes, at most %2)</source>
        <translation>RCON: the command is too long (%1 bytes, at most %2)</translation>
    </message>
    <message>
        <source>RCON: %1 sent a malformed packet</source>
        <translation>RCON: %1 sent a malformed packet</translation>
    </message>
    <message>
        <source>RCON: %1 closed the connection</source>
        <translation>RCON: %1 closed the connection</translation>
    </message>
    <message>
        <source>RCON: %1 took too long to answer</source>
        <translation>RCON: %1 took too long to answer</translation>
    </message>
    <message>
        <source>RCON: the server closed the connection during log-in</source>
        <translation>RCON: the server closed the connection during log-in</translation>
    </message>
    <message>
        <source>RCON: log-in refused (wrong password)</source>
        <translation>RCON: log-in refused (wrong password)</translation>
    </message>
    <message>
        <source>RCON: the server closed the connection without answering</source>
        <translation>RCON: the server closed the connection without answering</translation>
    </message>
    <message>
        <source>RCON: the server refused the command (not logged in)</source>
        <translation>RCON: the server refused the command (not logged in)</translation>
    </message>
    <message>
        <source>RCON: the reply is too long</source>
        <translation>RCON: the reply is too long</translation>
    </message>
</context>
<context>
    <name>runtime</name>
    <message>
        <source>Tipo no soportado</source>
        <translation>Unsupported type</translation>
    </message>
    <message>
        <source>Cannot read the server&apos;s output: %1</source>
        <translation>Cannot read the server&apos;s output: %1</translation>
    </message>
</context>
<context>
    <name>server_config</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>⚠️ Server says: %1</source>
        <translation>⚠️ Server says: %1</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>Enter a number between 2 and 24</source>
        <translation>Enter a number between 2 and 24</translation>
    </message>
    <message>
        <source>✅ RAM saved: %1 GB</source>
        <translation>✅ RAM saved: %1 GB</translation>
    </message>
    <message>
        <source>Applies on next start.</source>
        <translation>Applies on next start.</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Whitelist</translation>
    </message>
    <message>
        <source>✅ Added: %1</source>
        <translation>✅ Added: %1</translation>
    </message>
    <message>
        <source>✅ Removed: %1</source>
        <translation>✅ Removed: %1</translation>
    </message>
    <message>
        <source>✅ whitelist.json updated</source>
        <translation>✅ whitelist.json updated</translation>
    </message>
    <message>
        <source>Restart the server if it was running.</source>
        <translation>Restart the server if it was running.</translation>
    </message>
    <message>
        <source>RCON</source>
        <translation>RCON</translation>
    </message>
    <message>
        <source>Could not find rcon_password.txt (install the server first)</source>
        <translation>Could not find rcon_password.txt (install the server first)</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>✅ OP granted to %1</source>
        <translation>✅ OP granted to %1</translation>
    </message>
</context>
<context>
    <name>start_with_app</name>
    <message>
        <source>I cannot start because port %1 is already in use.</source>
        <translation>I cannot start because port %1 is already in use.</translation>
    </message>
</context>
<context>
    <name>status_ping</name>
    <message>
        <source>Status ping: %1 took too long to answer</source>
        <translation>Status ping: %1 took too long to answer</translation>
    </message>
    <message>
        <source>Status ping: %1 sent a malformed reply</source>
        <translation>Status ping: %1 sent a malformed reply</translation>
    </message>
    <message>
        <source>Status ping: %1</source>
        <translation>Status ping: %1</translation>
    </message>
    <message>
        <source>Status ping: %1 closed the connection</source>
        <translation>Status ping: %1 closed the connection</translation>
    </message>
    <message>
        <source>Status ping: invalid port %1</source>
        <translation>Status ping: invalid port %1</translation>
    </message>
    <message>
        <source>Status ping reply of %1</source>
        <translation>Status ping reply of %1</translation>
    </message>
</context>
<context>
    <name>vanilla</name>
    <message>
        <source>Versión %1 no encontrada en manifest</source>
        <translation>Version %1 not found in the manifest</translation>
    </message>
    <message>
        <source>No pude resolver la URL de la versión</source>
        <translation>I could not resolve the version&apos;s URL</translation>
    </message>
    <message>
        <source>La versión no publica la suma SHA-1 de server.jar; lo he borrado</source>
        <translation>The version does not publish the SHA-1 checksum of server.jar; I have deleted it</translation>
    </message>
    <message>
        <source>server.jar no tiene el tamaño publicado (%1 bytes); lo he borrado</source>
        <translation>server.jar does not have the published size (%1 bytes); I have deleted it</translation>
    </message>
    <message>
        <source>server.jar no coincide con su suma SHA-1 publicada; lo he borrado</source>
        <translation>server.jar does not match its published SHA-1 checksum; I have deleted it</translation>
    </message>
    <message>
        <source>Descargando manifest de versiones</source>
        <translation>Downloading the version manifest</translation>
    </message>
    <message>
        <source>Resolviendo versión %1</source>
        <translation>Resolving version %1</translation>
    </message>
    <message>
        <source>Esta versión no tiene download de server.jar</source>
        <translation>This version has no server.jar download</translation>
    </message>
    <message>
        <source>Descargando server.jar</source>
        <translation>Downloading server.jar</translation>
    </message>
    <message>
        <source>Configurando eula y server.properties</source>
        <translation>Setting up eula and server.properties</translation>
    </message>
    <message>
        <source>Creando scripts</source>
        <translation>Creating scripts</translation>
    </message>
    <message>
        <source>Instalación completada</source>
        <translation>Installation complete</translation>
    </message>
</context>
</TS>
