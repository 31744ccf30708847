<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>console_command</name>
    <message>
        <source>The server is not running. Start it to send commands.</source>
        <translation>El servidor no está en marcha. Inícialo para enviar comandos.</translation>
    </message>
    <message>
        <source>RCON is not enabled in server.properties (enable-rcon=true), so commands cannot be sent.</source>
        <translation>RCON no está activado en server.properties (enable-rcon=true), así que no se pueden enviar comandos.</translation>
    </message>
    <message>
        <source>No RCON password: rcon_password.txt in the server folder is missing or empty.</source>
        <translation>No hay contraseña de RCON: falta rcon_password.txt en la carpeta del servidor o está vacío.</translation>
    </message>
    <message>
        <source>RCON is not reachable on port %1. The server may still be starting, or rcon.port in server.properties is another port.</source>
        <translation>No se puede conectar con RCON en el puerto %1. Puede que el servidor aún se esté iniciando, o que rcon.port en server.properties sea otro puerto.</translation>
    </message>
    <message>
        <source>Wrong RCON password: rcon_password.txt does not match rcon.password in server.properties.</source>
        <translation>Contraseña de RCON incorrecta: rcon_password.txt no coincide con rcon.password en server.properties.</translation>
    </message>
    <message>
        <source>No answer from the server within the time-out.</source>
        <translation>El servidor no ha respondido dentro del tiempo de espera.</translation>
    </message>
    <message>
        <source>The command could not be sent.</source>
        <translation>No se pudo enviar el comando.</translation>
    </message>
</context>
<context>
    <name>crash_explain</name>
    <message>
        <source>This server needs Java %1.</source>
        <translation>Este servidor necesita Java %1.</translation>
    </message>
    <message>
        <source>Give the server a Java %1 runtime: a pack names it as JAVA in variables.txt; a new vanilla server gets the right one.</source>
        <translation>Dale al servidor un entorno Java %1: un pack lo indica como JAVA en variables.txt; un servidor vanilla nuevo recibe el adecuado.</translation>
    </message>
    <message>
        <source>This server needs a newer Java than the one it was started with.</source>
        <translation>Este servidor necesita un Java más reciente que aquel con el que se inició.</translation>
    </message>
    <message>
        <source>Give the server a newer Java runtime.</source>
        <translation>Dale al servidor un entorno Java más reciente.</translation>
    </message>
    <message>
        <source>The server&apos;s port is already in use by another program.</source>
        <translation>Otro programa ya está usando el puerto del servidor.</translation>
    </message>
    <message>
        <source>Solution: stop the other server or change the port.</source>
        <translation>Solución: detén el otro servidor o cambia el puerto.</translation>
    </message>
    <message>
        <source>Listening processes:</source>
        <translation>Procesos a la escucha:</translation>
    </message>
    <message>
        <source>The Minecraft EULA has not been accepted for this server.</source>
        <translation>No se ha aceptado el EULA de Minecraft para este servidor.</translation>
    </message>
    <message>
        <source>Read the EULA, then set eula=true in eula.txt in the server folder.</source>
        <translation>Lee el EULA y luego pon eula=true en eula.txt, en la carpeta del servidor.</translation>
    </message>
    <message>
        <source>Java could not get the memory this server is set to use.</source>
        <translation>Java no pudo obtener la memoria que este servidor tiene configurada.</translation>
    </message>
    <message>
        <source>Lower the memory setting on the configuration tab, or close other programs.</source>
        <translation>Baja el ajuste de memoria en la pestaña de configuración, o cierra otros programas.</translation>
    </message>
    <message>
        <source>The server ran out of memory.</source>
        <translation>El servidor se quedó sin memoria.</translation>
    </message>
    <message>
        <source>Give it more memory with the memory setting on the configuration tab.</source>
        <translation>Dale más memoria con el ajuste de memoria de la pestaña de configuración.</translation>
    </message>
    <message>
        <source>A mod made only for the game&apos;s client is installed on this server.</source>
        <translation>En este servidor hay instalado un mod hecho solo para el cliente del juego.</translation>
    </message>
    <message>
        <source>Remove that mod from the server&apos;s mods folder; players keep it in their own game.</source>
        <translation>Quita ese mod de la carpeta mods del servidor; los jugadores lo conservan en su propio juego.</translation>
    </message>
    <message>
        <source>A mod needs another mod, or a newer version of the mod loader.</source>
        <translation>Un mod necesita otro mod, o una versión más reciente del cargador de mods.</translation>
    </message>
    <message>
        <source>Add the missing mod or update the loader, as the lines below say.</source>
        <translation>Añade el mod que falta o actualiza el cargador, como dicen las líneas de abajo.</translation>
    </message>
    <message>
        <source>The world&apos;s level.dat cannot be read: the world&apos;s main file is damaged.</source>
        <translation>No se puede leer el level.dat del mundo: el archivo principal del mundo está dañado.</translation>
    </message>
    <message>
        <source>Restore a world backup on the Advanced tab.</source>
        <translation>Restaura una copia de seguridad del mundo en la pestaña Avanzado.</translation>
    </message>
    <message>
        <source>The pack&apos;s start script ended before it started Java.</source>
        <translation>El script de inicio del pack terminó antes de iniciar Java.</translation>
    </message>
    <message>
        <source>Its last lines below say why; fix that in the pack&apos;s files and start again.</source>
        <translation>Sus últimas líneas, abajo, dicen por qué; corrígelo en los archivos del pack e inicia de nuevo.</translation>
    </message>
    <message>
        <source>The server stopped without being asked to.</source>
        <translation>El servidor se detuvo sin que nadie se lo pidiera.</translation>
    </message>
    <message>
        <source>Its last error lines are below; the whole output is in the console.</source>
        <translation>Sus últimas líneas de error están abajo; la salida completa está en la consola.</translation>
    </message>
    <message>
        <source>The server stopped answering for %1 s while its process kept running.</source>
        <translation>El servidor dejó de responder durante %1 s mientras su proceso seguía en marcha.</translation>
    </message>
    <message>
        <source>It is stopped and started again when &quot;Restart after a crash&quot; is on; the console shows what it printed last.</source>
        <translation>Se detiene y se vuelve a iniciar cuando &quot;Reiniciar tras un fallo&quot; está activado; la consola muestra lo último que escribió.</translation>
    </message>
