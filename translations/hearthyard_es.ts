<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>archive</name>
    <message>
        <source>Cannot extract %1 from %2: it would go through the link %3</source>
        <translation>No se puede extraer %1 de %2: pasaría por el enlace %3</translation>
    </message>
    <message>
        <source>Cannot extract %1 from %2: %3</source>
        <translation>No se puede extraer %1 de %2: %3</translation>
    </message>
    <message>
        <source>Cannot extract %1 from %2: the name cannot be stored here</source>
        <translation>No se puede extraer %1 de %2: el nombre no se puede guardar aquí</translation>
    </message>
    <message>
        <source>Cannot extract %1: %2</source>
        <translation>No se puede extraer %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1 in the archive %2: %3</source>
        <translation>No se puede leer %1 en el archivo comprimido %2: %3</translation>
    </message>
</context>
<context>
    <name>archive_check</name>
    <message>
        <source>Cannot check the archive %1: out of memory</source>
        <translation>No se puede comprobar el archivo comprimido %1: no hay memoria suficiente</translation>
    </message>
    <message>
        <source>The archive %1 is damaged: %2</source>
        <translation>El archivo comprimido %1 está dañado: %2</translation>
    </message>
    <message>
        <source>The archive %1 is damaged (entry %2): %3</source>
        <translation>El archivo comprimido %1 está dañado (entrada %2): %3</translation>
    </message>
</context>
<context>
    <name>archive_pack</name>
    <message>
        <source>Cannot pack %1: %2</source>
        <translation>No se puede empaquetar %1: %2</translation>
    </message>
    <message>
        <source>Cannot start the compressor</source>
        <translation>No se puede iniciar el compresor</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it became shorter while it was being packed</source>
        <translation>No se puede leer %1: se ha acortado mientras se empaquetaba</translation>
    </message>
    <message>
        <source>Cannot compress %1</source>
        <translation>No se puede comprimir %1</translation>
    </message>
    <message>
        <source>Cannot start the compression threads: %1</source>
        <translation>No se pueden iniciar los hilos de compresión: %1</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>fallo desconocido</translation>
    </message>
    <message>
        <source>Cannot pack %1: not a folder</source>
        <translation>No se puede empaquetar %1: no es una carpeta</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the ZIP writer failed (%1)</source>
        <translation>ha fallado la escritura del ZIP (%1)</translation>
    </message>
    <message>
        <source>the ZIP writer could not start</source>
        <translation>no se ha podido empezar a escribir el ZIP</translation>
    </message>
    <message>
        <source>%1 came out too large for its entry</source>
        <translation>%1 ha quedado demasiado grande para su entrada</translation>
    </message>
    <message>
        <source>the system made no thread</source>
        <translation>el sistema no creó ningún hilo</translation>
    </message>
</context>
<context>
    <name>archive_parallel</name>
    <message>
        <source>Cannot extract %1 from %2: %3</source>
        <translation>No se puede extraer %1 de %2: %3</translation>
    </message>
    <message>
        <source>Can&apos;t create &apos;%1&apos; (%2)</source>
        <translation>No se puede crear &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>Can&apos;t restore time (%1)</source>
        <translation>No se puede restaurar la fecha (%1)</translation>
    </message>
    <message>
        <source>Write failed (%1)</source>
        <translation>Error de escritura (%1)</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>fallo desconocido</translation>
    </message>
    <message>
        <source>the archive changed while it was being read</source>
        <translation>el archivo comprimido ha cambiado mientras se leía</translation>
    </message>
    <message>
        <source>its data blocks are out of order</source>
        <translation>sus bloques de datos están desordenados</translation>
    </message>
    <message>
        <source>Cannot read the archive %1: it ends early</source>
        <translation>No se puede leer el archivo comprimido %1: termina antes de tiempo</translation>
    </message>
    <message>
        <source>Cannot read the archive %1: unknown failure</source>
        <translation>No se puede leer el archivo comprimido %1: fallo desconocido</translation>
    </message>
    <message>
        <source>Cannot extract %1: out of memory</source>
        <translation>No se puede extraer %1: no hay memoria suficiente</translation>
    </message>
    <message>
        <source>Cannot extract %1: %2</source>
        <translation>No se puede extraer %1: %2</translation>
    </message>
</context>
<context>
    <name>archive_read</name>
    <message>
        <source>its data runs past the %1 bytes declared</source>
        <translation>sus datos superan los %1 bytes declarados</translation>
    </message>
    <message>
        <source>its data ends after %1 of the %2 bytes declared</source>
        <translation>sus datos terminan tras %1 de los %2 bytes declarados</translation>
    </message>
    <message>
        <source>Cannot read the archive %1: out of memory</source>
        <translation>No se puede leer el archivo comprimido %1: no hay memoria suficiente</translation>
    </message>
    <message>
        <source>unknown archive error</source>
        <translation>error desconocido del archivo comprimido</translation>
    </message>
    <message>
        <source>Cannot read the archive %1: %2</source>
        <translation>No se puede leer el archivo comprimido %1: %2</translation>
    </message>
</context>
<context>
    <name>backup_job</name>
    <message>
        <source>The server&apos;s console (RCON) cannot be reached without rcon_password.txt, so its world cannot be saved first.</source>
        <translation>No se puede acceder a la consola del servidor (RCON) sin rcon_password.txt, así que su mundo no se puede guardar antes.</translation>
    </message>
</context>
<context>
    <name>backup_store</name>
    <message>
        <source>Cannot name the backup %1</source>
        <translation>No se puede dar nombre a la copia de seguridad %1</translation>
    </message>
    <message>
        <source>Last backup: %1 (%2)</source>
        <translation>Última copia de seguridad: %1 (%2)</translation>
    </message>
    <message>
        <source>Last backup: none yet</source>
        <translation>Última copia de seguridad: ninguna todavía</translation>
    </message>
    <message>
        <source>⚠ Scheduled backup failed at %1: %2</source>
        <translation>⚠ La copia de seguridad programada ha fallado el %1: %2</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>Usage: hearthyard [OPTION]
Create, run and look after Minecraft Java Edition servers on this computer.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Starting Hearthyard while it runs shows the window already open.
Its servers and their list are kept in ~/.hearthyard.
Its log, to attach to a bug report, is %1
</source>
        <translation>Uso: hearthyard [OPCIÓN]
Crea, ejecuta y cuida servidores de Minecraft Java Edition en este equipo.

  -h, --help     muestra esta ayuda y termina
  -v, --version  muestra la versión y termina

Si abres Hearthyard mientras ya está abierto, se muestra la ventana que ya tienes.
Sus servidores y la lista de ellos se guardan en ~/.hearthyard.
Su registro, para adjuntarlo a un informe de errores, es %1
</translation>
    </message>
</context>
<context>
    <name>config</name>
    <message>
        <source>%1: the file does not hold a JSON object</source>
        <translation>%1: el archivo no contiene un objeto JSON</translation>
    </message>
    <message>
        <source>%1: &quot;servers&quot; is not a list</source>
        <translation>%1: &quot;servers&quot; no es una lista</translation>
    </message>
</context>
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
        <source>The command could not be sent.</source>
        <translation>No se pudo enviar el comando.</translation>
    </message>
    <message>
        <source>No answer from the server within %1 s.</source>
        <translation>El servidor no respondió en %1 s.</translation>
    </message>
    <message>
        <source>(The reply was cut off: the connection broke before it ended.)</source>
        <translation>(La respuesta quedó cortada: la conexión se rompió antes de que terminara.)</translation>
    </message>
</context>
<context>
    <name>console_input</name>
    <message>
        <source>Type a command (list, say hello, weather clear...) and press Enter</source>
        <translation>Escribe un comando (list, say hola, weather clear...) y pulsa Intro</translation>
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
    <name>disk_space</name>
    <message>
        <source>Not enough free space: needs %1, %2 free</source>
        <translation>No hay espacio libre suficiente: hacen falta %1 y quedan %2 libres</translation>
    </message>
    <message>
        <source>No hay espacio libre suficiente: hacen falta %1 y quedan %2 libres</source>
        <translation>No hay espacio libre suficiente: hacen falta %1 y quedan %2 libres</translation>
    </message>
</context>
<context>
    <name>download</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No puedo leer %1: %2</translation>
    </message>
    <message>
        <source>La versión no publica la suma %1 de %2; lo he borrado</source>
        <translation>La versión no publica la suma %1 de %2; lo he borrado</translation>
    </message>
    <message>
        <source>%1 no tiene el tamaño publicado (%2 bytes); lo he borrado</source>
        <translation>%1 no tiene el tamaño publicado (%2 bytes); lo he borrado</translation>
    </message>
    <message>
        <source>%1 no coincide con su suma %2 publicada; lo he borrado</source>
        <translation>%1 no coincide con su suma %2 publicada; lo he borrado</translation>
    </message>
    <message>
        <source>Descargando %1</source>
        <translation>Descargando %1</translation>
    </message>
</context>
<context>
    <name>exposure_wizard</name>
    <message>
        <source>Next  →</source>
        <translation>Siguiente  →</translation>
    </message>
    <message>
        <source>✅  Finish</source>
        <translation>✅  Terminar</translation>
    </message>
    <message>
        <source>✅ Copied</source>
        <translation>✅ Copiado</translation>
    </message>
    <message>
        <source>4. Windows Firewall</source>
        <translation>4. Firewall de Windows</translation>
    </message>
    <message>
        <source>Search for &quot;Firewall&quot; in the start menu</source>
        <translation>Busca &quot;Firewall&quot; en el menú Inicio</translation>
    </message>
    <message>
        <source>Allow incoming connections for &lt;b&gt;Java&lt;/b&gt; (java.exe / javaw.exe)</source>
        <translation>Permite las conexiones entrantes para &lt;b&gt;Java&lt;/b&gt; (java.exe / javaw.exe)</translation>
    </message>
    <message>
        <source>Or create a rule for port %1 TCP</source>
        <translation>O crea una regla para el puerto %1 TCP</translation>
    </message>
    <message>
        <source>4. Linux firewall</source>
        <translation>4. Firewall de Linux</translation>
    </message>
    <message>
        <source>With &lt;b&gt;ufw&lt;/b&gt;: %1</source>
        <translation>Con &lt;b&gt;ufw&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>With &lt;b&gt;firewalld&lt;/b&gt;: %1 + %2</source>
        <translation>Con &lt;b&gt;firewalld&lt;/b&gt;: %1 + %2</translation>
    </message>
    <message>
        <source>With neither, the firewall is off or plain nftables: open port %1 TCP</source>
        <translation>Sin ninguno de los dos, el firewall está apagado o es nftables a mano: abre el puerto %1 TCP</translation>
    </message>
    <message>
        <source>The rule is for the port, not for a program: the server runs the &lt;b&gt;Java&lt;/b&gt; of its own runtime (%1)</source>
        <translation>La regla es para el puerto, no para un programa: el servidor usa el &lt;b&gt;Java&lt;/b&gt; de su propio entorno de ejecución (%1)</translation>
    </message>
    <message>
        <source>1. Access your router</source>
        <translation>1. Acceder al router</translation>
    </message>
    <message>
        <source>Open a browser and go to %1 (or your router address)</source>
        <translation>Abre un navegador y ve a %1 (o la dirección de tu router)</translation>
    </message>
    <message>
        <source>Log in (credentials are often on a sticker on the router)</source>
        <translation>Inicia sesión (las credenciales suelen estar en una pegatina del router)</translation>
    </message>
    <message>
        <source>2. Find the Port Forwarding section</source>
        <translation>2. Buscar la sección de Port Forwarding</translation>
    </message>
    <message>
        <source>Look for: &quot;Port Forwarding&quot;, &quot;NAT&quot;, &quot;Virtual Servers&quot; or &quot;Port redirection&quot;</source>
        <translation>Busca: &quot;Port Forwarding&quot;, &quot;NAT&quot;, &quot;Virtual Servers&quot; o &quot;Port redirection&quot;</translation>
    </message>
    <message>
        <source>Each router brand names it differently</source>
        <translation>Cada marca de router lo llama de forma distinta</translation>
    </message>
    <message>
        <source>3. Create a new rule</source>
        <translation>3. Crear una nueva regla</translation>
    </message>
    <message>
        <source>&lt;b&gt;External port:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Puerto externo:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Internal port:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Puerto interno:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination IP:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;IP de destino:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Protocol:&lt;/b&gt; &lt;code&gt;TCP&lt;/code&gt; (or TCP+UDP)</source>
        <translation>&lt;b&gt;Protocolo:&lt;/b&gt; &lt;code&gt;TCP&lt;/code&gt; (o TCP+UDP)</translation>
    </message>
    <message>
        <source>5. Share your public IP</source>
        <translation>5. Compartir tu IP pública</translation>
    </message>
    <message>
        <source>Search &quot;my public IP&quot; on Google</source>
        <translation>Busca &quot;mi IP pública&quot; en Google</translation>
    </message>
    <message>
        <source>Send it to your friends together with the port</source>
        <translation>Envíala a tus amigos junto con el puerto</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Ejemplo: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;💡 Tip:&lt;/b&gt; If your public IP changes often, use a &lt;b&gt;DDNS&lt;/b&gt; service (Dynamic DNS) like &lt;b&gt;No-IP&lt;/b&gt; or &lt;b&gt;DuckDNS&lt;/b&gt; to get a free fixed domain.</source>
        <translation>&lt;b&gt;💡 Consejo:&lt;/b&gt; Si tu IP pública cambia a menudo, usa un servicio &lt;b&gt;DDNS&lt;/b&gt; (DNS dinámico) como &lt;b&gt;No-IP&lt;/b&gt; o &lt;b&gt;DuckDNS&lt;/b&gt; para obtener un dominio fijo gratuito.</translation>
    </message>
    <message>
        <source>Connect friends — Access setup</source>
        <translation>Conectar amigos — Configurar el acceso</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>🌐  Install playit.gg</source>
        <translation>🌐  Instalar playit.gg</translation>
    </message>
    <message>
        <source>Playit is a free service that creates a secure tunnel so your friends can connect without touching the router.</source>
        <translation>Playit es un servicio gratuito que crea un túnel seguro para que tus amigos se conecten sin tocar el router.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What is playit.gg?&lt;/b&gt;&lt;br&gt;&lt;br&gt;Playit is a &lt;b&gt;free&lt;/b&gt; service that creates a &quot;tunnel&quot; between your PC and the Internet. This allows anyone to connect to your Minecraft server without opening ports on your router.&lt;br&gt;&lt;br&gt;&lt;b&gt;How does it work?&lt;/b&gt;&lt;br&gt;• Playit runs on your PC alongside the server&lt;br&gt;• It gives you a public address (e.g. &lt;code&gt;%1&lt;/code&gt;)&lt;br&gt;• Your friends use that address to connect&lt;br&gt;• All traffic goes through the tunnel securely</source>
        <translation>&lt;b&gt;¿Qué es playit.gg?&lt;/b&gt;&lt;br&gt;&lt;br&gt;Playit es un servicio &lt;b&gt;gratuito&lt;/b&gt; que crea un &quot;túnel&quot; entre tu PC e Internet. Así cualquiera puede conectarse a tu servidor de Minecraft sin abrir puertos en tu router.&lt;br&gt;&lt;br&gt;&lt;b&gt;¿Cómo funciona?&lt;/b&gt;&lt;br&gt;• Playit se ejecuta en tu PC junto al servidor&lt;br&gt;• Te da una dirección pública (p. ej. &lt;code&gt;%1&lt;/code&gt;)&lt;br&gt;• Tus amigos usan esa dirección para conectarse&lt;br&gt;• Todo el tráfico pasa por el túnel de forma segura</translation>
    </message>
    <message>
        <source>⬇️  Install &amp;&amp; open Playit</source>
        <translation>⬇️  Instalar y abrir Playit</translation>
    </message>
    <message>
        <source>💡 If you already have Playit installed, it will open directly.</source>
        <translation>💡 Si ya tienes Playit instalado, se abrirá directamente.</translation>
    </message>
    <message>
        <source>🔗  Create a Minecraft tunnel</source>
        <translation>🔗  Crear un túnel de Minecraft</translation>
    </message>
    <message>
        <source>Now you need to create a tunnel in Playit that points to your server.</source>
        <translation>Ahora tienes que crear en Playit un túnel que apunte a tu servidor.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Steps in Playit (web or app):&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;1.&lt;/b&gt; Open Playit and go to the &lt;b&gt;Tunnels&lt;/b&gt; section&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; Click &lt;b&gt;&quot;Create Tunnel&quot;&lt;/b&gt;&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; Select type: &lt;b&gt;Minecraft Java&lt;/b&gt;&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; Set these values:&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;• &lt;b&gt;Local IP:&lt;/b&gt; &lt;code&gt;127.0.0.1&lt;/code&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;• &lt;b&gt;Local Port:&lt;/b&gt; &lt;code&gt;%1&lt;/code&gt;&lt;br&gt;&lt;b&gt;5.&lt;/b&gt; Confirm and wait for it to be created&lt;br&gt;&lt;br&gt;&lt;b&gt;Result:&lt;/b&gt; Playit will give you an address like:&lt;br&gt;&lt;code&gt;%2&lt;/code&gt;&lt;br&gt;&lt;br&gt;That address is what you give your friends to connect.</source>
        <translation>&lt;b&gt;Pasos en Playit (web o aplicación):&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;1.&lt;/b&gt; Abre Playit y ve a la sección &lt;b&gt;Tunnels&lt;/b&gt;&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; Pulsa &lt;b&gt;&quot;Create Tunnel&quot;&lt;/b&gt;&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; Elige el tipo: &lt;b&gt;Minecraft Java&lt;/b&gt;&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; Pon estos valores:&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;• &lt;b&gt;IP local:&lt;/b&gt; &lt;code&gt;127.0.0.1&lt;/code&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;• &lt;b&gt;Puerto local:&lt;/b&gt; &lt;code&gt;%1&lt;/code&gt;&lt;br&gt;&lt;b&gt;5.&lt;/b&gt; Confirma y espera a que se cree&lt;br&gt;&lt;br&gt;&lt;b&gt;Resultado:&lt;/b&gt; Playit te dará una dirección como esta:&lt;br&gt;&lt;code&gt;%2&lt;/code&gt;&lt;br&gt;&lt;br&gt;Esa dirección es la que das a tus amigos para que se conecten.</translation>
    </message>
    <message>
        <source>Local port: %1</source>
        <translation>Puerto local: %1</translation>
    </message>
    <message>
        <source>📋 Copy port</source>
        <translation>📋 Copiar puerto</translation>
    </message>
    <message>
        <source>🌐  Open Playit dashboard (web)</source>
        <translation>🌐  Abrir el panel de Playit (web)</translation>
    </message>
    <message>
        <source>✅  Test the connection</source>
        <translation>✅  Probar la conexión</translation>
    </message>
    <message>
        <source>Almost done! Check that everything works.</source>
        <translation>¡Casi listo! Comprueba que todo funciona.</translation>
    </message>
    <message>
        <source>☑️ &lt;b&gt;Playit is running&lt;/b&gt; (don&apos;t close the Playit window)&lt;br&gt;</source>
        <translation>☑️ &lt;b&gt;Playit está en marcha&lt;/b&gt; (no cierres la ventana de Playit)&lt;br&gt;</translation>
    </message>
    <message>
        <source>☑️ &lt;b&gt;Playit is running&lt;/b&gt; (in the background, without a window; its messages go to its log, below)&lt;br&gt;</source>
        <translation>☑️ &lt;b&gt;Playit está en marcha&lt;/b&gt; (en segundo plano, sin ventana; sus mensajes van a su registro, abajo)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Checklist:&lt;/b&gt;&lt;br&gt;&lt;br&gt;☑️ &lt;b&gt;The server is running&lt;/b&gt; (green button in the app)&lt;br&gt;</source>
        <translation>&lt;b&gt;Lista de comprobación:&lt;/b&gt;&lt;br&gt;&lt;br&gt;☑️ &lt;b&gt;El servidor está en marcha&lt;/b&gt; (botón verde en la aplicación)&lt;br&gt;</translation>
    </message>
    <message>
        <source>☑️ &lt;b&gt;The tunnel is created&lt;/b&gt; in the Playit dashboard&lt;br&gt;&lt;br&gt;&lt;b&gt;Your friend can&apos;t connect?&lt;/b&gt;&lt;br&gt;• Make sure the server finished loading (check the logs)&lt;br&gt;• Verify Playit shows &lt;b&gt;&quot;Connected&quot;&lt;/b&gt;&lt;br&gt;• Check the address is correct (copy it from the Playit dashboard)&lt;br&gt;• If using cracked mode, verify it&apos;s enabled in settings</source>
        <translation>☑️ &lt;b&gt;El túnel está creado&lt;/b&gt; en el panel de Playit&lt;br&gt;&lt;br&gt;&lt;b&gt;¿Tu amigo no puede conectarse?&lt;/b&gt;&lt;br&gt;• Asegúrate de que el servidor terminó de cargar (mira los registros)&lt;br&gt;• Comprueba que Playit muestra &lt;b&gt;&quot;Connected&quot;&lt;/b&gt;&lt;br&gt;• Comprueba que la dirección es correcta (cópiala del panel de Playit)&lt;br&gt;• Si usas el modo no premium, comprueba que está activado en los ajustes</translation>
    </message>
    <message>
        <source>🔗  Open the claim link</source>
        <translation>🔗  Abrir el enlace de vinculación</translation>
    </message>
    <message>
        <source>🔄  Read the log again</source>
        <translation>🔄  Volver a leer el registro</translation>
    </message>
    <message>
        <source>The agent&apos;s log: %1</source>
        <translation>El registro del agente: %1</translation>
    </message>
    <message>
        <source>🔗 To tie this agent to your Playit account, open its claim link:</source>
        <translation>🔗 Para vincular este agente a tu cuenta de Playit, abre su enlace de vinculación:</translation>
    </message>
    <message>
        <source>The agent has printed no claim link yet. Once it runs, read the log again.</source>
        <translation>El agente aún no ha mostrado ningún enlace de vinculación. Cuando esté en marcha, vuelve a leer el registro.</translation>
    </message>
    <message>
        <source>🔧  Set up Port Forwarding</source>
        <translation>🔧  Configurar la redirección de puertos</translation>
    </message>
    <message>
        <source>Port forwarding allows your friends to connect directly through your router.</source>
        <translation>La redirección de puertos permite que tus amigos se conecten directamente a través de tu router.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What is Port Forwarding?&lt;/b&gt;&lt;br&gt;&lt;br&gt;Port forwarding is a router setting that allows connections from the Internet to reach your PC.&lt;br&gt;&lt;br&gt;&lt;b&gt;Your server details:&lt;/b&gt;&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;📍 &lt;b&gt;Your PC local IP:&lt;/b&gt; &lt;code&gt;%1&lt;/code&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;🔌 &lt;b&gt;Server port:&lt;/b&gt; &lt;code&gt;%2&lt;/code&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;📡 &lt;b&gt;Protocol:&lt;/b&gt; &lt;code&gt;TCP&lt;/code&gt; (you can also add UDP)&lt;br&gt;&lt;br&gt;&lt;b&gt;You will need these values in your router configuration.&lt;/b&gt;</source>
        <translation>&lt;b&gt;¿Qué es la redirección de puertos?&lt;/b&gt;&lt;br&gt;&lt;br&gt;La redirección de puertos es un ajuste del router que permite que las conexiones desde Internet lleguen a tu PC.&lt;br&gt;&lt;br&gt;&lt;b&gt;Los datos de tu servidor:&lt;/b&gt;&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;📍 &lt;b&gt;IP local de tu PC:&lt;/b&gt; &lt;code&gt;%1&lt;/code&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;🔌 &lt;b&gt;Puerto del servidor:&lt;/b&gt; &lt;code&gt;%2&lt;/code&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;📡 &lt;b&gt;Protocolo:&lt;/b&gt; &lt;code&gt;TCP&lt;/code&gt; (también puedes añadir UDP)&lt;br&gt;&lt;br&gt;&lt;b&gt;Necesitarás estos valores en la configuración de tu router.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>📋 Copy IP (%1)</source>
        <translation>📋 Copiar IP (%1)</translation>
    </message>
    <message>
        <source>📋 Copy port (%1)</source>
        <translation>📋 Copiar puerto (%1)</translation>
    </message>
    <message>
        <source>📋  Step-by-step guide</source>
        <translation>📋  Guía paso a paso</translation>
    </message>
    <message>
        <source>Follow these steps to set up public access.</source>
        <translation>Sigue estos pasos para configurar el acceso público.</translation>
    </message>
    <message>
        <source>Your public IP</source>
        <translation>Tu IP pública</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>Detectando...</translation>
    </message>
    <message>
        <source>📋 Copy address</source>
        <translation>📋 Copiar dirección</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>fabric</name>
    <message>
        <source>%1 no es un archivo ZIP; lo he borrado</source>
        <translation>%1 no es un archivo ZIP; lo he borrado</translation>
    </message>
    <message>
        <source>%1 no se puede leer como ZIP (%2); lo he borrado</source>
        <translation>%1 no se puede leer como ZIP (%2); lo he borrado</translation>
    </message>
    <message>
        <source>%1 no contiene install.properties; lo he borrado</source>
        <translation>%1 no contiene install.properties; lo he borrado</translation>
    </message>
    <message>
        <source>%1 no es para la versión %2 del juego (su install.properties dice «%3»); lo he borrado</source>
        <translation>%1 no es para la versión %2 del juego (su install.properties dice «%3»); lo he borrado</translation>
    </message>
    <message>
        <source>%1 no trae el cargador %2 (su install.properties dice «%3»); lo he borrado</source>
        <translation>%1 no trae el cargador %2 (su install.properties dice «%3»); lo he borrado</translation>
    </message>