</context>
<context>
    <name>download</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No puedo leer %1: %2</translation>
    </message>
</context>
<context>
    <name>health_monitor</name>
    <message>
        <source>Crashed %1 times in 10 minutes — not restarting</source>
        <translation>Ha fallado %1 veces en 10 minutos — no se reinicia</translation>
    </message>
    <message>
        <source>Restarting in %1 s</source>
        <translation>Reiniciando en %1 s</translation>
    </message>
    <message>
        <source>The server could not be started again.</source>
        <translation>No se pudo volver a iniciar el servidor.</translation>
    </message>
</context>
<context>
    <name>install_job</name>
    <message>
        <source>Installation stopped: the installation window was closed</source>
        <translation>Instalación detenida: se cerró la ventana de instalación</translation>
    </message>
    <message>
        <source>Missing zip_path for modpack</source>
        <translation>Falta zip_path para el modpack</translation>
    </message>
</context>
<context>
    <name>java_runtime</name>
    <message>
        <source>No encontré %1 dentro de runtime/java</source>
        <translation>No encontré %1 dentro de runtime/java</translation>
    </message>
    <message>
        <source>No encontré la suma SHA-256 publicada para %1 (ninguna dirección de la descarga nombra el archivo); lo he borrado</source>
        <translation>No encontré la suma SHA-256 publicada para %1 (ninguna dirección de la descarga nombra el archivo); lo he borrado</translation>
    </message>
    <message>
        <source>No pude obtener la suma SHA-256 publicada para %1 (%2); lo he borrado</source>
        <translation>No pude obtener la suma SHA-256 publicada para %1 (%2); lo he borrado</translation>
    </message>
    <message>
        <source>La suma SHA-256 publicada para %1 en %2 no se puede leer; lo he borrado</source>
        <translation>La suma SHA-256 publicada para %1 en %2 no se puede leer; lo he borrado</translation>
    </message>
    <message>
        <source>%1 no coincide con su suma SHA-256 publicada; lo he borrado</source>
        <translation>%1 no coincide con su suma SHA-256 publicada; lo he borrado</translation>
    </message>
    <message>
        <source>Descargando Java (JRE %1)</source>
        <translation>Descargando Java (JRE %1)</translation>
    </message>
    <message>
        <source>Descargando Java</source>
        <translation>Descargando Java</translation>
    </message>
    <message>
        <source>Extrayendo Java</source>
        <translation>Extrayendo Java</translation>
    </message>
    <message>
        <source>Descargando Java portable (JRE %1)</source>
        <translation>Descargando Java portable (JRE %1)</translation>
    </message>
    <message>
        <source>Java ya existe</source>
        <translation>Java ya existe</translation>
    </message>
    <message>
        <source>Descargando Java portable</source>
        <translation>Descargando Java portable</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>server.jar not found. Is it installed?</source>
        <translation>No se encuentra server.jar. ¿Está instalado?</translation>
    </message>
    <message>
        <source>No encuentro %1 en el server pack</source>
        <translation>No encuentro %1 en el paquete del servidor</translation>
    </message>