</context>
<context>
    <name>find_bar</name>
    <message>
        <source>Find in the console</source>
        <translation>Buscar en la consola</translation>
    </message>
    <message>
        <source>Previous match (Shift+Enter)</source>
        <translation>Coincidencia anterior (Mayús+Intro)</translation>
    </message>
    <message>
        <source>Next match (Enter)</source>
        <translation>Siguiente coincidencia (Intro)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>firewall</name>
    <message>
        <source>netsh did not tell whether the firewall is on</source>
        <translation>netsh no dijo si el firewall está activado</translation>
    </message>
    <message>
        <source>ufw shows its rules only to an administrator</source>
        <translation>ufw solo muestra sus reglas a un administrador</translation>
    </message>
    <message>
        <source>the output of ufw was not understood</source>
        <translation>no se entendió lo que mostró ufw</translation>
    </message>
    <message>
        <source>firewalld did not tell whether it runs</source>
        <translation>firewalld no dijo si está en marcha</translation>
    </message>
    <message>
        <source>the zone&apos;s settings could not be read</source>
        <translation>no se pudieron leer los ajustes de la zona</translation>
    </message>
    <message>
        <source>nft shows the rules only to an administrator</source>
        <translation>nft solo muestra las reglas a un administrador</translation>
    </message>
    <message>
        <source>some firewall rules could not be judged</source>
        <translation>algunas reglas del firewall no se pudieron valorar</translation>
    </message>
</context>
<context>
    <name>firewall_linux</name>
    <message>
        <source>nft could not be run</source>
        <translation>no se pudo ejecutar nft</translation>
    </message>
</context>
<context>
    <name>firewall_windows</name>
    <message>
        <source>netsh did not answer</source>
        <translation>netsh no respondió</translation>
    </message>
</context>
<context>
    <name>forge_versions</name>
    <message>
        <source>no list of promoted builds</source>
        <translation>falta la lista de compilaciones destacadas</translation>
    </message>
</context>
<context>
    <name>fs_paths</name>
    <message>
        <source>a file is in the way</source>
        <translation>hay un archivo en medio</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
</context>
<context>
    <name>fs_utils</name>
    <message>
        <source>Cannot move %1 to %2: %3</source>
        <translation>No se puede mover %1 a %2: %3</translation>
    </message>
</context>
<context>
    <name>health_display</name>
    <message>
        <source>Not responding</source>
        <translation>No responde</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>Ha fallado</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>EN LÍNEA</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>APAGADO</translation>
    </message>
    <message>
        <source>Saving the world…</source>
        <translation>Guardando el mundo…</translation>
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
    <message>
        <source>Restart paused while you restore, regenerate or delete</source>
        <translation>Reinicio en pausa mientras restauras, regeneras o eliminas</translation>
    </message>
</context>
<context>
    <name>http</name>
    <message>
        <source>Cannot fetch %1: the server answered HTTP %2</source>
        <translation>No se puede obtener %1: el servidor ha respondido HTTP %2</translation>
    </message>
    <message>
        <source>Cannot fetch %1: the transfer broke off after %2 of the %3 bytes announced</source>
        <translation>No se puede obtener %1: la transferencia se ha cortado tras %2 de los %3 bytes anunciados</translation>
    </message>
    <message>
        <source>Cannot fetch %1: out of memory</source>
        <translation>No se puede obtener %1: no hay memoria suficiente</translation>
    </message>
    <message>
        <source>Cannot fetch %1: the compressed body is damaged</source>
        <translation>No se puede obtener %1: el contenido comprimido está dañado</translation>
    </message>
    <message>
        <source>Cannot fetch %1: the compressed body is cut short</source>
        <translation>No se puede obtener %1: el contenido comprimido está incompleto</translation>
    </message>
    <message>
        <source>Cannot fetch %1: not a valid address</source>
        <translation>No se puede obtener %1: no es una dirección válida</translation>
    </message>
    <message>
        <source>Cannot fetch %1: more than %2 redirects</source>
        <translation>No se puede obtener %1: más de %2 redirecciones</translation>
    </message>
    <message>
        <source>Cannot fetch %1: refused a redirect to %2</source>
        <translation>No se puede obtener %1: se ha rechazado una redirección a %2</translation>
    </message>
    <message>
        <source>Cannot fetch %1: the transfer is too slow (%2 bytes/s over the last %3 s, less than %4 bytes/s)</source>
        <translation>No se puede obtener %1: la transferencia es demasiado lenta (%2 bytes/s en los últimos %3 s, menos de %4 bytes/s)</translation>
    </message>
    <message>
        <source>Cannot fetch %1: no answer within %2 s</source>
        <translation>No se puede obtener %1: sin respuesta en %2 s</translation>
    </message>
    <message>
        <source>Cannot fetch %1: %2</source>
        <translation>No se puede obtener %1: %2</translation>
    </message>
    <message>
        <source>Cannot fetch %1: the answer is larger than %2 bytes</source>
        <translation>No se puede obtener %1: la respuesta ocupa más de %2 bytes</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot fetch %1: unsupported content encoding %2</source>
        <translation>No se puede obtener %1: codificación de contenido no admitida %2</translation>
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
    <message>
        <source>Java %1 is ready</source>
        <translation>Java %1 está listo</translation>
    </message>
    <message>
        <source>The installation ended with an unexpected error</source>
        <translation>La instalación terminó con un error inesperado</translation>
    </message>
    <message>
        <source>The installation was started without the build to install</source>
        <translation>La instalación se inició sin la versión que había que instalar</translation>
    </message>
    <message>
        <source>Looking up the build to install</source>
        <translation>Buscando la build que se va a instalar</translation>
    </message>
</context>
<context>
    <name>install_progress</name>
    <message>
        <source>Installing server</source>
        <translation>Instalando el servidor</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Installation complete</source>
        <translation>Instalación completada</translation>
    </message>
    <message>
        <source>OK: installation complete</source>
        <translation>Listo: instalación completada</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>ERROR: %1</translation>
    </message>
</context>
<context>
    <name>jar_version</name>
    <message>
        <source>Cannot write the temporary file %1: %2</source>
        <translation>No se puede escribir el archivo temporal %1: %2</translation>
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
    <name>json_bounds</name>
    <message>
        <source>an object has more than %1 members</source>
        <translation>un objeto tiene más de %1 miembros</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>anidado a más de %1 niveles</translation>
    </message>
    <message>
        <source>the parsed value would take more than %1 times the size of the text</source>
        <translation>el valor leído ocuparía más de %1 veces el tamaño del texto</translation>
    </message>
</context>
<context>
    <name>kind_plan</name>
    <message>
        <source>%1 lists no game versions</source>
        <translation>%1 no publica ninguna versión del juego</translation>
    </message>
    <message>
        <source>%1 has no server for Minecraft %2</source>
        <translation>%1 no tiene servidor para Minecraft %2</translation>
    </message>
    <message>
        <source>No versions can be listed for servers of the kind &apos;%1&apos;</source>
        <translation>No se pueden listar versiones para servidores del tipo '%1'</translation>
    </message>
    <message>
        <source>Paper has no build for Minecraft %1 yet</source>
        <translation>Paper aún no tiene ninguna build para Minecraft %1</translation>
    </message>
    <message>
        <source>Fabric has no loader for Minecraft %1</source>
        <translation>Fabric no tiene loader para Minecraft %1</translation>
    </message>
    <message>
        <source>Fabric lists no server installer</source>
        <translation>Fabric no publica ningún instalador de servidor</translation>
    </message>
</context>
<context>
    <name>kinds</name>
    <message>
        <source>The official server, no mods</source>
        <translation>El servidor oficial, sin mods</translation>
    </message>
    <message>
        <source>Plugins (Bukkit/Spigot/Paper)</source>
        <translation>Plugins (Bukkit/Spigot/Paper)</translation>
    </message>
    <message>
        <source>Plugins, with more settings (Paper)</source>
        <translation>Plugins, con más opciones (Paper)</translation>
    </message>
    <message>
        <source>Mods (Fabric)</source>
        <translation>Mods (Fabric)</translation>
    </message>
    <message>
        <source>Mods (Quilt and most Fabric mods)</source>
        <translation>Mods (Quilt y la mayoría de mods de Fabric)</translation>
    </message>
    <message>
        <source>Mods (Forge)</source>
        <translation>Mods (Forge)</translation>
    </message>
    <message>
        <source>Mods (NeoForge)</source>
        <translation>Mods (NeoForge)</translation>
    </message>
    <message>
        <source>Modpack ZIP</source>
        <translation>Modpack ZIP</translation>
    </message>
    <message>
        <source>A server pack (.zip) you already have</source>
        <translation>Un paquete de servidor (.zip) que ya tienes</translation>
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
    <name>level_dat</name>
    <message>
        <source>its compressed data cannot be unpacked</source>
        <translation>sus datos comprimidos no se pueden descomprimir</translation>
    </message>
    <message>
        <source>its compressed data is cut short or damaged</source>
        <translation>sus datos comprimidos están incompletos o dañados</translation>
    </message>
    <message>
        <source>it unpacks to more than %1 MB</source>
        <translation>descomprimido ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>it ends in the middle of its data</source>
        <translation>termina en mitad de sus datos</translation>
    </message>
    <message>
        <source>its data is nested more than %1 levels deep</source>
        <translation>sus datos están anidados a más de %1 niveles de profundidad</translation>
    </message>
    <message>
        <source>it declares a length of %1, which its data cannot hold</source>
        <translation>declara una longitud de %1 que sus datos no pueden contener</translation>
    </message>
    <message>
        <source>it holds a tag of unknown type %1</source>
        <translation>contiene una etiqueta de tipo desconocido %1</translation>
    </message>
    <message>
        <source>its entry %1 has the wrong type</source>
        <translation>su entrada %1 tiene un tipo incorrecto</translation>
    </message>
    <message>
        <source>it does not begin with a compound tag</source>
        <translation>no empieza con una etiqueta compuesta</translation>
    </message>
    <message>
        <source>The world&apos;s file %1 is damaged: %2.</source>
        <translation>El archivo del mundo %1 está dañado: %2.</translation>
    </message>
    <message>
        <source>it is not a gzip-compressed NBT file</source>
        <translation>no es un archivo NBT comprimido con gzip</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
</context>
<context>
    <name>list_cache</name>
    <message>
        <source>Cannot get the list of %1 versions. Check that this computer is connected to the internet, then try again.
(%2)</source>
        <translation>No se puede obtener la lista de versiones de %1. Comprueba que este equipo está conectado a internet y vuelve a intentarlo.
(%2)</translation>
    </message>
    <message>
        <source>The list of %1 versions does not have the expected form, so it cannot be used. Try again later.
(%2)</source>
        <translation>La lista de versiones de %1 no tiene la forma esperada, así que no se puede usar. Vuelve a intentarlo más tarde.
(%2)</translation>
    </message>
</context>
<context>
    <name>live_backup</name>
    <message>
        <source>The server&apos;s console (RCON) does not answer: %1</source>
        <translation>La consola del servidor (RCON) no responde: %1</translation>
    </message>
    <message>
        <source>The server did not finish saving the world within %1 seconds.</source>
        <translation>El servidor no ha terminado de guardar el mundo en %1 segundos.</translation>
    </message>
    <message>
        <source>The backup was made, but saving could not be turned back on: %1. Type &quot;save-on&quot; in the server&apos;s console.</source>
        <translation>La copia de seguridad está hecha, pero no se ha podido volver a activar el guardado: %1. Escribe &quot;save-on&quot; en la consola del servidor.</translation>
    </message>
    <message>
        <source>The server could not save its world: %1</source>
        <translation>El servidor no ha podido guardar su mundo: %1</translation>
    </message>
</context>
<context>
    <name>loader_installer</name>
    <message>
        <source>Reading the checksum of %1</source>
        <translation>Leyendo la suma de comprobación de %1</translation>
    </message>
    <message>
        <source>%1 was not installed: its repository publishes no readable checksum beside it (%2)</source>
        <translation>No se ha instalado %1: su repositorio no publica junto a él ninguna suma de comprobación legible (%2)</translation>
    </message>
    <message>
        <source>no address given</source>
        <translation>no se indicó ninguna dirección</translation>
    </message>
    <message>
        <source>Running %1</source>
        <translation>Ejecutando %1</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>No se pudo iniciar %1: %2</translation>
    </message>
    <message>
        <source>Stopping %1</source>
        <translation>Deteniendo %1</translation>
    </message>
    <message>
        <source>%1 was stopped before it had finished</source>
        <translation>%1 se detuvo antes de terminar</translation>
    </message>
    <message>
        <source>(it printed nothing)</source>
        <translation>(no escribió nada)</translation>
    </message>
    <message>
        <source>%1 closed its output but did not end. Its last lines:
%2</source>
        <translation>%1 cerró su salida pero no terminó. Sus últimas líneas:
%2</translation>
    </message>
    <message>
        <source>%1 failed (exit code %2). Its last lines:
%3</source>
        <translation>%1 falló (código de salida %2). Sus últimas líneas:
%3</translation>
    </message>
    <message>
        <source>Installation complete</source>
        <translation>Instalación completada</translation>
    </message>
    <message>
        <source>No Java version is known for Minecraft %1; nothing was installed</source>
        <translation>No se conoce la versión de Java para Minecraft %1; no se ha instalado nada</translation>
    </message>
    <message>
        <source>%1 ended without writing %2; nothing was installed</source>
        <translation>%1 terminó sin escribir %2; no se ha instalado nada</translation>
    </message>
    <message>
        <source>%1 was still running after %2 minutes and was stopped</source>
        <translation>%1 seguía en marcha al cabo de %2 minutos y se ha detenido</translation>
    </message>
</context>
<context>
    <name>log_view</name>
    <message>
        <source>New lines</source>
        <translation>Líneas nuevas</translation>
    </message>
    <message>
        <source>The command could not be sent.</source>
        <translation>No se ha podido enviar el comando.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Secure connections (TLS) are not available on this computer, so servers, Java and the Playit agent cannot be downloaded.

Install the system&apos;s OpenSSL library (on Debian and Ubuntu: libssl3) and start Hearthyard again.</source>
        <translation>Las conexiones seguras (TLS) no están disponibles en este equipo, así que no se pueden descargar servidores, Java ni el agente de Playit.

Instala la biblioteca OpenSSL del sistema (en Debian y Ubuntu: libssl3) y vuelve a abrir Hearthyard.</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>←  Back</source>
        <translation>←  Atrás</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>＋  Create server</source>
        <translation>＋  Crear servidor</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Start Hearthyard when I log in</source>
        <translation>Abrir Hearthyard al iniciar sesión</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <source>The server list could not be read:

%1

The file has been left as it is. Hearthyard will not change it until it can be read again.</source>
        <translation>No se ha podido leer la lista de servidores:

%1

El archivo se ha dejado tal como está. Hearthyard no lo cambiará hasta que pueda volver a leerlo.</translation>
    </message>
    <message>
        <source>Select the Server Pack (.zip)</source>
        <translation>Elige el paquete de servidor (.zip)</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Archivos ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Modpack</source>
        <translation>Modpack</translation>
    </message>
    <message>
        <source>Installation stopped</source>
        <translation>Instalación detenida</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Server &apos;%1&apos; created successfully. 🎉</source>
        <translation>Servidor &apos;%1&apos; creado correctamente. 🎉</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>There are servers started from the app. Do you want to stop them before exiting?</source>
        <translation>Hay servidores iniciados desde la aplicación. ¿Quieres detenerlos antes de salir?</translation>
    </message>
    <message>
        <source>A folder with a blank</source>
        <translation>Una carpeta con espacios</translation>
    </message>
    <message>
        <source>No ZIP selected: the server has not been created.</source>
        <translation>No se ha elegido ningún ZIP: el servidor no se ha creado.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>✅ Server deleted (moved to deleted folder).</source>
        <translation>✅ Servidor borrado (movido a la carpeta deleted).</translation>
    </message>
    <message>
        <source>Its card offers to finish installing it or to delete it.</source>
        <translation>Su tarjeta te ofrece terminar de instalarlo o borrarlo.</translation>
    </message>
    <message>
        <source>The installation of &apos;%1&apos; was stopped: the server is incomplete and cannot start yet.

%2</source>
        <translation>La instalación de &apos;%1&apos; se ha detenido: el servidor está incompleto y todavía no puede iniciarse.

%2</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>La instalación ha fallado</translation>
    </message>
    <message>
        <source>The installation of &apos;%1&apos; failed:

%2

The server is incomplete and cannot start yet. %3</source>
        <translation>La instalación de &apos;%1&apos; ha fallado:

%2

El servidor está incompleto y todavía no puede iniciarse. %3</translation>
    </message>
    <message>
        <source>This pack&apos;s start script stops when its folder&apos;s path has a blank, and the server is installed in:

%1

Choose a folder for new servers without blanks in the settings (⚙), then create the server again.

Install it in this folder anyway?</source>
        <translation>El script de arranque de este pack se detiene cuando la ruta de su carpeta tiene espacios, y el servidor se instala en:

%1

Elige en los ajustes (⚙) una carpeta para los servidores nuevos sin espacios y vuelve a crear el servidor.

¿Instalarlo en esta carpeta de todos modos?</translation>
    </message>
</context>
<context>
    <name>maven_metadata</name>
    <message>
        <source>not a maven-metadata document</source>
        <translation>no es un documento maven-metadata</translation>
    </message>
</context>
<context>
    <name>meta_lists</name>
    <message>
        <source>no list of game versions</source>
        <translation>falta la lista de versiones del juego</translation>
    </message>
    <message>
        <source>no list of loader versions</source>
        <translation>falta la lista de versiones del cargador</translation>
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
    <message>
        <source>This server pack has no start script (%1) and no server jar, so it cannot be started. Check that the ZIP holds the pack&apos;s server files.</source>
        <translation>Este server pack no tiene script de arranque (%1) ni jar del servidor, así que no se puede iniciar. Comprueba que el ZIP contiene los archivos de servidor del pack.</translation>
    </message>
    <message>
        <source>This server pack only has start files for Windows, and the java line of its %1 cannot be run on this computer as it stands. Use the pack&apos;s server files for Linux, or start it on Windows.</source>
        <translation>Este server pack solo trae archivos de arranque para Windows, y la línea de java de su %1 no se puede ejecutar tal cual en este equipo. Usa los archivos de servidor del pack para Linux, o inícialo en Windows.</translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>I cannot start because port %1 is already in use.</source>
        <translation>No puedo arrancar porque el puerto %1 ya está en uso.</translation>
    </message>
    <message>
        <source>Listening processes:</source>
        <translation>Procesos que escuchan:</translation>
    </message>
    <message>
        <source>Solution: stop the other server or change the port.</source>
        <translation>Solución: detén el otro servidor o cambia el puerto.</translation>
    </message>
</context>
<context>
    <name>pack_detect</name>
    <message>
        <source>%1 %2 for %3</source>
        <translation>%1 %2 para %3</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>a server pack for %1</source>
        <translation>un server pack para %1</translation>
    </message>
    <message>
        <source>a server pack</source>
        <translation>un server pack</translation>
    </message>
    <message>
        <source>%1, started from %2</source>
        <translation>%1, se inicia desde %2</translation>
    </message>
    <message>
        <source>%1, started by %2 (written from %3)</source>
        <translation>%1, se inicia con %2 (escrito a partir de %3)</translation>
    </message>
    <message>
        <source>%1, started by %2</source>
        <translation>%1, se inicia con %2</translation>
    </message>