</context>
<context>
    <name>launcher_watch</name>
    <message>
        <source>The start script ended with exit code %1.</source>
        <translation>El script de inicio terminó con el código de salida %1.</translation>
    </message>
    <message>
        <source>The start script ended with exit code %1 before the server started.</source>
        <translation>El script de inicio terminó con el código de salida %1 antes de que se iniciara el servidor.</translation>
    </message>
    <message>
        <source>Its last lines are in the console.</source>
        <translation>Sus últimas líneas están en la consola.</translation>
    </message>
</context>
<context>
    <name>modpack_zip</name>
    <message>
        <source>ZIP no encontrado: %1</source>
        <translation>ZIP no encontrado: %1</translation>
    </message>
    <message>
        <source>Extrayendo server pack</source>
        <translation>Extrayendo el paquete del servidor</translation>
    </message>
    <message>
        <source>Configurando EULA/RCON</source>
        <translation>Configurando EULA/RCON</translation>
    </message>
    <message>
        <source>Aplicando variables.txt (RAM/Java)</source>
        <translation>Aplicando variables.txt (RAM/Java)</translation>
    </message>
    <message>
        <source>Instalación de modpack completada</source>
        <translation>Instalación de modpack completada</translation>
    </message>
</context>
<context>
    <name>power_state</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Deteniendo...</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>▶  Start</source>
        <translation>▶  Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>rcon</name>
    <message>
        <source>RCON: invalid port %1</source>
        <translation>RCON: puerto no válido %1</translation>
    </message>
    <message>
        <source>RCON: %1</source>
        <translation>RCON: %1</translation>
    </message>
    <message>
        <source>RCON: the command is too long (%1 bytes, at most %2)</source>
        <translation>RCON: el comando es demasiado largo (%1 bytes, como máximo %2)</translation>
    </message>
    <message>
        <source>RCON: %1 sent a malformed packet</source>
        <translation>RCON: %1 envió un paquete mal formado</translation>
    </message>
    <message>
        <source>RCON: %1 closed the connection</source>
        <translation>RCON: %1 cerró la conexión</translation>
    </message>
    <message>
        <source>RCON: %1 took too long to answer</source>
        <translation>RCON: %1 tardó demasiado en responder</translation>
    </message>
    <message>
        <source>RCON: the server closed the connection during log-in</source>
        <translation>RCON: el servidor cerró la conexión durante el inicio de sesión</translation>
    </message>
    <message>
        <source>RCON: log-in refused (wrong password)</source>
        <translation>RCON: inicio de sesión rechazado (contraseña incorrecta)</translation>
    </message>
    <message>
        <source>RCON: the server closed the connection without answering</source>
        <translation>RCON: el servidor cerró la conexión sin responder</translation>
    </message>
    <message>
        <source>RCON: the server refused the command (not logged in)</source>
        <translation>RCON: el servidor rechazó el comando (sesión no iniciada)</translation>
    </message>
    <message>
        <source>RCON: the reply is too long</source>
        <translation>RCON: la respuesta es demasiado larga</translation>
    </message>