</context>
<context>
    <name>paper_versions</name>
    <message>
        <source>no list of versions</source>
        <translation>falta la lista de versiones</translation>
    </message>
    <message>
        <source>no list of builds</source>
        <translation>falta la lista de compilaciones</translation>
    </message>
    <message>
        <source>Paper has no build %1 of version %2 that can be downloaded.</source>
        <translation>Paper no tiene ninguna compilación %1 de la versión %2 que se pueda descargar.</translation>
    </message>
</context>
<context>
    <name>playit</name>
    <message>
        <source>Cannot check the Playit agent: the release at %1 publishes no SHA-256 digest for %2. Nothing was downloaded.</source>
        <translation>No se puede comprobar el agente de Playit: la versión publicada en %1 no da ningún resumen SHA-256 para %2. No se ha descargado nada.</translation>
    </message>
    <message>
        <source>Cannot check the Playit agent: the release at %1 lists no file named %2. Nothing was downloaded.</source>
        <translation>No se puede comprobar el agente de Playit: la versión publicada en %1 no incluye ningún archivo llamado %2. No se ha descargado nada.</translation>
    </message>
    <message>
        <source>The Playit agent downloaded from %1 does not match the SHA-256 digest that its release publishes. Nothing was written.</source>
        <translation>El agente de Playit descargado de %1 no coincide con el resumen SHA-256 que publica su versión. No se ha escrito nada.</translation>
    </message>
</context>
<context>
    <name>port_mapping</name>
    <message>
        <source>the router did not grant the mapping</source>
        <translation>el router no concedió la redirección</translation>
    </message>
    <message>
        <source>invalid port</source>
        <translation>puerto no válido</translation>
    </message>
    <message>
        <source>the router did not answer</source>
        <translation>el router no respondió</translation>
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
    <name>purpur_versions</name>
    <message>
        <source>no list of versions</source>
        <translation>falta la lista de versiones</translation>
    </message>
    <message>
        <source>no list of builds</source>
        <translation>falta la lista de compilaciones</translation>
    </message>
    <message>
        <source>Purpur has no build %1 of version %2 that can be downloaded.</source>
        <translation>Purpur no tiene ninguna compilación %1 de la versión %2 que se pueda descargar.</translation>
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
    <message>
        <source>RCON: No answer from %1 within %2 s</source>
        <translation>RCON: %1 no respondió en %2 s</translation>
    </message>
</context>
<context>
    <name>reachability</name>
    <message>
        <source>Press “Open the port on my router”.</source>
        <translation>Pulsa “Abrir el puerto en mi router”.</translation>
    </message>
    <message>
        <source>Use the tunnel instead: open the access guide and choose Playit.</source>
        <translation>Usa el túnel en su lugar: abre la guía de acceso y elige Playit.</translation>
    </message>
    <message>
        <source>Could not read which programs listen on port %1.</source>
        <translation>No se pudo leer qué programas escuchan en el puerto %1.</translation>
    </message>
    <message>
        <source>Port %1 is open only to this computer itself (a loopback address).</source>
        <translation>El puerto %1 solo está abierto para este mismo equipo (una dirección de loopback).</translation>
    </message>
    <message>
        <source>Leave server-ip empty in server.properties, then restart the server.</source>
        <translation>Deja server-ip vacío en server.properties y reinicia el servidor.</translation>
    </message>
    <message>
        <source>The server is running and listens on port %1.</source>
        <translation>El servidor está en marcha y escucha en el puerto %1.</translation>
    </message>
    <message>
        <source>Port %1 is held by a program of another user.</source>
        <translation>El puerto %1 lo ocupa un programa de otro usuario.</translation>
    </message>
    <message>
        <source>Find and close that program, or give this server another port.</source>
        <translation>Busca y cierra ese programa, o dale otro puerto a este servidor.</translation>
    </message>
    <message>
        <source>Another program, of unknown name, holds port %1.</source>
        <translation>Otro programa, de nombre desconocido, ocupa el puerto %1.</translation>
    </message>
    <message>
        <source>Another program, %1, holds port %2.</source>
        <translation>Otro programa, %1, ocupa el puerto %2.</translation>
    </message>
    <message>
        <source>Close that program, or give this server another port.</source>
        <translation>Cierra ese programa, o dale otro puerto a este servidor.</translation>
    </message>
    <message>
        <source>The server is running but does not listen on port %1 yet.</source>
        <translation>El servidor está en marcha, pero aún no escucha en el puerto %1.</translation>
    </message>
    <message>
        <source>Wait until it has started, then check again.</source>
        <translation>Espera a que haya arrancado y vuelve a comprobarlo.</translation>
    </message>
    <message>
        <source>The server is not running.</source>
        <translation>El servidor no está en marcha.</translation>
    </message>
    <message>
        <source>Start the server, then check again.</source>
        <translation>Inicia el servidor y vuelve a comprobarlo.</translation>
    </message>
    <message>
        <source>Could not learn this computer&apos;s address on your network.</source>
        <translation>No se pudo averiguar la dirección de este equipo en tu red.</translation>
    </message>
    <message>
        <source>Check that this computer is connected to your network.</source>
        <translation>Comprueba que este equipo está conectado a tu red.</translation>
    </message>
    <message>
        <source>This computer&apos;s address changed from %1 to %2 since the port was forwarded, so the router still sends players to %1.</source>
        <translation>La dirección de este equipo cambió de %1 a %2 desde que se redirigió el puerto, así que el router sigue enviando a los jugadores a %1.</translation>
    </message>
    <message>
        <source>Open the port on your router again, or change the rule&apos;s destination IP to %1.</source>
        <translation>Vuelve a abrir el puerto en tu router, o cambia la IP de destino de la regla a %1.</translation>
    </message>
    <message>
        <source>This computer&apos;s address on your network is %1.</source>
        <translation>La dirección de este equipo en tu red es %1.</translation>
    </message>
    <message>
        <source>No firewall was found on this computer.</source>
        <translation>No se encontró ningún firewall en este equipo.</translation>
    </message>
    <message>
        <source>the firewall is not active, so it lets port %1 in.</source>
        <translation>El firewall no está activo, así que deja entrar las conexiones al puerto %1.</translation>
    </message>
    <message>
        <source>The firewall (%1) is not active, so it lets port %2 in.</source>
        <translation>El firewall (%1) no está activo, así que deja entrar las conexiones al puerto %2.</translation>
    </message>
    <message>
        <source>the firewall lets port %1 in.</source>
        <translation>El firewall deja entrar las conexiones al puerto %1.</translation>
    </message>
    <message>
        <source>The firewall (%1) lets port %2 in.</source>
        <translation>El firewall (%1) deja entrar las conexiones al puerto %2.</translation>
    </message>
    <message>
        <source>the firewall blocks port %1.</source>
        <translation>El firewall bloquea el puerto %1.</translation>
    </message>
    <message>
        <source>The firewall (%1) blocks port %2.</source>
        <translation>El firewall (%1) bloquea el puerto %2.</translation>
    </message>
    <message>
        <source>Allow incoming TCP connections to port %1.</source>
        <translation>Permite las conexiones TCP entrantes al puerto %1.</translation>
    </message>
    <message>
        <source>Run this command to open it:</source>
        <translation>Ejecuta este comando para abrirlo:</translation>
    </message>
    <message>
        <source>Could not tell whether the firewall lets port %1 in.</source>
        <translation>No se pudo saber si el firewall deja entrar las conexiones al puerto %1.</translation>
    </message>
    <message>
        <source>Could not tell whether the firewall (%1) lets port %2 in.</source>
        <translation>No se pudo saber si el firewall (%1) deja entrar las conexiones al puerto %2.</translation>
    </message>
    <message>
        <source>Could not tell whether the firewall (%1) lets port %2 in: %3.</source>
        <translation>No se pudo saber si el firewall (%1) deja entrar las conexiones al puerto %2: %3.</translation>
    </message>
    <message>
        <source>Could not tell whether the firewall lets port %1 in: %2.</source>
        <translation>No se pudo saber si el firewall deja entrar las conexiones al puerto %1: %2.</translation>
    </message>
    <message>
        <source>If it blocks the port, this command opens it:</source>
        <translation>Si bloquea el puerto, este comando lo abre:</translation>
    </message>
    <message>
        <source>The router was not asked.</source>
        <translation>No se consultó al router.</translation>
    </message>
    <message>
        <source>No router answered by UPnP or NAT-PMP, so the port cannot be opened automatically.</source>
        <translation>Ningún router respondió por UPnP ni NAT-PMP, así que el puerto no se puede abrir automáticamente.</translation>
    </message>
    <message>
        <source>Forward port %1 by hand in your router&apos;s settings (see the port-forwarding guide).</source>
        <translation>Redirige el puerto %1 a mano en los ajustes de tu router (mira la guía de redirección de puertos).</translation>
    </message>
    <message>
        <source>it says it has no public address of its own</source>
        <translation>dice que no tiene dirección pública propia</translation>
    </message>
    <message>
        <source>it does not tell its external address</source>
        <translation>no indica su dirección externa</translation>
    </message>
    <message>
        <source>its external address is %1</source>
        <translation>su dirección externa es %1</translation>
    </message>
    <message>
        <source>The router (%1) forwards port %2 to this computer; %3.</source>
        <translation>El router (%1) redirige el puerto %2 a este equipo; %3.</translation>
    </message>
    <message>
        <source>The router forwards port %1 to another computer, %2.</source>
        <translation>El router redirige el puerto %1 a otro equipo, %2.</translation>
    </message>
    <message>
        <source>Give this server another port, or change that forward in the router by hand.</source>
        <translation>Dale otro puerto a este servidor, o cambia esa redirección en el router a mano.</translation>
    </message>
    <message>
        <source>The router (%1) answers, but says it has no public address of its own, so it cannot forward port %2.</source>
        <translation>El router (%1) responde, pero dice que no tiene dirección pública propia, así que no puede redirigir el puerto %2.</translation>
    </message>
    <message>
        <source>The router answers by NAT-PMP (%1) but cannot tell whether port %2 is forwarded.</source>
        <translation>El router responde por NAT-PMP (%1), pero no puede indicar si el puerto %2 está redirigido.</translation>
    </message>
    <message>
        <source>The router (%1) answers, but does not forward port %2; %3.</source>
        <translation>El router (%1) responde, pero no redirige el puerto %2; %3.</translation>
    </message>
    <message>
        <source>The router holds the public address %1, so port forwarding can work.</source>
        <translation>El router tiene la dirección pública %1, así que la redirección de puertos puede funcionar.</translation>
    </message>
    <message>
        <source>Port forwarding cannot work on this network: the router has no public address of its own, so your provider shares the public address %1 among many customers.</source>
        <translation>La redirección de puertos no puede funcionar en esta red: el router no tiene dirección pública propia, así que tu proveedor comparte la dirección pública %1 entre muchos clientes.</translation>
    </message>
    <message>
        <source>Port forwarding cannot work on this network: your provider shares one public address among many customers (the router&apos;s external address is %1).</source>
        <translation>La redirección de puertos no puede funcionar en esta red: tu proveedor comparte una dirección pública entre muchos clientes (la dirección externa del router es %1).</translation>
    </message>
    <message>
        <source>Port forwarding cannot work on this network: the router&apos;s external address %1 is not the public address %2, so your provider shares it among many customers.</source>
        <translation>La redirección de puertos no puede funcionar en esta red: la dirección externa del router, %1, no es la dirección pública %2, así que tu proveedor la comparte entre muchos clientes.</translation>
    </message>
    <message>
        <source>Port forwarding cannot work on this network: the router is itself behind another router (its external address %1 is private).</source>
        <translation>La redirección de puertos no puede funcionar en esta red: el router está a su vez detrás de otro router (su dirección externa %1 es privada).</translation>
    </message>
    <message>
        <source>The router&apos;s external address is unknown, so a shared public address (CGNAT) cannot be ruled out.</source>
        <translation>Se desconoce la dirección externa del router, así que no se puede descartar una dirección pública compartida (CGNAT).</translation>
    </message>
    <message>
        <source>The public address is unknown, so it cannot be compared with the router&apos;s external address %1.</source>
        <translation>Se desconoce la dirección pública, así que no se puede comparar con la dirección externa del router, %1.</translation>
    </message>
    <message>
        <source>The public address is unknown, so it could not be tried from this computer.</source>
        <translation>Se desconoce la dirección pública, así que no se pudo probar desde este equipo.</translation>
    </message>
    <message>
        <source>%1 was not tried from this computer.</source>
        <translation>No se probó %1 desde este equipo.</translation>
    </message>
    <message>
        <source>Connecting from this computer to %1 worked, so the forward works.</source>
        <translation>La conexión desde este equipo a %1 funcionó, así que la redirección funciona.</translation>
    </message>
    <message>
        <source>Connecting from this computer to %1 failed. That alone proves nothing: many routers do not connect their own network to their public address.</source>
        <translation>La conexión desde este equipo a %1 falló. Eso solo no demuestra nada: muchos routers no conectan su propia red con su dirección pública.</translation>
    </message>
    <message>
        <source>Ask a friend to try joining.</source>
        <translation>Pide a un amigo que intente entrar.</translation>
    </message>
    <message>
        <source>Port forwarding cannot work on this network (shared public address) — use the tunnel</source>
        <translation>La redirección de puertos no puede funcionar en esta red (dirección pública compartida): usa el túnel</translation>
    </message>
    <message>
        <source>Port forwarding cannot work on this network (a second router in front) — use the tunnel</source>
        <translation>La redirección de puertos no puede funcionar en esta red (hay un segundo router delante): usa el túnel</translation>
    </message>
    <message>
        <source>Friends can join at %1:%2</source>
        <translation>Tus amigos pueden entrar en %1:%2</translation>
    </message>
    <message>
        <source>Friends cannot join yet: %1</source>
        <translation>Tus amigos aún no pueden entrar: %1</translation>
    </message>
    <message>
        <source>Could not tell whether friends can join: %1</source>
        <translation>No se pudo saber si tus amigos pueden entrar: %1</translation>
    </message>
    <message>
        <source>Could not tell whether friends can join.</source>
        <translation>No se pudo saber si tus amigos pueden entrar.</translation>
    </message>
</context>
<context>
    <name>reachability_panel</name>
    <message>
        <source>Friends can join? Not checked yet.</source>
        <translation>¿Pueden entrar tus amigos? Aún no se ha comprobado.</translation>
    </message>
    <message>
        <source>🔍 Check again</source>
        <translation>🔍 Volver a comprobar</translation>
    </message>
    <message>
        <source>All checks</source>
        <translation>Ver detalles</translation>
    </message>
    <message>
        <source>Close the port on my router</source>
        <translation>Cerrar el puerto en mi router</translation>
    </message>
    <message>
        <source>Open the port on my router</source>
        <translation>Abrir el puerto en mi router</translation>
    </message>
    <message>
        <source>Checking whether friends can join…</source>
        <translation>Comprobando si tus amigos pueden entrar…</translation>
    </message>
    <message>
        <source>Asking the router to close the port…</source>
        <translation>Pidiendo al router que cierre el puerto…</translation>
    </message>
    <message>
        <source>Asking the router to open the port…</source>
        <translation>Pidiendo al router que abra el puerto…</translation>
    </message>
    <message>
        <source>No router answered by UPnP or NAT-PMP: forward port %1 by hand in your router&apos;s settings.</source>
        <translation>Ningún router respondió por UPnP ni NAT-PMP: redirige el puerto %1 a mano en los ajustes de tu router.</translation>
    </message>
    <message>
        <source>The router no longer forwards port %1 to this computer.</source>
        <translation>El router ya no redirige el puerto %1 a este equipo.</translation>
    </message>
    <message>
        <source>The router did not remove the forward of port %1.</source>
        <translation>El router no quitó la redirección del puerto %1.</translation>
    </message>
    <message>
        <source>The router forwards port %1 to this computer (%2). The mapping is renewed while the server runs.</source>
        <translation>El router redirige el puerto %1 a este equipo (%2). La redirección se renueva mientras el servidor está en marcha.</translation>
    </message>
    <message>
        <source>The router refused to open port %1.</source>
        <translation>El router se negó a abrir el puerto %1.</translation>
    </message>
    <message>
        <source>The router refused to open port %1 (%2).</source>
        <translation>El router se negó a abrir el puerto %1 (%2).</translation>
    </message>
    <message>
        <source>Port %1 is already forwarded to another computer; that forward was left as it is.</source>
        <translation>El puerto %1 ya está redirigido a otro equipo; esa redirección se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>Port %1 is already forwarded to another computer (%2); that forward was left as it is.</source>
        <translation>El puerto %1 ya está redirigido a otro equipo (%2); esa redirección se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>Can my friends join?</source>
        <translation>¿Pueden entrar mis amigos?</translation>
    </message>
    <message>
        <source>📋 Copy</source>
        <translation>📋 Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ready_folder</name>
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
    <name>saving_resume</name>
    <message>
        <source>the file rcon_password.txt is missing</source>
        <translation>falta el archivo rcon_password.txt</translation>
    </message>
    <message>
        <source>[Hearthyard] Saving of the world had been left off by a backup that was cut short (Hearthyard ended during it). Saving has been turned back on.</source>
        <translation>[Hearthyard] Una copia de seguridad que se cortó a medias (Hearthyard se cerró durante ella) había dejado desactivado el guardado del mundo. El guardado se ha vuelto a activar.</translation>
    </message>
    <message>
        <source>[Hearthyard] Saving of the world had been left off by a backup that was cut short (Hearthyard ended during it), and it could not be turned back on: %1. Type &quot;save-on&quot; in this console.</source>
        <translation>[Hearthyard] Una copia de seguridad que se cortó a medias (Hearthyard se cerró durante ella) había dejado desactivado el guardado del mundo, y no se ha podido volver a activar: %1. Escribe &quot;save-on&quot; en esta consola.</translation>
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
    <name>server_deletion</name>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>First STOP the server before deleting it.</source>
        <translation>DETÉN el servidor antes de borrarlo.</translation>
    </message>
    <message>
        <source>⚠️ Delete server</source>
        <translation>⚠️ Borrar servidor</translation>
    </message>
    <message>
        <source>Delete this server?</source>
        <translation>¿Borrar este servidor?</translation>
    </message>
    <message>
        <source>Its files will be moved to a &apos;deleted&apos; folder
so you can recover it if you change your mind.</source>
        <translation>Sus archivos se moverán a una carpeta &apos;deleted&apos;
para que puedas recuperarlo si cambias de opinión.</translation>
    </message>
    <message>
        <source>A backup of this server is under way. Try again in a moment.</source>
        <translation>Hay una copia de seguridad de este servidor en curso. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>It was started while the question was open, so nothing was changed.</source>
        <translation>Se inició mientras la pregunta estaba abierta, así que no se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>server_detail</name>
    <message>
        <source>Server not found</source>
        <translation>No se ha encontrado el servidor</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Dirección del servidor:</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>Detectando...</translation>
    </message>
    <message>
        <source>📋 Copy</source>
        <translation>📋 Copiar</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>JUGADORES</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <source>Players online</source>
        <translation>Jugadores conectados</translation>
    </message>
    <message>
        <source>Nobody online</source>
        <translation>No hay nadie conectado</translation>
    </message>
    <message>
        <source>Server output</source>
        <translation>Salida del servidor</translation>
    </message>
    <message>
        <source>📋  Console</source>
        <translation>📋  Consola</translation>
    </message>
    <message>
        <source>⚙️  Configuración</source>
        <translation>⚙️  Configuración</translation>
    </message>
    <message>
        <source>🔧  Advanced</source>
        <translation>🔧  Avanzado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No disponible</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>Puerto en uso</translation>
    </message>
    <message>
        <source>Java for this pack</source>
        <translation>Java para este pack</translation>
    </message>
    <message>
        <source>This pack is for Minecraft %1, which needs Java %2, and its folder holds Java %3, so it would not start.

Download Java %2 for it now? (The old one is kept in the server&apos;s deleted folder.)</source>
        <translation>Este pack es para Minecraft %1, que necesita Java %2, y su carpeta tiene Java %3, así que no arrancaría.

¿Descargar Java %2 para él ahora? (El anterior se guarda en la carpeta deleted del servidor.)</translation>
    </message>
</context>
<context>
    <name>server_detail_config</name>
    <message>
        <source>Player nickname</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>  Allow non-premium (online-mode=false)</source>
        <translation>  Permitir cuentas no premium (online-mode=false)</translation>
    </message>
    <message>
        <source>RAM (GB):</source>
        <translation>RAM (GB):</translation>
    </message>
    <message>
        <source>💾  Save</source>
        <translation>💾  Guardar</translation>
    </message>
    <message>
        <source>Range: 2-24 GB. Applies on next server restart.</source>
        <translation>Rango: 2-24 GB. Se aplica la próxima vez que reinicies el servidor.</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Lista blanca</translation>
    </message>
    <message>
        <source>  Enable whitelist</source>
        <translation>  Activar la lista blanca</translation>
    </message>
    <message>
        <source>＋ Add</source>
        <translation>＋ Añadir</translation>
    </message>
    <message>
        <source>− Remove</source>
        <translation>− Quitar</translation>
    </message>
    <message>
        <source>Operators (OP)</source>
        <translation>Operadores (OP)</translation>
    </message>
    <message>
        <source>⭐  Grant OP</source>
        <translation>⭐  Dar OP</translation>
    </message>
    <message>
        <source>OP = operator. Allows using administration commands in-game.</source>
        <translation>OP = operador. Permite usar comandos de administración dentro del juego.</translation>
    </message>
    <message>
        <source>⏳ Waiting for the server&apos;s answer…</source>
        <translation>⏳ Esperando la respuesta del servidor…</translation>
    </message>
</context>
<context>
    <name>server_detail_console</name>
    <message>
        <source>Last hour</source>
        <translation>Última hora</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>JUGADORES</translation>
    </message>
    <message>
        <source>📈  Graphs</source>
        <translation>📈  Gráficas</translation>
    </message>