</context>
<context>
    <name>runtime</name>
    <message>
        <source>Tipo no soportado</source>
        <translation>Tipo no soportado</translation>
    </message>
    <message>
        <source>Cannot read the server&apos;s output: %1</source>
        <translation>No puedo leer la salida del servidor: %1</translation>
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
        <translation>⚠️ El servidor dice: %1</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>Enter a number between 2 and 24</source>
        <translation>Escribe un número entre 2 y 24</translation>
    </message>
    <message>
        <source>✅ RAM saved: %1 GB</source>
        <translation>✅ RAM guardada: %1 GB</translation>
    </message>
    <message>
        <source>Applies on next start.</source>
        <translation>Se aplica en el próximo inicio.</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Lista blanca</translation>
    </message>
    <message>
        <source>✅ Added: %1</source>
        <translation>✅ Añadido: %1</translation>
    </message>
    <message>
        <source>✅ Removed: %1</source>
        <translation>✅ Quitado: %1</translation>
    </message>
    <message>
        <source>✅ whitelist.json updated</source>
        <translation>✅ whitelist.json actualizado</translation>
    </message>
    <message>
        <source>Restart the server if it was running.</source>
        <translation>Reinicia el servidor si estaba en marcha.</translation>
    </message>
    <message>
        <source>RCON</source>
        <translation>RCON</translation>
    </message>
    <message>
        <source>Could not find rcon_password.txt (install the server first)</source>
        <translation>No se encontró rcon_password.txt (instala antes el servidor)</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>✅ OP granted to %1</source>
        <translation>✅ OP concedido a %1</translation>
    </message>
</context>
<context>
    <name>start_with_app</name>
    <message>
        <source>I cannot start because port %1 is already in use.</source>
        <translation>No puedo iniciar porque el puerto %1 ya está en uso.</translation>
    </message>
</context>
<context>
    <name>status_ping</name>
    <message>
        <source>Status ping: %1 took too long to answer</source>
        <translation>Consulta de estado: %1 tardó demasiado en responder</translation>
    </message>
    <message>
        <source>Status ping: %1 sent a malformed reply</source>
        <translation>Consulta de estado: %1 envió una respuesta mal formada</translation>
    </message>
    <message>
        <source>Status ping: %1</source>
        <translation>Consulta de estado: %1</translation>
    </message>
    <message>
        <source>Status ping: %1 closed the connection</source>
        <translation>Consulta de estado: %1 cerró la conexión</translation>
    </message>
    <message>
        <source>Status ping: invalid port %1</source>
        <translation>Consulta de estado: puerto no válido %1</translation>
    </message>
    <message>
        <source>Status ping reply of %1</source>
        <translation>Respuesta de la consulta de estado de %1</translation>
    </message>
</context>
<context>
    <name>vanilla</name>
    <message>
        <source>Versión %1 no encontrada en manifest</source>
        <translation>Versión %1 no encontrada en el manifiesto</translation>
    </message>
    <message>
        <source>No pude resolver la URL de la versión</source>
        <translation>No pude resolver la URL de la versión</translation>
    </message>
    <message>
        <source>La versión no publica la suma SHA-1 de server.jar; lo he borrado</source>
        <translation>La versión no publica la suma SHA-1 de server.jar; lo he borrado</translation>
    </message>
    <message>
        <source>server.jar no tiene el tamaño publicado (%1 bytes); lo he borrado</source>
        <translation>server.jar no tiene el tamaño publicado (%1 bytes); lo he borrado</translation>
    </message>
    <message>
        <source>server.jar no coincide con su suma SHA-1 publicada; lo he borrado</source>
        <translation>server.jar no coincide con su suma SHA-1 publicada; lo he borrado</translation>
    </message>
    <message>
        <source>Descargando manifest de versiones</source>
        <translation>Descargando el manifiesto de versiones</translation>
    </message>
    <message>
        <source>Resolviendo versión %1</source>
        <translation>Resolviendo versión %1</translation>
    </message>
    <message>
        <source>Esta versión no tiene download de server.jar</source>
        <translation>Esta versión no tiene descarga de server.jar</translation>
    </message>
    <message>
        <source>Descargando server.jar</source>
        <translation>Descargando server.jar</translation>
    </message>
    <message>
        <source>Configurando eula y server.properties</source>
        <translation>Configurando eula y server.properties</translation>
    </message>
    <message>
        <source>Creando scripts</source>
        <translation>Creando scripts</translation>
    </message>
    <message>
        <source>Instalación completada</source>
        <translation>Instalación completada</translation>
    </message>
</context>
</TS>