</context>
<context>
    <name>server_detail_health</name>
    <message>
        <source>Did not start (%1)</source>
        <translation>No ha arrancado (%1)</translation>
    </message>
    <message>
        <source>Crashed at %1</source>
        <translation>Se ha cerrado inesperadamente a las %1</translation>
    </message>
    <message>
        <source>Did not start (%1) (exit code %2)</source>
        <translation>No ha arrancado (%1) (código de salida %2)</translation>
    </message>
    <message>
        <source>Crashed at %1 (exit code %2)</source>
        <translation>Se ha cerrado inesperadamente a las %1 (código de salida %2)</translation>
    </message>
    <message>
        <source>Not responding since %1</source>
        <translation>No responde desde las %1</translation>
    </message>
    <message>
        <source>Restarted: it stopped responding at %1</source>
        <translation>Reiniciado: dejó de responder a las %1</translation>
    </message>
    <message>
        <source>Restarted after a crash at %1</source>
        <translation>Reiniciado tras un fallo a las %1</translation>
    </message>
    <message>
        <source>Reading its last output…</source>
        <translation>Leyendo su última salida…</translation>
    </message>
    <message>
        <source>Memory setting</source>
        <translation>Ajuste de memoria</translation>
    </message>
    <message>
        <source>World backups</source>
        <translation>Copias de seguridad del mundo</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>  Restart after a crash</source>
        <translation>  Reiniciar tras un fallo</translation>
    </message>
    <message>
        <source>  Start with the application</source>
        <translation>  Iniciar con la aplicación</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>server_detail_world</name>
    <message>
        <source>Take a safety backup of the current world first</source>
        <translation>Hacer antes una copia preventiva del mundo actual</translation>
    </message>
    <message>
        <source>World management</source>
        <translation>Gestión del mundo</translation>
    </message>
    <message>
        <source>📦  Backup world (.zip)</source>
        <translation>📦  Hacer copia del mundo (.zip)</translation>
    </message>
    <message>
        <source>🔄  Regenerate overworld</source>
        <translation>🔄  Regenerar overworld</translation>
    </message>
    <message>
        <source>🔄  Regenerate nether</source>
        <translation>🔄  Regenerar nether</translation>
    </message>
    <message>
        <source>⚠️ Regenerating DELETES the current world. It will be moved to a backup folder before being deleted.</source>
        <translation>⚠️ Regenerar BORRA el mundo actual. Se moverá a una carpeta de copias de seguridad antes de borrarlo.</translation>
    </message>
    <message>
        <source>Previous backups</source>
        <translation>Copias de seguridad anteriores</translation>
    </message>
    <message>
        <source>🔃  Refresh</source>
        <translation>🔃  Actualizar</translation>
    </message>
    <message>
        <source>⏪  Restore backup</source>
        <translation>⏪  Restaurar copia</translation>
    </message>
    <message>
        <source>Tip: turn off the server before restoring. The current world will be saved in the &apos;deleted&apos; folder.</source>
        <translation>Consejo: apaga el servidor antes de restaurar. El mundo actual se guardará en la carpeta &apos;deleted&apos;.</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Zona de peligro</translation>
    </message>
    <message>
        <source>These actions are irreversible. Make sure you have a backup before continuing.</source>
        <translation>Estas acciones son irreversibles. Asegúrate de tener una copia de seguridad antes de continuar.</translation>
    </message>
    <message>
        <source>🗑️  Delete server</source>
        <translation>🗑️  Borrar servidor</translation>
    </message>
    <message>
        <source>Scheduled backups</source>
        <translation>Copias de seguridad programadas</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every %1 hours</source>
        <translation>Cada %1 horas</translation>
    </message>
    <message>
        <source>Daily at</source>
        <translation>Cada día a las</translation>
    </message>
    <message>
        <source>Back up the world:</source>
        <translation>Hacer copia del mundo:</translation>
    </message>
    <message>
        <source>Only while players were online since the last backup</source>
        <translation>Solo si ha habido jugadores conectados desde la última copia</translation>
    </message>
    <message>
        <source>Keep the last</source>
        <translation>Conservar las últimas</translation>
    </message>
    <message>
        <source>scheduled backups, plus one a day for 7 days and one a week for 4 weeks. Oldest scheduled ones go first past %1 of backups in all. Manual backups and safety copies are never removed.</source>
        <translation>copias programadas, más una al día durante 7 días y una a la semana durante 4 semanas. Al pasar de %1 de copias en total se borran primero las programadas más antiguas. Las copias manuales y las preventivas nunca se borran.</translation>
    </message>
    <message>
        <source>The safety backup failed, so nothing was changed:</source>
        <translation>La copia preventiva ha fallado, así que no se ha cambiado nada:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>The world folder does not exist yet.</source>
        <translation>La carpeta del mundo aún no existe.</translation>
    </message>
    <message>
        <source>Start the server at least once.</source>
        <translation>Inicia el servidor al menos una vez.</translation>
    </message>
    <message>
        <source>✅ Backup created:</source>
        <translation>✅ Copia de seguridad creada:</translation>
    </message>
    <message>
        <source>A backup of this server is under way. Try again in a moment.</source>
        <translation>Hay una copia de seguridad de este servidor en curso. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>To create a backup, first STOP the server.</source>
        <translation>Para hacer una copia de seguridad, primero DETÉN el servidor.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Select a backup from the list.</source>
        <translation>Elige una copia de seguridad de la lista.</translation>
    </message>
    <message>
        <source>That backup no longer exists.</source>
        <translation>Esa copia de seguridad ya no existe.</translation>
    </message>
    <message>
        <source>To restore a backup, first STOP the server.</source>
        <translation>Para restaurar una copia de seguridad, primero DETÉN el servidor.</translation>
    </message>
    <message>
        <source>⚠️ Restore backup</source>
        <translation>⚠️ Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>¿Restaurar esta copia de seguridad?</translation>
    </message>
    <message>
        <source>The current world will be moved to the &apos;deleted&apos; folder.</source>
        <translation>El mundo actual se moverá a la carpeta &apos;deleted&apos;.</translation>
    </message>
    <message>
        <source>✅ Backup restored. You can now start the server.</source>
        <translation>✅ Copia de seguridad restaurada. Ya puedes iniciar el servidor.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Regenerar</translation>
    </message>
    <message>
        <source>To regenerate, first STOP the server.</source>
        <translation>Para regenerar, primero DETÉN el servidor.</translation>
    </message>
    <message>
        <source>The folder to regenerate (%1) does not exist yet.</source>
        <translation>La carpeta que se va a regenerar (%1) aún no existe.</translation>
    </message>
    <message>
        <source>⚠️ Confirm regeneration</source>
        <translation>⚠️ Confirmar la regeneración</translation>
    </message>
    <message>
        <source>Are you sure you want to regenerate %1?</source>
        <translation>¿Seguro que quieres regenerar el %1?</translation>
    </message>
    <message>
        <source>This action will DELETE the current %1 world.</source>
        <translation>Esta acción BORRARÁ el mundo %1 actual.</translation>
    </message>
    <message>
        <source>It will be moved to a backup folder before deleting.</source>
        <translation>Se moverá a una carpeta de copias de seguridad antes de borrarlo.</translation>
    </message>
    <message>
        <source>✅ %1 regenerated.</source>
        <translation>✅ %1 regenerado.</translation>
    </message>
    <message>
        <source>It will be recreated when the server starts again.</source>
        <translation>Se volverá a crear cuando el servidor se inicie de nuevo.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>✅ Server deleted (moved to deleted folder).</source>
        <translation>✅ Servidor borrado (movido a la carpeta deleted).</translation>
    </message>
    <message>
        <source>Go back to refresh the list.</source>
        <translation>Vuelve atrás para actualizar la lista.</translation>
    </message>
    <message>
        <source>⏳ Backing up the world…</source>
        <translation>⏳ Haciendo la copia de seguridad del mundo…</translation>
    </message>
    <message>
        <source>It was started while the question was open, so nothing was changed.</source>
        <translation>Se inició mientras la pregunta estaba abierta, así que no se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>server_grid</name>
    <message>
        <source>(unnamed)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>⚠ Backup failed %1: %2</source>
        <translation>⚠ Falló la copia de seguridad %1: %2</translation>
    </message>
    <message>
        <source>💾 No backup yet</source>
        <translation>💾 Aún no hay copia de seguridad</translation>
    </message>
    <message>
        <source>Your servers</source>
        <translation>Tus servidores</translation>
    </message>
    <message>
        <source>Select one to manage it</source>
        <translation>Elige uno para gestionarlo</translation>
    </message>
    <message>
        <source>You don&apos;t have any servers yet</source>
        <translation>Todavía no tienes ningún servidor</translation>
    </message>
    <message>
        <source>Click &quot;Create server&quot; to start</source>
        <translation>Pulsa &quot;Crear servidor&quot; para empezar</translation>
    </message>
    <message>
        <source>The server list could not be read</source>
        <translation>No se ha podido leer la lista de servidores</translation>
    </message>
    <message>
        <source>The file has been left as it is. Repair it or move it away, then read it again.</source>
        <translation>El archivo se ha dejado tal como está. Repáralo o muévelo a otro sitio y vuelve a leerlo.</translation>
    </message>
    <message>
        <source>📂  Open its folder</source>
        <translation>📂  Abrir su carpeta</translation>
    </message>
    <message>
        <source>🔄  Read it again</source>
        <translation>🔄  Volver a leerlo</translation>
    </message>
    <message>
        <source>⚠ Incomplete</source>
        <translation>⚠ Incompleto</translation>
    </message>
    <message>
        <source>This server is not completely installed: it cannot start yet.</source>
        <translation>Este servidor no está instalado del todo: todavía no puede iniciarse.</translation>
    </message>
    <message>
        <source>Finish installing</source>
        <translation>Terminar la instalación</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>server_kind</name>
    <message>
        <source>build %1</source>
        <translation>compilación %1</translation>
    </message>
    <message>
        <source>loader %1</source>
        <translation>loader %1</translation>
    </message>
</context>
<context>
    <name>server_manager</name>
    <message>
        <source>%1: another program has been changing the file for more than 10 seconds</source>
        <translation>%1: otro programa lleva más de 10 segundos modificando el archivo</translation>
    </message>
    <message>
        <source>%1.lock: the lock file cannot be made</source>
        <translation>%1.lock: no se puede crear el archivo de bloqueo</translation>
    </message>
    <message>
        <source>Server not found</source>
        <translation>No se ha encontrado el servidor</translation>
    </message>
    <message>
        <source>This server is no longer in the server list: it has been deleted.</source>
        <translation>Este servidor ya no está en la lista de servidores: se ha eliminado.</translation>
    </message>
    <message>
        <source>The server list could not be read.</source>
        <translation>No se ha podido leer la lista de servidores.</translation>
    </message>
</context>
<context>
    <name>server_stop</name>
    <message>
        <source>[Hearthyard] The server did not finish saving within %1 seconds; it is being ended.</source>
        <translation>[Hearthyard] El servidor no ha terminado de guardar en %1 segundos; se está cerrando.</translation>
    </message>
</context>
<context>
    <name>settings_dialog</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>El del sistema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The new language will be used the next time Hearthyard starts.</source>
        <translation>El nuevo idioma se usará la próxima vez que inicies Hearthyard.</translation>
    </message>
    <message>
        <source>Folder for new servers</source>
        <translation>Carpeta de los servidores nuevos</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>The servers you have stay where they are. Some packs&apos; start scripts will not run from a folder whose path has a blank.</source>
        <translation>Los servidores que ya tienes se quedan donde están. Los scripts de arranque de algunos packs no funcionan desde una carpeta con espacios en su ruta.</translation>
    </message>
</context>
<context>
    <name>staged_extract</name>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Cannot create a new folder in %1</source>
        <translation>No se puede crear una carpeta nueva en %1</translation>
    </message>
    <message>
        <source>Cannot move %1 to %2: %3</source>
        <translation>No se puede mover %1 a %2: %3</translation>
    </message>
    <message>
        <source>a link is in the way</source>
        <translation>hay un enlace en medio</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>hay una carpeta en medio</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation>No se puede leer la carpeta %1: %2</translation>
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
    <name>stat_graph</name>
    <message>
        <source>%1   %2   peak %3</source>
        <translation>%1   %2   pico %3</translation>
    </message>
    <message>
        <source>60 min ago</source>
        <translation>hace 60 min</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ahora</translation>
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
    <name>text_io</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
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
</context>
<context>
    <name>vanilla_versions</name>
    <message>
        <source>the manifest has no list of versions</source>
        <translation>el manifest no tiene lista de versiones</translation>
    </message>
    <message>
        <source>The description of version %1 does not match its published SHA-1 checksum, so it was not used. Try again later.</source>
        <translation>La descripción de la versión %1 no coincide con su suma SHA-1 publicada, así que no se ha usado. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Version %1 has no server download; choose another version.</source>
        <translation>La versión %1 no tiene descarga de servidor; elige otra versión.</translation>
    </message>
</context>
<context>
    <name>version_change</name>
    <message>
        <source>Cannot move %1 to %2: %3</source>
        <translation>No se puede mover %1 a %2: %3</translation>
    </message>
    <message>
        <source>The server is running. Stop it before changing its version.</source>
        <translation>El servidor está en marcha. Detenlo antes de cambiar su versión.</translation>
    </message>
    <message>
        <source>%1 is not part of the installation, so it is not moved aside.</source>
        <translation>%1 no forma parte de la instalación, así que no se aparta.</translation>
    </message>
    <message>
        <source>The safety backup failed, so nothing was changed: %1</source>
        <translation>La copia preventiva ha fallado, así que no se ha cambiado nada: %1</translation>
    </message>
    <message>
        <source>Nothing was changed: %1</source>
        <translation>No se ha cambiado nada: %1</translation>
    </message>
    <message>
        <source>Some files could not be put back; they are still in %1:</source>
        <translation>Algunos archivos no se han podido devolver a su sitio; siguen en %1:</translation>
    </message>
    <message>
        <source>Cannot move %1 to %2: something is already there.</source>
        <translation>No se puede mover %1 a %2: ya hay algo ahí.</translation>
    </message>
</context>
<context>
    <name>version_rule</name>
    <message>
        <source>data version %1</source>
        <translation>versión de datos %1</translation>
    </message>
    <message>
        <source>the chosen version</source>
        <translation>la versión elegida</translation>
    </message>
    <message>
        <source>The world&apos;s version could not be read (%1), so it cannot be checked against %2. A backup of the world is taken first.</source>
        <translation>No se ha podido leer la versión del mundo (%1), así que no se puede comprobar con %2. Antes se hace una copia del mundo.</translation>
    </message>
    <message>
        <source>This world comes from a game version older than 1.9 and %1 does not say which worlds it can open, so they cannot be compared. A backup of the world is taken first.</source>
        <translation>Este mundo viene de una versión del juego anterior a la 1.9 y %1 no indica qué mundos puede abrir, así que no se pueden comparar. Antes se hace una copia del mundo.</translation>
    </message>
    <message>
        <source>%1 does not say which worlds it can open, so it cannot be checked against this world (last played with %2). If %2 is newer, the world will not open; a backup of the world is taken first.</source>
        <translation>%1 no indica qué mundos puede abrir, así que no se puede comprobar con este mundo (jugado por última vez con %2). Si %2 es más reciente, el mundo no se abrirá; antes se hace una copia del mundo.</translation>
    </message>
    <message>
        <source>This world was last played with a newer game version (%1); older versions cannot open it. Choose %1 or a later version.</source>
        <translation>Este mundo se jugó por última vez con una versión más reciente del juego (%1); las versiones anteriores no pueden abrirlo. Elige la %1 o una posterior.</translation>
    </message>
</context>
<context>
    <name>whitelist_file</name>
    <message>
        <source>Cannot update %1: %2. The file was left as it is.</source>
        <translation>No se puede actualizar %1: %2. El archivo se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>it is not valid JSON</source>
        <translation>no es JSON válido</translation>
    </message>
    <message>
        <source>it does not hold a JSON list</source>
        <translation>no contiene una lista JSON</translation>
    </message>
    <message>
        <source>Cannot write %1: the server folder does not exist</source>
        <translation>No se puede escribir %1: la carpeta del servidor no existe</translation>
    </message>
</context>
<context>
    <name>wizard</name>
    <message>
        <source>Create server</source>
        <translation>Crear servidor</translation>
    </message>
    <message>
        <source>Next  →</source>
        <translation>Siguiente  →</translation>
    </message>
    <message>
        <source>Server type</source>
        <translation>Tipo de servidor</translation>
    </message>
    <message>
        <source>Public access</source>
        <translation>Acceso público</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Choose server type</source>
        <translation>Elige el tipo de servidor</translation>
    </message>
    <message>
        <source>Select the type of server you want to create.</source>
        <translation>Elige el tipo de servidor que quieres crear.</translation>
    </message>
    <message>
        <source>🌐  playit.gg  (recommended)</source>
        <translation>🌐  playit.gg  (recomendado)</translation>
    </message>
    <message>
        <source>No need to touch your router.</source>
        <translation>No hace falta tocar el router.</translation>
    </message>
    <message>
        <source>Playit creates an automatic tunnel.</source>
        <translation>Playit crea un túnel automático.</translation>
    </message>
    <message>
        <source>The easiest option to get started!</source>
        <translation>¡La opción más fácil para empezar!</translation>
    </message>
    <message>
        <source>🔧  Port Forwarding</source>
        <translation>🔧  Redirección de puertos</translation>
    </message>
    <message>
        <source>You open ports manually on your router.</source>
        <translation>Abres los puertos a mano en tu router.</translation>
    </message>
    <message>
        <source>More control, but requires configuration.</source>
        <translation>Más control, pero requiere configuración.</translation>
    </message>
    <message>
        <source>Recommended if you know what you&apos;re doing.</source>
        <translation>Recomendado si sabes lo que haces.</translation>
    </message>
    <message>
        <source>How will your friends connect?</source>
        <translation>¿Cómo se conectarán tus amigos?</translation>
    </message>
    <message>
        <source>Choose how you want your friends to be able to join the server.</source>
        <translation>Elige cómo quieres que tus amigos puedan entrar al servidor.</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Ajustes del servidor</translation>
    </message>
    <message>
        <source>You can change all of this later from the server settings.</source>
        <translation>Puedes cambiar todo esto más tarde desde los ajustes del servidor.</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Nombre del servidor</translation>
    </message>
    <message>
        <source>E.g. Survival with friends</source>
        <translation>Ej.: Supervivencia con amigos</translation>
    </message>
    <message>
        <source>Icon (emoji)</source>
        <translation>Icono (emoji)</translation>
    </message>
    <message>
        <source>E.g. 🧱 ⚔️ 🌲</source>
        <translation>Ej.: 🧱 ⚔️ 🌲</translation>
    </message>
    <message>
        <source>Allow non-premium (cracked mode)</source>
        <translation>Permitir no premium (modo pirata)</translation>
    </message>
    <message>
        <source>RAM limit (GB)</source>
        <translation>Límite de RAM (GB)</translation>
    </message>
    <message>
        <source>💡 Recommended: 6-8 GB for Vanilla, 10-12 GB for modpacks. If your PC is slow, lower it to 4-6 GB.</source>
        <translation>💡 Recomendado: 6-8 GB para Vanilla, 10-12 GB para modpacks. Si tu PC es lento, bájalo a 4-6 GB.</translation>
    </message>
    <message>
        <source>🚀  Create server</source>
        <translation>🚀  Crear servidor</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elige</translation>
    </message>
    <message>
        <source>Click one of the options to choose the server type.</source>
        <translation>Pulsa una de las opciones para elegir el tipo de servidor.</translation>
    </message>
    <message>
        <source>Click one of the options to choose how friends will connect.</source>
        <translation>Pulsa una de las opciones para elegir cómo se conectarán tus amigos.</translation>
    </message>
    <message>
        <source>Missing name</source>
        <translation>Falta el nombre</translation>
    </message>
    <message>
        <source>Enter a name for your server</source>
        <translation>Escribe un nombre para tu servidor</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Choose the version</source>
        <translation>Elige la versión</translation>
    </message>
    <message>
        <source>The newest release is chosen for you; pick an older one if your friends play on it.</source>
        <translation>Ya está elegida la versión más reciente; elige una anterior si tus amigos juegan en ella.</translation>
    </message>
    <message>
        <source>Show snapshots</source>
        <translation>Mostrar snapshots</translation>
    </message>
    <message>
        <source>Loader version</source>
        <translation>Versión del loader</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>%1 version</source>
        <translation>Versión de %1</translation>
    </message>
    <message>
        <source>Loading the versions of %1…</source>
        <translation>Cargando las versiones de %1…</translation>
    </message>
    <message>
        <source>The list of versions could not be read</source>
        <translation>No se pudo leer la lista de versiones</translation>
    </message>
    <message>
        <source>%1 lists no versions.</source>
        <translation>%1 no publica ninguna versión.</translation>
    </message>
    <message>
        <source>The versions could not be loaded. Check your internet connection and try again.

%1</source>
        <translation>No se pudieron cargar las versiones. Comprueba tu conexión a internet y vuelve a intentarlo.

%1</translation>
    </message>
    <message>
        <source>%1 (snapshot)</source>
        <translation>%1 (snapshot)</translation>
    </message>
    <message>
        <source>Loading the loader versions for %1…</source>
        <translation>Cargando las versiones del loader para %1…</translation>
    </message>
    <message>
        <source>%1 has no loader for Minecraft %2 yet: choose another version.</source>
        <translation>%1 aún no tiene loader para Minecraft %2: elige otra versión.</translation>
    </message>
    <message>
        <source>%1 (recommended)</source>
        <translation>%1 (recomendada)</translation>
    </message>
    <message>
        <source>Wait for the list of versions to load, or try again.</source>
        <translation>Espera a que cargue la lista de versiones o vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>wizard_frame</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>←  Back</source>
        <translation>←  Atrás</translation>
    </message>
</context>
<context>
    <name>world_tools</name>
    <message>
        <source>Overworld: —   |   Nether: —</source>
        <translation>Superficie: —   |   Nether: —</translation>
    </message>
    <message>
        <source>Overworld: %1   |   Nether: %2</source>
        <translation>Superficie: %1   |   Nether: %2</translation>
    </message>
    <message>
        <source>(No backups yet)</source>
        <translation>(Aún no hay copias de seguridad)</translation>
    </message>
    <message>
        <source>(scheduled: rotated out automatically)</source>
        <translation>(programada: se retira automáticamente)</translation>
    </message>
    <message>
        <source>(safety copy: kept)</source>
        <translation>(copia preventiva: se conserva)</translation>
    </message>
    <message>
        <source>Cannot move %1 to %2: %3</source>
        <translation>No se puede mover %1 a %2: %3</translation>
    </message>
    <message>
        <source>Overworld</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>overworld</source>
        <translation>superficie</translation>
    </message>
    <message>
        <source>Nether</source>
        <translation>Nether</translation>
    </message>
    <message>
        <source>nether</source>
        <translation>Nether</translation>
    </message>
</context>
</TS>
