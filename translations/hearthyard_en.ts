<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>archive</name>
    <message>
        <source>Cannot extract %1 from %2: it would go through the link %3</source>
        <translation>Cannot extract %1 from %2: it would go through the link %3</translation>
    </message>
    <message>
        <source>Cannot extract %1 from %2: %3</source>
        <translation>Cannot extract %1 from %2: %3</translation>
    </message>
    <message>
        <source>Cannot extract %1 from %2: the name cannot be stored here</source>
        <translation>Cannot extract %1 from %2: the name cannot be stored here</translation>
    </message>
    <message>
        <source>Cannot extract %1: %2</source>
        <translation>Cannot extract %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1 in the archive %2: %3</source>
        <translation>Cannot read %1 in the archive %2: %3</translation>
    </message>
</context>
<context>
    <name>archive_check</name>
    <message>
        <source>Cannot check the archive %1: out of memory</source>
        <translation>Cannot check the archive %1: out of memory</translation>
    </message>
    <message>
        <source>The archive %1 is damaged: %2</source>
        <translation>The archive %1 is damaged: %2</translation>
    </message>
    <message>
        <source>The archive %1 is damaged (entry %2): %3</source>
        <translation>The archive %1 is damaged (entry %2): %3</translation>
    </message>
</context>
<context>
    <name>archive_pack</name>
    <message>
        <source>Cannot pack %1: %2</source>
        <translation>Cannot pack %1: %2</translation>
    </message>
    <message>
        <source>Cannot start the compressor</source>
        <translation>Cannot start the compressor</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it became shorter while it was being packed</source>
        <translation>Cannot read %1: it became shorter while it was being packed</translation>
    </message>
    <message>
        <source>Cannot compress %1</source>
        <translation>Cannot compress %1</translation>
    </message>
    <message>
        <source>Cannot start the compression threads: %1</source>
        <translation>Cannot start the compression threads: %1</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>unknown failure</translation>
    </message>
    <message>
        <source>Cannot pack %1: not a folder</source>
        <translation>Cannot pack %1: not a folder</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>the ZIP writer failed (%1)</source>
        <translation>the ZIP writer failed (%1)</translation>
    </message>
    <message>
        <source>the ZIP writer could not start</source>
        <translation>the ZIP writer could not start</translation>
    </message>
    <message>
        <source>%1 came out too large for its entry</source>
        <translation>%1 came out too large for its entry</translation>
    </message>
    <message>
        <source>the system made no thread</source>
        <translation>the system made no thread</translation>
    </message>
</context>
<context>
    <name>archive_parallel</name>
    <message>
        <source>Cannot extract %1 from %2: %3</source>
        <translation>Cannot extract %1 from %2: %3</translation>
    </message>
    <message>
        <source>Can&apos;t create &apos;%1&apos; (%2)</source>
        <translation>Can&apos;t create &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>Can&apos;t restore time (%1)</source>
        <translation>Can&apos;t restore time (%1)</translation>
    </message>
    <message>
        <source>Write failed (%1)</source>
        <translation>Write failed (%1)</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>unknown failure</translation>
    </message>
    <message>
        <source>the archive changed while it was being read</source>
        <translation>the archive changed while it was being read</translation>
    </message>
    <message>
        <source>its data blocks are out of order</source>
        <translation>its data blocks are out of order</translation>
    </message>
    <message>
        <source>Cannot read the archive %1: it ends early</source>
        <translation>Cannot read the archive %1: it ends early</translation>
    </message>
    <message>
        <source>Cannot read the archive %1: unknown failure</source>
        <translation>Cannot read the archive %1: unknown failure</translation>
    </message>
    <message>
        <source>Cannot extract %1: out of memory</source>
        <translation>Cannot extract %1: out of memory</translation>
    </message>
    <message>
        <source>Cannot extract %1: %2</source>
        <translation>Cannot extract %1: %2</translation>
    </message>
</context>
<context>
    <name>archive_read</name>
    <message>
        <source>its data runs past the %1 bytes declared</source>
        <translation>its data runs past the %1 bytes declared</translation>
    </message>
    <message>
        <source>its data ends after %1 of the %2 bytes declared</source>
        <translation>its data ends after %1 of the %2 bytes declared</translation>
    </message>
    <message>
        <source>Cannot read the archive %1: out of memory</source>
        <translation>Cannot read the archive %1: out of memory</translation>
    </message>
    <message>
        <source>unknown archive error</source>
        <translation>unknown archive error</translation>
    </message>
    <message>
        <source>Cannot read the archive %1: %2</source>
        <translation>Cannot read the archive %1: %2</translation>
    </message>
</context>
<context>
    <name>backup_job</name>
    <message>
        <source>The server&apos;s console (RCON) cannot be reached without rcon_password.txt, so its world cannot be saved first.</source>
        <translation>The server&apos;s console (RCON) cannot be reached without rcon_password.txt, so its world cannot be saved first.</translation>
    </message>
</context>
<context>
    <name>backup_store</name>
    <message>
        <source>Cannot name the backup %1</source>
        <translation>Cannot name the backup %1</translation>
    </message>
    <message>
        <source>Last backup: %1 (%2)</source>
        <translation>Last backup: %1 (%2)</translation>
    </message>
    <message>
        <source>Last backup: none yet</source>
        <translation>Last backup: none yet</translation>
    </message>
    <message>
        <source>⚠ Scheduled backup failed at %1: %2</source>
        <translation>⚠ Scheduled backup failed at %1: %2</translation>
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
        <translation>Usage: hearthyard [OPTION]
Create, run and look after Minecraft Java Edition servers on this computer.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Starting Hearthyard while it runs shows the window already open.
Its servers and their list are kept in ~/.hearthyard.
Its log, to attach to a bug report, is %1
</translation>
    </message>
</context>
<context>
    <name>config</name>
    <message>
        <source>%1: the file does not hold a JSON object</source>
        <translation>%1: the file does not hold a JSON object</translation>
    </message>
    <message>
        <source>%1: &quot;servers&quot; is not a list</source>
        <translation>%1: &quot;servers&quot; is not a list</translation>
    </message>
</context>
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
        <source>The command could not be sent.</source>
        <translation>The command could not be sent.</translation>
    </message>
    <message>
        <source>No answer from the server within %1 s.</source>
        <translation>No answer from the server within %1 s.</translation>
    </message>
    <message>
        <source>(The reply was cut off: the connection broke before it ended.)</source>
        <translation>(The reply was cut off: the connection broke before it ended.)</translation>
    </message>
</context>
<context>
    <name>console_input</name>
    <message>
        <source>Type a command (list, say hello, weather clear...) and press Enter</source>
        <translation>Type a command (list, say hello, weather clear...) and press Enter</translation>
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
    <name>disk_space</name>
    <message>
        <source>Not enough free space: needs %1, %2 free</source>
        <translation>Not enough free space: needs %1, %2 free</translation>
    </message>
    <message>
        <source>No hay espacio libre suficiente: hacen falta %1 y quedan %2 libres</source>
        <translation>Not enough free space: needs %1, %2 free</translation>
    </message>
</context>
<context>
    <name>download</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>La versión no publica la suma %1 de %2; lo he borrado</source>
        <translation>The version does not publish the %1 checksum of %2; I have deleted it</translation>
    </message>
    <message>
        <source>%1 no tiene el tamaño publicado (%2 bytes); lo he borrado</source>
        <translation>%1 does not have the published size (%2 bytes); I have deleted it</translation>
    </message>
    <message>
        <source>%1 no coincide con su suma %2 publicada; lo he borrado</source>
        <translation>%1 does not match its published %2 checksum; I have deleted it</translation>
    </message>
    <message>
        <source>Descargando %1</source>
        <translation>Downloading %1</translation>
    </message>
</context>
<context>
    <name>exposure_wizard</name>
    <message>
        <source>Next  →</source>
        <translation>Next  →</translation>
    </message>
    <message>
        <source>✅  Finish</source>
        <translation>✅  Finish</translation>
    </message>
    <message>
        <source>✅ Copied</source>
        <translation>✅ Copied</translation>
    </message>
    <message>
        <source>4. Windows Firewall</source>
        <translation>4. Windows Firewall</translation>
    </message>
    <message>
        <source>Search for &quot;Firewall&quot; in the start menu</source>
        <translation>Search for &quot;Firewall&quot; in the start menu</translation>
    </message>
    <message>
        <source>Allow incoming connections for &lt;b&gt;Java&lt;/b&gt; (java.exe / javaw.exe)</source>
        <translation>Allow incoming connections for &lt;b&gt;Java&lt;/b&gt; (java.exe / javaw.exe)</translation>
    </message>
    <message>
        <source>Or create a rule for port %1 TCP</source>
        <translation>Or create a rule for port %1 TCP</translation>
    </message>
    <message>
        <source>4. Linux firewall</source>
        <translation>4. Linux firewall</translation>
    </message>
    <message>
        <source>With &lt;b&gt;ufw&lt;/b&gt;: %1</source>
        <translation>With &lt;b&gt;ufw&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>With &lt;b&gt;firewalld&lt;/b&gt;: %1 + %2</source>
        <translation>With &lt;b&gt;firewalld&lt;/b&gt;: %1 + %2</translation>
    </message>
    <message>
        <source>With neither, the firewall is off or plain nftables: open port %1 TCP</source>
        <translation>With neither, the firewall is off or plain nftables: open port %1 TCP</translation>
    </message>
    <message>
        <source>The rule is for the port, not for a program: the server runs the &lt;b&gt;Java&lt;/b&gt; of its own runtime (%1)</source>
        <translation>The rule is for the port, not for a program: the server runs the &lt;b&gt;Java&lt;/b&gt; of its own runtime (%1)</translation>
    </message>
    <message>
        <source>1. Access your router</source>
        <translation>1. Access your router</translation>
    </message>
    <message>
        <source>Open a browser and go to %1 (or your router address)</source>
        <translation>Open a browser and go to %1 (or your router address)</translation>
    </message>
    <message>
        <source>Log in (credentials are often on a sticker on the router)</source>
        <translation>Log in (credentials are often on a sticker on the router)</translation>
    </message>
    <message>
        <source>2. Find the Port Forwarding section</source>
        <translation>2. Find the Port Forwarding section</translation>
    </message>
    <message>
        <source>Look for: &quot;Port Forwarding&quot;, &quot;NAT&quot;, &quot;Virtual Servers&quot; or &quot;Port redirection&quot;</source>
        <translation>Look for: &quot;Port Forwarding&quot;, &quot;NAT&quot;, &quot;Virtual Servers&quot; or &quot;Port redirection&quot;</translation>
    </message>
    <message>
        <source>Each router brand names it differently</source>
        <translation>Each router brand names it differently</translation>
    </message>
    <message>
        <source>3. Create a new rule</source>
        <translation>3. Create a new rule</translation>
    </message>
    <message>
        <source>&lt;b&gt;External port:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;External port:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Internal port:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Internal port:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination IP:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Destination IP:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Protocol:&lt;/b&gt; &lt;code&gt;TCP&lt;/code&gt; (or TCP+UDP)</source>
        <translation>&lt;b&gt;Protocol:&lt;/b&gt; &lt;code&gt;TCP&lt;/code&gt; (or TCP+UDP)</translation>
    </message>
    <message>
        <source>5. Share your public IP</source>
        <translation>5. Share your public IP</translation>
    </message>
    <message>
        <source>Search &quot;my public IP&quot; on Google</source>
        <translation>Search &quot;my public IP&quot; on Google</translation>
    </message>
    <message>
        <source>Send it to your friends together with the port</source>
        <translation>Send it to your friends together with the port</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Example: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;💡 Tip:&lt;/b&gt; If your public IP changes often, use a &lt;b&gt;DDNS&lt;/b&gt; service (Dynamic DNS) like &lt;b&gt;No-IP&lt;/b&gt; or &lt;b&gt;DuckDNS&lt;/b&gt; to get a free fixed domain.</source>
        <translation>&lt;b&gt;💡 Tip:&lt;/b&gt; If your public IP changes often, use a &lt;b&gt;DDNS&lt;/b&gt; service (Dynamic DNS) like &lt;b&gt;No-IP&lt;/b&gt; or &lt;b&gt;DuckDNS&lt;/b&gt; to get a free fixed domain.</translation>
    </message>
    <message>
        <source>Connect friends — Access setup</source>
        <translation>Connect friends — Access setup</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>🌐  Install playit.gg</source>
        <translation>🌐  Install playit.gg</translation>
    </message>
    <message>
        <source>Playit is a free service that creates a secure tunnel so your friends can connect without touching the router.</source>
        <translation>Playit is a free service that creates a secure tunnel so your friends can connect without touching the router.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What is playit.gg?&lt;/b&gt;&lt;br&gt;&lt;br&gt;Playit is a &lt;b&gt;free&lt;/b&gt; service that creates a &quot;tunnel&quot; between your PC and the Internet. This allows anyone to connect to your Minecraft server without opening ports on your router.&lt;br&gt;&lt;br&gt;&lt;b&gt;How does it work?&lt;/b&gt;&lt;br&gt;• Playit runs on your PC alongside the server&lt;br&gt;• It gives you a public address (e.g. &lt;code&gt;%1&lt;/code&gt;)&lt;br&gt;• Your friends use that address to connect&lt;br&gt;• All traffic goes through the tunnel securely</source>
        <translation>&lt;b&gt;What is playit.gg?&lt;/b&gt;&lt;br&gt;&lt;br&gt;Playit is a &lt;b&gt;free&lt;/b&gt; service that creates a &quot;tunnel&quot; between your PC and the Internet. This allows anyone to connect to your Minecraft server without opening ports on your router.&lt;br&gt;&lt;br&gt;&lt;b&gt;How does it work?&lt;/b&gt;&lt;br&gt;• Playit runs on your PC alongside the server&lt;br&gt;• It gives you a public address (e.g. &lt;code&gt;%1&lt;/code&gt;)&lt;br&gt;• Your friends use that address to connect&lt;br&gt;• All traffic goes through the tunnel securely</translation>
    </message>
    <message>
        <source>⬇️  Install &amp;&amp; open Playit</source>
        <translation>⬇️  Install &amp;&amp; open Playit</translation>
    </message>
    <message>
        <source>💡 If you already have Playit installed, it will open directly.</source>
        <translation>💡 If you already have Playit installed, it will open directly.</translation>
    </message>
    <message>
        <source>🔗  Create a Minecraft tunnel</source>
        <translation>🔗  Create a Minecraft tunnel</translation>
    </message>
    <message>
        <source>Now you need to create a tunnel in Playit that points to your server.</source>
        <translation>Now you need to create a tunnel in Playit that points to your server.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Steps in Playit (web or app):&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;1.&lt;/b&gt; Open Playit and go to the &lt;b&gt;Tunnels&lt;/b&gt; section&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; Click &lt;b&gt;&quot;Create Tunnel&quot;&lt;/b&gt;&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; Select type: &lt;b&gt;Minecraft Java&lt;/b&gt;&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; Set these values:&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;• &lt;b&gt;Local IP:&lt;/b&gt; &lt;code&gt;127.0.0.1&lt;/code&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;• &lt;b&gt;Local Port:&lt;/b&gt; &lt;code&gt;%1&lt;/code&gt;&lt;br&gt;&lt;b&gt;5.&lt;/b&gt; Confirm and wait for it to be created&lt;br&gt;&lt;br&gt;&lt;b&gt;Result:&lt;/b&gt; Playit will give you an address like:&lt;br&gt;&lt;code&gt;%2&lt;/code&gt;&lt;br&gt;&lt;br&gt;That address is what you give your friends to connect.</source>
        <translation>&lt;b&gt;Steps in Playit (web or app):&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;1.&lt;/b&gt; Open Playit and go to the &lt;b&gt;Tunnels&lt;/b&gt; section&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; Click &lt;b&gt;&quot;Create Tunnel&quot;&lt;/b&gt;&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; Select type: &lt;b&gt;Minecraft Java&lt;/b&gt;&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; Set these values:&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;• &lt;b&gt;Local IP:&lt;/b&gt; &lt;code&gt;127.0.0.1&lt;/code&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;• &lt;b&gt;Local Port:&lt;/b&gt; &lt;code&gt;%1&lt;/code&gt;&lt;br&gt;&lt;b&gt;5.&lt;/b&gt; Confirm and wait for it to be created&lt;br&gt;&lt;br&gt;&lt;b&gt;Result:&lt;/b&gt; Playit will give you an address like:&lt;br&gt;&lt;code&gt;%2&lt;/code&gt;&lt;br&gt;&lt;br&gt;That address is what you give your friends to connect.</translation>
    </message>
    <message>
        <source>Local port: %1</source>
        <translation>Local port: %1</translation>
    </message>
    <message>
        <source>📋 Copy port</source>
        <translation>📋 Copy port</translation>
    </message>
    <message>
        <source>🌐  Open Playit dashboard (web)</source>
        <translation>🌐  Open Playit dashboard (web)</translation>
    </message>
    <message>
        <source>✅  Test the connection</source>
        <translation>✅  Test the connection</translation>
    </message>
    <message>
        <source>Almost done! Check that everything works.</source>
        <translation>Almost done! Check that everything works.</translation>
    </message>
    <message>
        <source>☑️ &lt;b&gt;Playit is running&lt;/b&gt; (don&apos;t close the Playit window)&lt;br&gt;</source>
        <translation>☑️ &lt;b&gt;Playit is running&lt;/b&gt; (don&apos;t close the Playit window)&lt;br&gt;</translation>
    </message>
    <message>
        <source>☑️ &lt;b&gt;Playit is running&lt;/b&gt; (in the background, without a window; its messages go to its log, below)&lt;br&gt;</source>
        <translation>☑️ &lt;b&gt;Playit is running&lt;/b&gt; (in the background, without a window; its messages go to its log, below)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Checklist:&lt;/b&gt;&lt;br&gt;&lt;br&gt;☑️ &lt;b&gt;The server is running&lt;/b&gt; (green button in the app)&lt;br&gt;</source>
        <translation>&lt;b&gt;Checklist:&lt;/b&gt;&lt;br&gt;&lt;br&gt;☑️ &lt;b&gt;The server is running&lt;/b&gt; (green button in the app)&lt;br&gt;</translation>
    </message>
    <message>
        <source>☑️ &lt;b&gt;The tunnel is created&lt;/b&gt; in the Playit dashboard&lt;br&gt;&lt;br&gt;&lt;b&gt;Your friend can&apos;t connect?&lt;/b&gt;&lt;br&gt;• Make sure the server finished loading (check the logs)&lt;br&gt;• Verify Playit shows &lt;b&gt;&quot;Connected&quot;&lt;/b&gt;&lt;br&gt;• Check the address is correct (copy it from the Playit dashboard)&lt;br&gt;• If using cracked mode, verify it&apos;s enabled in settings</source>
        <translation>☑️ &lt;b&gt;The tunnel is created&lt;/b&gt; in the Playit dashboard&lt;br&gt;&lt;br&gt;&lt;b&gt;Your friend can&apos;t connect?&lt;/b&gt;&lt;br&gt;• Make sure the server finished loading (check the logs)&lt;br&gt;• Verify Playit shows &lt;b&gt;&quot;Connected&quot;&lt;/b&gt;&lt;br&gt;• Check the address is correct (copy it from the Playit dashboard)&lt;br&gt;• If using cracked mode, verify it&apos;s enabled in settings</translation>
    </message>
    <message>
        <source>🔗  Open the claim link</source>
        <translation>🔗  Open the claim link</translation>
    </message>
    <message>
        <source>🔄  Read the log again</source>
        <translation>🔄  Read the log again</translation>
    </message>
    <message>
        <source>The agent&apos;s log: %1</source>
        <translation>The agent&apos;s log: %1</translation>
    </message>
    <message>
        <source>🔗 To tie this agent to your Playit account, open its claim link:</source>
        <translation>🔗 To tie this agent to your Playit account, open its claim link:</translation>
    </message>
    <message>
        <source>The agent has printed no claim link yet. Once it runs, read the log again.</source>
        <translation>The agent has printed no claim link yet. Once it runs, read the log again.</translation>
    </message>
    <message>
        <source>🔧  Set up Port Forwarding</source>
        <translation>🔧  Set up Port Forwarding</translation>
    </message>
    <message>
        <source>Port forwarding allows your friends to connect directly through your router.</source>
        <translation>Port forwarding allows your friends to connect directly through your router.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What is Port Forwarding?&lt;/b&gt;&lt;br&gt;&lt;br&gt;Port forwarding is a router setting that allows connections from the Internet to reach your PC.&lt;br&gt;&lt;br&gt;&lt;b&gt;Your server details:&lt;/b&gt;&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;📍 &lt;b&gt;Your PC local IP:&lt;/b&gt; &lt;code&gt;%1&lt;/code&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;🔌 &lt;b&gt;Server port:&lt;/b&gt; &lt;code&gt;%2&lt;/code&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;📡 &lt;b&gt;Protocol:&lt;/b&gt; &lt;code&gt;TCP&lt;/code&gt; (you can also add UDP)&lt;br&gt;&lt;br&gt;&lt;b&gt;You will need these values in your router configuration.&lt;/b&gt;</source>
        <translation>&lt;b&gt;What is Port Forwarding?&lt;/b&gt;&lt;br&gt;&lt;br&gt;Port forwarding is a router setting that allows connections from the Internet to reach your PC.&lt;br&gt;&lt;br&gt;&lt;b&gt;Your server details:&lt;/b&gt;&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;📍 &lt;b&gt;Your PC local IP:&lt;/b&gt; &lt;code&gt;%1&lt;/code&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;🔌 &lt;b&gt;Server port:&lt;/b&gt; &lt;code&gt;%2&lt;/code&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;📡 &lt;b&gt;Protocol:&lt;/b&gt; &lt;code&gt;TCP&lt;/code&gt; (you can also add UDP)&lt;br&gt;&lt;br&gt;&lt;b&gt;You will need these values in your router configuration.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>📋 Copy IP (%1)</source>
        <translation>📋 Copy IP (%1)</translation>
    </message>
    <message>
        <source>📋 Copy port (%1)</source>
        <translation>📋 Copy port (%1)</translation>
    </message>
    <message>
        <source>📋  Step-by-step guide</source>
        <translation>📋  Step-by-step guide</translation>
    </message>
    <message>
        <source>Follow these steps to set up public access.</source>
        <translation>Follow these steps to set up public access.</translation>
    </message>
    <message>
        <source>Your public IP</source>
        <translation>Your public IP</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>Detecting...</translation>
    </message>
    <message>
        <source>📋 Copy address</source>
        <translation>📋 Copy address</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
</context>
<context>
    <name>fabric</name>
    <message>
        <source>%1 no es un archivo ZIP; lo he borrado</source>
        <translation>%1 is not a ZIP file; I have deleted it</translation>
    </message>
    <message>
        <source>%1 no se puede leer como ZIP (%2); lo he borrado</source>
        <translation>%1 cannot be read as a ZIP file (%2); I have deleted it</translation>
    </message>
    <message>
        <source>%1 no contiene install.properties; lo he borrado</source>
        <translation>%1 does not contain install.properties; I have deleted it</translation>
    </message>
    <message>
        <source>%1 no es para la versión %2 del juego (su install.properties dice «%3»); lo he borrado</source>
        <translation>%1 is not for game version %2 (its install.properties says “%3”); I have deleted it</translation>
    </message>
    <message>
        <source>%1 no trae el cargador %2 (su install.properties dice «%3»); lo he borrado</source>
        <translation>%1 does not carry loader %2 (its install.properties says “%3”); I have deleted it</translation>
    </message>
</context>
<context>
    <name>find_bar</name>
    <message>
        <source>Find in the console</source>
        <translation>Find in the console</translation>
    </message>
    <message>
        <source>Previous match (Shift+Enter)</source>
        <translation>Previous match (Shift+Enter)</translation>
    </message>
    <message>
        <source>Next match (Enter)</source>
        <translation>Next match (Enter)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>No matches</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>firewall</name>
    <message>
        <source>netsh did not tell whether the firewall is on</source>
        <translation>netsh did not tell whether the firewall is on</translation>
    </message>
    <message>
        <source>ufw shows its rules only to an administrator</source>
        <translation>ufw shows its rules only to an administrator</translation>
    </message>
    <message>
        <source>the output of ufw was not understood</source>
        <translation>the output of ufw was not understood</translation>
    </message>
    <message>
        <source>firewalld did not tell whether it runs</source>
        <translation>firewalld did not tell whether it runs</translation>
    </message>
    <message>
        <source>the zone&apos;s settings could not be read</source>
        <translation>the zone&apos;s settings could not be read</translation>
    </message>
    <message>
        <source>nft shows the rules only to an administrator</source>
        <translation>nft shows the rules only to an administrator</translation>
    </message>
    <message>
        <source>some firewall rules could not be judged</source>
        <translation>some firewall rules could not be judged</translation>
    </message>
</context>
<context>
    <name>firewall_linux</name>
    <message>
        <source>nft could not be run</source>
        <translation>nft could not be run</translation>
    </message>
</context>
<context>
    <name>firewall_windows</name>
    <message>
        <source>netsh did not answer</source>
        <translation>netsh did not answer</translation>
    </message>
</context>
<context>
    <name>forge_versions</name>
    <message>
        <source>no list of promoted builds</source>
        <translation>no list of promoted builds</translation>
    </message>
</context>
<context>
    <name>fs_paths</name>
    <message>
        <source>a file is in the way</source>
        <translation>a file is in the way</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Cannot create the folder %1: %2</translation>
    </message>
</context>
<context>
    <name>fs_utils</name>
    <message>
        <source>Cannot move %1 to %2: %3</source>
        <translation>Cannot move %1 to %2: %3</translation>
    </message>
</context>
<context>
    <name>health_display</name>
    <message>
        <source>Not responding</source>
        <translation>Not responding</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>Crashed</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>Saving the world…</source>
        <translation>Saving the world…</translation>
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
    <message>
        <source>Restart paused while you restore, regenerate or delete</source>
        <translation>Restart paused while you restore, regenerate or delete</translation>
    </message>
</context>
<context>
    <name>http</name>
    <message>
        <source>Cannot fetch %1: the server answered HTTP %2</source>
        <translation>Cannot fetch %1: the server answered HTTP %2</translation>
    </message>
    <message>
        <source>Cannot fetch %1: the transfer broke off after %2 of the %3 bytes announced</source>
        <translation>Cannot fetch %1: the transfer broke off after %2 of the %3 bytes announced</translation>
    </message>
    <message>
        <source>Cannot fetch %1: out of memory</source>
        <translation>Cannot fetch %1: out of memory</translation>
    </message>
    <message>
        <source>Cannot fetch %1: the compressed body is damaged</source>
        <translation>Cannot fetch %1: the compressed body is damaged</translation>
    </message>
    <message>
        <source>Cannot fetch %1: the compressed body is cut short</source>
        <translation>Cannot fetch %1: the compressed body is cut short</translation>
    </message>
    <message>
        <source>Cannot fetch %1: not a valid address</source>
        <translation>Cannot fetch %1: not a valid address</translation>
    </message>
    <message>
        <source>Cannot fetch %1: more than %2 redirects</source>
        <translation>Cannot fetch %1: more than %2 redirects</translation>
    </message>
    <message>
        <source>Cannot fetch %1: refused a redirect to %2</source>
        <translation>Cannot fetch %1: refused a redirect to %2</translation>
    </message>
    <message>
        <source>Cannot fetch %1: the transfer is too slow (%2 bytes/s over the last %3 s, less than %4 bytes/s)</source>
        <translation>Cannot fetch %1: the transfer is too slow (%2 bytes/s over the last %3 s, less than %4 bytes/s)</translation>
    </message>
    <message>
        <source>Cannot fetch %1: no answer within %2 s</source>
        <translation>Cannot fetch %1: no answer within %2 s</translation>
    </message>
    <message>
        <source>Cannot fetch %1: %2</source>
        <translation>Cannot fetch %1: %2</translation>
    </message>
    <message>
        <source>Cannot fetch %1: the answer is larger than %2 bytes</source>
        <translation>Cannot fetch %1: the answer is larger than %2 bytes</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Cannot fetch %1: unsupported content encoding %2</source>
        <translation>Cannot fetch %1: unsupported content encoding %2</translation>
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
    <message>
        <source>Java %1 is ready</source>
        <translation>Java %1 is ready</translation>
    </message>
    <message>
        <source>The installation ended with an unexpected error</source>
        <translation>The installation ended with an unexpected error</translation>
    </message>
    <message>
        <source>The installation was started without the build to install</source>
        <translation>The installation was started without the build to install</translation>
    </message>
    <message>
        <source>Looking up the build to install</source>
        <translation>Looking up the build to install</translation>
    </message>
</context>
<context>
    <name>install_progress</name>
    <message>
        <source>Installing server</source>
        <translation>Installing server</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparing...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Installation complete</source>
        <translation>Installation complete</translation>
    </message>
    <message>
        <source>OK: installation complete</source>
        <translation>OK: installation complete</translation>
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
        <translation>Cannot write the temporary file %1: %2</translation>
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
    <name>json_bounds</name>
    <message>
        <source>an object has more than %1 members</source>
        <translation>an object has more than %1 members</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>the parsed value would take more than %1 times the size of the text</source>
        <translation>the parsed value would take more than %1 times the size of the text</translation>
    </message>
</context>
<context>
    <name>kind_plan</name>
    <message>
        <source>%1 lists no game versions</source>
        <translation>%1 lists no game versions</translation>
    </message>
    <message>
        <source>%1 has no server for Minecraft %2</source>
        <translation>%1 has no server for Minecraft %2</translation>
    </message>
    <message>
        <source>No versions can be listed for servers of the kind &apos;%1&apos;</source>
        <translation>No versions can be listed for servers of the kind '%1'</translation>
    </message>
    <message>
        <source>Paper has no build for Minecraft %1 yet</source>
        <translation>Paper has no build for Minecraft %1 yet</translation>
    </message>
    <message>
        <source>Fabric has no loader for Minecraft %1</source>
        <translation>Fabric has no loader for Minecraft %1</translation>
    </message>
    <message>
        <source>Fabric lists no server installer</source>
        <translation>Fabric lists no server installer</translation>
    </message>
</context>
<context>
    <name>kinds</name>
    <message>
        <source>The official server, no mods</source>
        <translation>The official server, no mods</translation>
    </message>
    <message>
        <source>Plugins (Bukkit/Spigot/Paper)</source>
        <translation>Plugins (Bukkit/Spigot/Paper)</translation>
    </message>
    <message>
        <source>Plugins, with more settings (Paper)</source>
        <translation>Plugins, with more settings (Paper)</translation>
    </message>
    <message>
        <source>Mods (Fabric)</source>
        <translation>Mods (Fabric)</translation>
    </message>
    <message>
        <source>Mods (Quilt and most Fabric mods)</source>
        <translation>Mods (Quilt and most Fabric mods)</translation>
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
        <translation>A server pack (.zip) you already have</translation>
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
    <name>level_dat</name>
    <message>
        <source>its compressed data cannot be unpacked</source>
        <translation>its compressed data cannot be unpacked</translation>
    </message>
    <message>
        <source>its compressed data is cut short or damaged</source>
        <translation>its compressed data is cut short or damaged</translation>
    </message>
    <message>
        <source>it unpacks to more than %1 MB</source>
        <translation>it unpacks to more than %1 MB</translation>
    </message>
    <message>
        <source>it ends in the middle of its data</source>
        <translation>it ends in the middle of its data</translation>
    </message>
    <message>
        <source>its data is nested more than %1 levels deep</source>
        <translation>its data is nested more than %1 levels deep</translation>
    </message>
    <message>
        <source>it declares a length of %1, which its data cannot hold</source>
        <translation>it declares a length of %1, which its data cannot hold</translation>
    </message>
    <message>
        <source>it holds a tag of unknown type %1</source>
        <translation>it holds a tag of unknown type %1</translation>
    </message>
    <message>
        <source>its entry %1 has the wrong type</source>
        <translation>its entry %1 has the wrong type</translation>
    </message>
    <message>
        <source>it does not begin with a compound tag</source>
        <translation>it does not begin with a compound tag</translation>
    </message>
    <message>
        <source>The world&apos;s file %1 is damaged: %2.</source>
        <translation>The world's file %1 is damaged: %2.</translation>
    </message>
    <message>
        <source>it is not a gzip-compressed NBT file</source>
        <translation>it is not a gzip-compressed NBT file</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>it is larger than %1 MB</translation>
    </message>
</context>
<context>
    <name>list_cache</name>
    <message>
        <source>Cannot get the list of %1 versions. Check that this computer is connected to the internet, then try again.
(%2)</source>
        <translation>Cannot get the list of %1 versions. Check that this computer is connected to the internet, then try again.
(%2)</translation>
    </message>
    <message>
        <source>The list of %1 versions does not have the expected form, so it cannot be used. Try again later.
(%2)</source>
        <translation>The list of %1 versions does not have the expected form, so it cannot be used. Try again later.
(%2)</translation>
    </message>
</context>
<context>
    <name>live_backup</name>
    <message>
        <source>The server&apos;s console (RCON) does not answer: %1</source>
        <translation>The server&apos;s console (RCON) does not answer: %1</translation>
    </message>
    <message>
        <source>The server did not finish saving the world within %1 seconds.</source>
        <translation>The server did not finish saving the world within %1 seconds.</translation>
    </message>
    <message>
        <source>The backup was made, but saving could not be turned back on: %1. Type &quot;save-on&quot; in the server&apos;s console.</source>
        <translation>The backup was made, but saving could not be turned back on: %1. Type &quot;save-on&quot; in the server&apos;s console.</translation>
    </message>
    <message>
        <source>The server could not save its world: %1</source>
        <translation>The server could not save its world: %1</translation>
    </message>
</context>
<context>
    <name>loader_installer</name>
    <message>
        <source>Reading the checksum of %1</source>
        <translation>Reading the checksum of %1</translation>
    </message>
    <message>
        <source>%1 was not installed: its repository publishes no readable checksum beside it (%2)</source>
        <translation>%1 was not installed: its repository publishes no readable checksum beside it (%2)</translation>
    </message>
    <message>
        <source>no address given</source>
        <translation>no address given</translation>
    </message>
    <message>
        <source>Running %1</source>
        <translation>Running %1</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 could not be started: %2</translation>
    </message>
    <message>
        <source>Stopping %1</source>
        <translation>Stopping %1</translation>
    </message>
    <message>
        <source>%1 was stopped before it had finished</source>
        <translation>%1 was stopped before it had finished</translation>
    </message>
    <message>
        <source>(it printed nothing)</source>
        <translation>(it printed nothing)</translation>
    </message>
    <message>
        <source>%1 closed its output but did not end. Its last lines:
%2</source>
        <translation>%1 closed its output but did not end. Its last lines:
%2</translation>
    </message>
    <message>
        <source>%1 failed (exit code %2). Its last lines:
%3</source>
        <translation>%1 failed (exit code %2). Its last lines:
%3</translation>
    </message>
    <message>
        <source>Installation complete</source>
        <translation>Installation complete</translation>
    </message>
    <message>
        <source>No Java version is known for Minecraft %1; nothing was installed</source>
        <translation>No Java version is known for Minecraft %1; nothing was installed</translation>
    </message>
    <message>
        <source>%1 ended without writing %2; nothing was installed</source>
        <translation>%1 ended without writing %2; nothing was installed</translation>
    </message>
    <message>
        <source>%1 was still running after %2 minutes and was stopped</source>
        <translation>%1 was still running after %2 minutes and was stopped</translation>
    </message>
</context>
<context>
    <name>log_view</name>
    <message>
        <source>New lines</source>
        <translation>New lines</translation>
    </message>
    <message>
        <source>The command could not be sent.</source>
        <translation>The command could not be sent.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Secure connections (TLS) are not available on this computer, so servers, Java and the Playit agent cannot be downloaded.

Install the system&apos;s OpenSSL library (on Debian and Ubuntu: libssl3) and start Hearthyard again.</source>
        <translation>Secure connections (TLS) are not available on this computer, so servers, Java and the Playit agent cannot be downloaded.

Install the system&apos;s OpenSSL library (on Debian and Ubuntu: libssl3) and start Hearthyard again.</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>←  Back</source>
        <translation>←  Back</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>＋  Create server</source>
        <translation>＋  Create server</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Start Hearthyard when I log in</source>
        <translation>Start Hearthyard when I log in</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servers</translation>
    </message>
    <message>
        <source>The server list could not be read:

%1

The file has been left as it is. Hearthyard will not change it until it can be read again.</source>
        <translation>The server list could not be read:

%1

The file has been left as it is. Hearthyard will not change it until it can be read again.</translation>
    </message>
    <message>
        <source>Select the Server Pack (.zip)</source>
        <translation>Select the Server Pack (.zip)</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip files (*.zip)</translation>
    </message>
    <message>
        <source>Modpack</source>
        <translation>Modpack</translation>
    </message>
    <message>
        <source>Installation stopped</source>
        <translation>Installation stopped</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Server &apos;%1&apos; created successfully. 🎉</source>
        <translation>Server &apos;%1&apos; created successfully. 🎉</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>There are servers started from the app. Do you want to stop them before exiting?</source>
        <translation>There are servers started from the app. Do you want to stop them before exiting?</translation>
    </message>
    <message>
        <source>A folder with a blank</source>
        <translation>A folder with a blank</translation>
    </message>
    <message>
        <source>No ZIP selected: the server has not been created.</source>
        <translation>No ZIP selected: the server has not been created.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>✅ Server deleted (moved to deleted folder).</source>
        <translation>✅ Server deleted (moved to deleted folder).</translation>
    </message>
    <message>
        <source>Its card offers to finish installing it or to delete it.</source>
        <translation>Its card offers to finish installing it or to delete it.</translation>
    </message>
    <message>
        <source>The installation of &apos;%1&apos; was stopped: the server is incomplete and cannot start yet.

%2</source>
        <translation>The installation of &apos;%1&apos; was stopped: the server is incomplete and cannot start yet.

%2</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Installation failed</translation>
    </message>
    <message>
        <source>The installation of &apos;%1&apos; failed:

%2

The server is incomplete and cannot start yet. %3</source>
        <translation>The installation of &apos;%1&apos; failed:

%2

The server is incomplete and cannot start yet. %3</translation>
    </message>
    <message>
        <source>This pack&apos;s start script stops when its folder&apos;s path has a blank, and the server is installed in:

%1

Choose a folder for new servers without blanks in the settings (⚙), then create the server again.

Install it in this folder anyway?</source>
        <translation>This pack&apos;s start script stops when its folder&apos;s path has a blank, and the server is installed in:

%1

Choose a folder for new servers without blanks in the settings (⚙), then create the server again.

Install it in this folder anyway?</translation>
    </message>
</context>
<context>
    <name>maven_metadata</name>
    <message>
        <source>not a maven-metadata document</source>
        <translation>not a maven-metadata document</translation>
    </message>
</context>
<context>
    <name>meta_lists</name>
    <message>
        <source>no list of game versions</source>
        <translation>no list of game versions</translation>
    </message>
    <message>
        <source>no list of loader versions</source>
        <translation>no list of loader versions</translation>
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
    <message>
        <source>This server pack has no start script (%1) and no server jar, so it cannot be started. Check that the ZIP holds the pack&apos;s server files.</source>
        <translation>This server pack has no start script (%1) and no server jar, so it cannot be started. Check that the ZIP holds the pack&apos;s server files.</translation>
    </message>
    <message>
        <source>This server pack only has start files for Windows, and the java line of its %1 cannot be run on this computer as it stands. Use the pack&apos;s server files for Linux, or start it on Windows.</source>
        <translation>This server pack only has start files for Windows, and the java line of its %1 cannot be run on this computer as it stands. Use the pack&apos;s server files for Linux, or start it on Windows.</translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>I cannot start because port %1 is already in use.</source>
        <translation>I cannot start because port %1 is already in use.</translation>
    </message>
    <message>
        <source>Listening processes:</source>
        <translation>Listening processes:</translation>
    </message>
    <message>
        <source>Solution: stop the other server or change the port.</source>
        <translation>Solution: stop the other server or change the port.</translation>
    </message>
</context>
<context>
    <name>pack_detect</name>
    <message>
        <source>%1 %2 for %3</source>
        <translation>%1 %2 for %3</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 for %2</translation>
    </message>
    <message>
        <source>a server pack for %1</source>
        <translation>a server pack for %1</translation>
    </message>
    <message>
        <source>a server pack</source>
        <translation>a server pack</translation>
    </message>
    <message>
        <source>%1, started from %2</source>
        <translation>%1, started from %2</translation>
    </message>
    <message>
        <source>%1, started by %2 (written from %3)</source>
        <translation>%1, started by %2 (written from %3)</translation>
    </message>
    <message>
        <source>%1, started by %2</source>
        <translation>%1, started by %2</translation>
    </message>
</context>
<context>
    <name>paper_versions</name>
    <message>
        <source>no list of versions</source>
        <translation>no list of versions</translation>
    </message>
    <message>
        <source>no list of builds</source>
        <translation>no list of builds</translation>
    </message>
    <message>
        <source>Paper has no build %1 of version %2 that can be downloaded.</source>
        <translation>Paper has no build %1 of version %2 that can be downloaded.</translation>
    </message>
</context>
<context>
    <name>playit</name>
    <message>
        <source>Cannot check the Playit agent: the release at %1 publishes no SHA-256 digest for %2. Nothing was downloaded.</source>
        <translation>Cannot check the Playit agent: the release at %1 publishes no SHA-256 digest for %2. Nothing was downloaded.</translation>
    </message>
    <message>
        <source>Cannot check the Playit agent: the release at %1 lists no file named %2. Nothing was downloaded.</source>
        <translation>Cannot check the Playit agent: the release at %1 lists no file named %2. Nothing was downloaded.</translation>
    </message>
    <message>
        <source>The Playit agent downloaded from %1 does not match the SHA-256 digest that its release publishes. Nothing was written.</source>
        <translation>The Playit agent downloaded from %1 does not match the SHA-256 digest that its release publishes. Nothing was written.</translation>
    </message>
</context>
<context>
    <name>port_mapping</name>
    <message>
        <source>the router did not grant the mapping</source>
        <translation>the router did not grant the mapping</translation>
    </message>
    <message>
        <source>invalid port</source>
        <translation>invalid port</translation>
    </message>
    <message>
        <source>the router did not answer</source>
        <translation>the router did not answer</translation>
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
    <name>purpur_versions</name>
    <message>
        <source>no list of versions</source>
        <translation>no list of versions</translation>
    </message>
    <message>
        <source>no list of builds</source>
        <translation>no list of builds</translation>
    </message>
    <message>
        <source>Purpur has no build %1 of version %2 that can be downloaded.</source>
        <translation>Purpur has no build %1 of version %2 that can be downloaded.</translation>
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
    <message>
        <source>RCON: No answer from %1 within %2 s</source>
        <translation>RCON: No answer from %1 within %2 s</translation>
    </message>
</context>
<context>
    <name>reachability</name>
    <message>
        <source>Press “Open the port on my router”.</source>
        <translation>Press “Open the port on my router”.</translation>
    </message>
    <message>
        <source>Use the tunnel instead: open the access guide and choose Playit.</source>
        <translation>Use the tunnel instead: open the access guide and choose Playit.</translation>
    </message>
    <message>
        <source>Could not read which programs listen on port %1.</source>
        <translation>Could not read which programs listen on port %1.</translation>
    </message>
    <message>
        <source>Port %1 is open only to this computer itself (a loopback address).</source>
        <translation>Port %1 is open only to this computer itself (a loopback address).</translation>
    </message>
    <message>
        <source>Leave server-ip empty in server.properties, then restart the server.</source>
        <translation>Leave server-ip empty in server.properties, then restart the server.</translation>
    </message>
    <message>
        <source>The server is running and listens on port %1.</source>
        <translation>The server is running and listens on port %1.</translation>
    </message>
    <message>
        <source>Port %1 is held by a program of another user.</source>
        <translation>Port %1 is held by a program of another user.</translation>
    </message>
    <message>
        <source>Find and close that program, or give this server another port.</source>
        <translation>Find and close that program, or give this server another port.</translation>
    </message>
    <message>
        <source>Another program, of unknown name, holds port %1.</source>
        <translation>Another program, of unknown name, holds port %1.</translation>
    </message>
    <message>
        <source>Another program, %1, holds port %2.</source>
        <translation>Another program, %1, holds port %2.</translation>
    </message>
    <message>
        <source>Close that program, or give this server another port.</source>
        <translation>Close that program, or give this server another port.</translation>
    </message>
    <message>
        <source>The server is running but does not listen on port %1 yet.</source>
        <translation>The server is running but does not listen on port %1 yet.</translation>
    </message>
    <message>
        <source>Wait until it has started, then check again.</source>
        <translation>Wait until it has started, then check again.</translation>
    </message>
    <message>
        <source>The server is not running.</source>
        <translation>The server is not running.</translation>
    </message>
    <message>
        <source>Start the server, then check again.</source>
        <translation>Start the server, then check again.</translation>
    </message>
    <message>
        <source>Could not learn this computer&apos;s address on your network.</source>
        <translation>Could not learn this computer&apos;s address on your network.</translation>
    </message>
    <message>
        <source>Check that this computer is connected to your network.</source>
        <translation>Check that this computer is connected to your network.</translation>
    </message>
    <message>
        <source>This computer&apos;s address changed from %1 to %2 since the port was forwarded, so the router still sends players to %1.</source>
        <translation>This computer&apos;s address changed from %1 to %2 since the port was forwarded, so the router still sends players to %1.</translation>
    </message>
    <message>
        <source>Open the port on your router again, or change the rule&apos;s destination IP to %1.</source>
        <translation>Open the port on your router again, or change the rule&apos;s destination IP to %1.</translation>
    </message>
    <message>
        <source>This computer&apos;s address on your network is %1.</source>
        <translation>This computer&apos;s address on your network is %1.</translation>
    </message>
    <message>
        <source>No firewall was found on this computer.</source>
        <translation>No firewall was found on this computer.</translation>
    </message>
    <message>
        <source>the firewall is not active, so it lets port %1 in.</source>
        <translation>the firewall is not active, so it lets port %1 in.</translation>
    </message>
    <message>
        <source>The firewall (%1) is not active, so it lets port %2 in.</source>
        <translation>The firewall (%1) is not active, so it lets port %2 in.</translation>
    </message>
    <message>
        <source>the firewall lets port %1 in.</source>
        <translation>the firewall lets port %1 in.</translation>
    </message>
    <message>
        <source>The firewall (%1) lets port %2 in.</source>
        <translation>The firewall (%1) lets port %2 in.</translation>
    </message>
    <message>
        <source>the firewall blocks port %1.</source>
        <translation>the firewall blocks port %1.</translation>
    </message>
    <message>
        <source>The firewall (%1) blocks port %2.</source>
        <translation>The firewall (%1) blocks port %2.</translation>
    </message>
    <message>
        <source>Allow incoming TCP connections to port %1.</source>
        <translation>Allow incoming TCP connections to port %1.</translation>
    </message>
    <message>
        <source>Run this command to open it:</source>
        <translation>Run this command to open it:</translation>
    </message>
    <message>
        <source>Could not tell whether the firewall lets port %1 in.</source>
        <translation>Could not tell whether the firewall lets port %1 in.</translation>
    </message>
    <message>
        <source>Could not tell whether the firewall (%1) lets port %2 in.</source>
        <translation>Could not tell whether the firewall (%1) lets port %2 in.</translation>
    </message>
    <message>
        <source>Could not tell whether the firewall (%1) lets port %2 in: %3.</source>
        <translation>Could not tell whether the firewall (%1) lets port %2 in: %3.</translation>
    </message>
    <message>
        <source>Could not tell whether the firewall lets port %1 in: %2.</source>
        <translation>Could not tell whether the firewall lets port %1 in: %2.</translation>
    </message>
    <message>
        <source>If it blocks the port, this command opens it:</source>
        <translation>If it blocks the port, this command opens it:</translation>
    </message>
    <message>
        <source>The router was not asked.</source>
        <translation>The router was not asked.</translation>
    </message>
    <message>
        <source>No router answered by UPnP or NAT-PMP, so the port cannot be opened automatically.</source>
        <translation>No router answered by UPnP or NAT-PMP, so the port cannot be opened automatically.</translation>
    </message>
    <message>
        <source>Forward port %1 by hand in your router&apos;s settings (see the port-forwarding guide).</source>
        <translation>Forward port %1 by hand in your router&apos;s settings (see the port-forwarding guide).</translation>
    </message>
    <message>
        <source>it says it has no public address of its own</source>
        <translation>it says it has no public address of its own</translation>
    </message>
    <message>
        <source>it does not tell its external address</source>
        <translation>it does not tell its external address</translation>
    </message>
    <message>
        <source>its external address is %1</source>
        <translation>its external address is %1</translation>
    </message>
    <message>
        <source>The router (%1) forwards port %2 to this computer; %3.</source>
        <translation>The router (%1) forwards port %2 to this computer; %3.</translation>
    </message>
    <message>
        <source>The router forwards port %1 to another computer, %2.</source>
        <translation>The router forwards port %1 to another computer, %2.</translation>
    </message>
    <message>
        <source>Give this server another port, or change that forward in the router by hand.</source>
        <translation>Give this server another port, or change that forward in the router by hand.</translation>
    </message>
    <message>
        <source>The router (%1) answers, but says it has no public address of its own, so it cannot forward port %2.</source>
        <translation>The router (%1) answers, but says it has no public address of its own, so it cannot forward port %2.</translation>
    </message>
    <message>
        <source>The router answers by NAT-PMP (%1) but cannot tell whether port %2 is forwarded.</source>
        <translation>The router answers by NAT-PMP (%1) but cannot tell whether port %2 is forwarded.</translation>
    </message>
    <message>
        <source>The router (%1) answers, but does not forward port %2; %3.</source>
        <translation>The router (%1) answers, but does not forward port %2; %3.</translation>
    </message>
    <message>
        <source>The router holds the public address %1, so port forwarding can work.</source>
        <translation>The router holds the public address %1, so port forwarding can work.</translation>
    </message>
    <message>
        <source>Port forwarding cannot work on this network: the router has no public address of its own, so your provider shares the public address %1 among many customers.</source>
        <translation>Port forwarding cannot work on this network: the router has no public address of its own, so your provider shares the public address %1 among many customers.</translation>
    </message>
    <message>
        <source>Port forwarding cannot work on this network: your provider shares one public address among many customers (the router&apos;s external address is %1).</source>
        <translation>Port forwarding cannot work on this network: your provider shares one public address among many customers (the router&apos;s external address is %1).</translation>
    </message>
    <message>
        <source>Port forwarding cannot work on this network: the router&apos;s external address %1 is not the public address %2, so your provider shares it among many customers.</source>
        <translation>Port forwarding cannot work on this network: the router&apos;s external address %1 is not the public address %2, so your provider shares it among many customers.</translation>
    </message>
    <message>
        <source>Port forwarding cannot work on this network: the router is itself behind another router (its external address %1 is private).</source>
        <translation>Port forwarding cannot work on this network: the router is itself behind another router (its external address %1 is private).</translation>
    </message>
    <message>
        <source>The router&apos;s external address is unknown, so a shared public address (CGNAT) cannot be ruled out.</source>
        <translation>The router&apos;s external address is unknown, so a shared public address (CGNAT) cannot be ruled out.</translation>
    </message>
    <message>
        <source>The public address is unknown, so it cannot be compared with the router&apos;s external address %1.</source>
        <translation>The public address is unknown, so it cannot be compared with the router&apos;s external address %1.</translation>
    </message>
    <message>
        <source>The public address is unknown, so it could not be tried from this computer.</source>
        <translation>The public address is unknown, so it could not be tried from this computer.</translation>
    </message>
    <message>
        <source>%1 was not tried from this computer.</source>
        <translation>%1 was not tried from this computer.</translation>
    </message>
    <message>
        <source>Connecting from this computer to %1 worked, so the forward works.</source>
        <translation>Connecting from this computer to %1 worked, so the forward works.</translation>
    </message>
    <message>
        <source>Connecting from this computer to %1 failed. That alone proves nothing: many routers do not connect their own network to their public address.</source>
        <translation>Connecting from this computer to %1 failed. That alone proves nothing: many routers do not connect their own network to their public address.</translation>
    </message>
    <message>
        <source>Ask a friend to try joining.</source>
        <translation>Ask a friend to try joining.</translation>
    </message>
    <message>
        <source>Port forwarding cannot work on this network (shared public address) — use the tunnel</source>
        <translation>Port forwarding cannot work on this network (shared public address) — use the tunnel</translation>
    </message>
    <message>
        <source>Port forwarding cannot work on this network (a second router in front) — use the tunnel</source>
        <translation>Port forwarding cannot work on this network (a second router in front) — use the tunnel</translation>
    </message>
    <message>
        <source>Friends can join at %1:%2</source>
        <translation>Friends can join at %1:%2</translation>
    </message>
    <message>
        <source>Friends cannot join yet: %1</source>
        <translation>Friends cannot join yet: %1</translation>
    </message>
    <message>
        <source>Could not tell whether friends can join: %1</source>
        <translation>Could not tell whether friends can join: %1</translation>
    </message>
    <message>
        <source>Could not tell whether friends can join.</source>
        <translation>Could not tell whether friends can join.</translation>
    </message>
</context>
<context>
    <name>reachability_panel</name>
    <message>
        <source>Friends can join? Not checked yet.</source>
        <translation>Friends can join? Not checked yet.</translation>
    </message>
    <message>
        <source>🔍 Check again</source>
        <translation>🔍 Check again</translation>
    </message>
    <message>
        <source>All checks</source>
        <translation>All checks</translation>
    </message>
    <message>
        <source>Close the port on my router</source>
        <translation>Close the port on my router</translation>
    </message>
    <message>
        <source>Open the port on my router</source>
        <translation>Open the port on my router</translation>
    </message>
    <message>
        <source>Checking whether friends can join…</source>
        <translation>Checking whether friends can join…</translation>
    </message>
    <message>
        <source>Asking the router to close the port…</source>
        <translation>Asking the router to close the port…</translation>
    </message>
    <message>
        <source>Asking the router to open the port…</source>
        <translation>Asking the router to open the port…</translation>
    </message>
    <message>
        <source>No router answered by UPnP or NAT-PMP: forward port %1 by hand in your router&apos;s settings.</source>
        <translation>No router answered by UPnP or NAT-PMP: forward port %1 by hand in your router&apos;s settings.</translation>
    </message>
    <message>
        <source>The router no longer forwards port %1 to this computer.</source>
        <translation>The router no longer forwards port %1 to this computer.</translation>
    </message>
    <message>
        <source>The router did not remove the forward of port %1.</source>
        <translation>The router did not remove the forward of port %1.</translation>
    </message>
    <message>
        <source>The router forwards port %1 to this computer (%2). The mapping is renewed while the server runs.</source>
        <translation>The router forwards port %1 to this computer (%2). The mapping is renewed while the server runs.</translation>
    </message>
    <message>
        <source>The router refused to open port %1.</source>
        <translation>The router refused to open port %1.</translation>
    </message>
    <message>
        <source>The router refused to open port %1 (%2).</source>
        <translation>The router refused to open port %1 (%2).</translation>
    </message>
    <message>
        <source>Port %1 is already forwarded to another computer; that forward was left as it is.</source>
        <translation>Port %1 is already forwarded to another computer; that forward was left as it is.</translation>
    </message>
    <message>
        <source>Port %1 is already forwarded to another computer (%2); that forward was left as it is.</source>
        <translation>Port %1 is already forwarded to another computer (%2); that forward was left as it is.</translation>
    </message>
    <message>
        <source>Can my friends join?</source>
        <translation>Can my friends join?</translation>
    </message>
    <message>
        <source>📋 Copy</source>
        <translation>📋 Copy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ready_folder</name>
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
    <name>saving_resume</name>
    <message>
        <source>the file rcon_password.txt is missing</source>
        <translation>the file rcon_password.txt is missing</translation>
    </message>
    <message>
        <source>[Hearthyard] Saving of the world had been left off by a backup that was cut short (Hearthyard ended during it). Saving has been turned back on.</source>
        <translation>[Hearthyard] Saving of the world had been left off by a backup that was cut short (Hearthyard ended during it). Saving has been turned back on.</translation>
    </message>
    <message>
        <source>[Hearthyard] Saving of the world had been left off by a backup that was cut short (Hearthyard ended during it), and it could not be turned back on: %1. Type &quot;save-on&quot; in this console.</source>
        <translation>[Hearthyard] Saving of the world had been left off by a backup that was cut short (Hearthyard ended during it), and it could not be turned back on: %1. Type &quot;save-on&quot; in this console.</translation>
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
    <name>server_deletion</name>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>First STOP the server before deleting it.</source>
        <translation>First STOP the server before deleting it.</translation>
    </message>
    <message>
        <source>⚠️ Delete server</source>
        <translation>⚠️ Delete server</translation>
    </message>
    <message>
        <source>Delete this server?</source>
        <translation>Delete this server?</translation>
    </message>
    <message>
        <source>Its files will be moved to a &apos;deleted&apos; folder
so you can recover it if you change your mind.</source>
        <translation>Its files will be moved to a &apos;deleted&apos; folder
so you can recover it if you change your mind.</translation>
    </message>
    <message>
        <source>A backup of this server is under way. Try again in a moment.</source>
        <translation>A backup of this server is under way. Try again in a moment.</translation>
    </message>
    <message>
        <source>It was started while the question was open, so nothing was changed.</source>
        <translation>It was started while the question was open, so nothing was changed.</translation>
    </message>
</context>
<context>
    <name>server_detail</name>
    <message>
        <source>Server not found</source>
        <translation>Server not found</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Server address:</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>Detecting...</translation>
    </message>
    <message>
        <source>📋 Copy</source>
        <translation>📋 Copy</translation>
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
        <translation>PLAYERS</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <source>Players online</source>
        <translation>Players online</translation>
    </message>
    <message>
        <source>Nobody online</source>
        <translation>Nobody online</translation>
    </message>
    <message>
        <source>Server output</source>
        <translation>Server output</translation>
    </message>
    <message>
        <source>📋  Console</source>
        <translation>📋  Console</translation>
    </message>
    <message>
        <source>⚙️  Configuración</source>
        <translation>⚙️  Settings</translation>
    </message>
    <message>
        <source>🔧  Advanced</source>
        <translation>🔧  Advanced</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No disponible</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>Port in use</translation>
    </message>
    <message>
        <source>Java for this pack</source>
        <translation>Java for this pack</translation>
    </message>
    <message>
        <source>This pack is for Minecraft %1, which needs Java %2, and its folder holds Java %3, so it would not start.

Download Java %2 for it now? (The old one is kept in the server&apos;s deleted folder.)</source>
        <translation>This pack is for Minecraft %1, which needs Java %2, and its folder holds Java %3, so it would not start.

Download Java %2 for it now? (The old one is kept in the server&apos;s deleted folder.)</translation>
    </message>
</context>
<context>
    <name>server_detail_config</name>
    <message>
        <source>Player nickname</source>
        <translation>Player nickname</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>  Allow non-premium (online-mode=false)</source>
        <translation>  Allow non-premium (online-mode=false)</translation>
    </message>
    <message>
        <source>RAM (GB):</source>
        <translation>RAM (GB):</translation>
    </message>
    <message>
        <source>💾  Save</source>
        <translation>💾  Save</translation>
    </message>
    <message>
        <source>Range: 2-24 GB. Applies on next server restart.</source>
        <translation>Range: 2-24 GB. Applies on next server restart.</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Whitelist</translation>
    </message>
    <message>
        <source>  Enable whitelist</source>
        <translation>  Enable whitelist</translation>
    </message>
    <message>
        <source>＋ Add</source>
        <translation>＋ Add</translation>
    </message>
    <message>
        <source>− Remove</source>
        <translation>− Remove</translation>
    </message>
    <message>
        <source>Operators (OP)</source>
        <translation>Operators (OP)</translation>
    </message>
    <message>
        <source>⭐  Grant OP</source>
        <translation>⭐  Grant OP</translation>
    </message>
    <message>
        <source>OP = operator. Allows using administration commands in-game.</source>
        <translation>OP = operator. Allows using administration commands in-game.</translation>
    </message>
    <message>
        <source>⏳ Waiting for the server&apos;s answer…</source>
        <translation>⏳ Waiting for the server&apos;s answer…</translation>
    </message>
</context>
<context>
    <name>server_detail_console</name>
    <message>
        <source>Last hour</source>
        <translation>Last hour</translation>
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
        <translation>PLAYERS</translation>
    </message>
    <message>
        <source>📈  Graphs</source>
        <translation>📈  Graphs</translation>
    </message>
</context>
<context>
    <name>server_detail_health</name>
    <message>
        <source>Did not start (%1)</source>
        <translation>Did not start (%1)</translation>
    </message>
    <message>
        <source>Crashed at %1</source>
        <translation>Crashed at %1</translation>
    </message>
    <message>
        <source>Did not start (%1) (exit code %2)</source>
        <translation>Did not start (%1) (exit code %2)</translation>
    </message>
    <message>
        <source>Crashed at %1 (exit code %2)</source>
        <translation>Crashed at %1 (exit code %2)</translation>
    </message>
    <message>
        <source>Not responding since %1</source>
        <translation>Not responding since %1</translation>
    </message>
    <message>
        <source>Restarted: it stopped responding at %1</source>
        <translation>Restarted: it stopped responding at %1</translation>
    </message>
    <message>
        <source>Restarted after a crash at %1</source>
        <translation>Restarted after a crash at %1</translation>
    </message>
    <message>
        <source>Reading its last output…</source>
        <translation>Reading its last output…</translation>
    </message>
    <message>
        <source>Memory setting</source>
        <translation>Memory setting</translation>
    </message>
    <message>
        <source>World backups</source>
        <translation>World backups</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Health</translation>
    </message>
    <message>
        <source>  Restart after a crash</source>
        <translation>  Restart after a crash</translation>
    </message>
    <message>
        <source>  Start with the application</source>
        <translation>  Start with the application</translation>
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
        <translation>Take a safety backup of the current world first</translation>
    </message>
    <message>
        <source>World management</source>
        <translation>World management</translation>
    </message>
    <message>
        <source>📦  Backup world (.zip)</source>
        <translation>📦  Backup world (.zip)</translation>
    </message>
    <message>
        <source>🔄  Regenerate overworld</source>
        <translation>🔄  Regenerate overworld</translation>
    </message>
    <message>
        <source>🔄  Regenerate nether</source>
        <translation>🔄  Regenerate nether</translation>
    </message>
    <message>
        <source>⚠️ Regenerating DELETES the current world. It will be moved to a backup folder before being deleted.</source>
        <translation>⚠️ Regenerating DELETES the current world. It will be moved to a backup folder before being deleted.</translation>
    </message>
    <message>
        <source>Previous backups</source>
        <translation>Previous backups</translation>
    </message>
    <message>
        <source>🔃  Refresh</source>
        <translation>🔃  Refresh</translation>
    </message>
    <message>
        <source>⏪  Restore backup</source>
        <translation>⏪  Restore backup</translation>
    </message>
    <message>
        <source>Tip: turn off the server before restoring. The current world will be saved in the &apos;deleted&apos; folder.</source>
        <translation>Tip: turn off the server before restoring. The current world will be saved in the &apos;deleted&apos; folder.</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Danger zone</translation>
    </message>
    <message>
        <source>These actions are irreversible. Make sure you have a backup before continuing.</source>
        <translation>These actions are irreversible. Make sure you have a backup before continuing.</translation>
    </message>
    <message>
        <source>🗑️  Delete server</source>
        <translation>🗑️  Delete server</translation>
    </message>
    <message>
        <source>Scheduled backups</source>
        <translation>Scheduled backups</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Every hour</translation>
    </message>
    <message>
        <source>Every %1 hours</source>
        <translation>Every %1 hours</translation>
    </message>
    <message>
        <source>Daily at</source>
        <translation>Daily at</translation>
    </message>
    <message>
        <source>Back up the world:</source>
        <translation>Back up the world:</translation>
    </message>
    <message>
        <source>Only while players were online since the last backup</source>
        <translation>Only while players were online since the last backup</translation>
    </message>
    <message>
        <source>Keep the last</source>
        <translation>Keep the last</translation>
    </message>
    <message>
        <source>scheduled backups, plus one a day for 7 days and one a week for 4 weeks. Oldest scheduled ones go first past %1 of backups in all. Manual backups and safety copies are never removed.</source>
        <translation>scheduled backups, plus one a day for 7 days and one a week for 4 weeks. Oldest scheduled ones go first past %1 of backups in all. Manual backups and safety copies are never removed.</translation>
    </message>
    <message>
        <source>The safety backup failed, so nothing was changed:</source>
        <translation>The safety backup failed, so nothing was changed:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>The world folder does not exist yet.</source>
        <translation>The world folder does not exist yet.</translation>
    </message>
    <message>
        <source>Start the server at least once.</source>
        <translation>Start the server at least once.</translation>
    </message>
    <message>
        <source>✅ Backup created:</source>
        <translation>✅ Backup created:</translation>
    </message>
    <message>
        <source>A backup of this server is under way. Try again in a moment.</source>
        <translation>A backup of this server is under way. Try again in a moment.</translation>
    </message>
    <message>
        <source>To create a backup, first STOP the server.</source>
        <translation>To create a backup, first STOP the server.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Select a backup from the list.</source>
        <translation>Select a backup from the list.</translation>
    </message>
    <message>
        <source>That backup no longer exists.</source>
        <translation>That backup no longer exists.</translation>
    </message>
    <message>
        <source>To restore a backup, first STOP the server.</source>
        <translation>To restore a backup, first STOP the server.</translation>
    </message>
    <message>
        <source>⚠️ Restore backup</source>
        <translation>⚠️ Restore backup</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>Restore this backup?</translation>
    </message>
    <message>
        <source>The current world will be moved to the &apos;deleted&apos; folder.</source>
        <translation>The current world will be moved to the &apos;deleted&apos; folder.</translation>
    </message>
    <message>
        <source>✅ Backup restored. You can now start the server.</source>
        <translation>✅ Backup restored. You can now start the server.</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Regenerate</translation>
    </message>
    <message>
        <source>To regenerate, first STOP the server.</source>
        <translation>To regenerate, first STOP the server.</translation>
    </message>
    <message>
        <source>The folder to regenerate (%1) does not exist yet.</source>
        <translation>The folder to regenerate (%1) does not exist yet.</translation>
    </message>
    <message>
        <source>⚠️ Confirm regeneration</source>
        <translation>⚠️ Confirm regeneration</translation>
    </message>
    <message>
        <source>Are you sure you want to regenerate %1?</source>
        <translation>Are you sure you want to regenerate %1?</translation>
    </message>
    <message>
        <source>This action will DELETE the current %1 world.</source>
        <translation>This action will DELETE the current %1 world.</translation>
    </message>
    <message>
        <source>It will be moved to a backup folder before deleting.</source>
        <translation>It will be moved to a backup folder before deleting.</translation>
    </message>
    <message>
        <source>✅ %1 regenerated.</source>
        <translation>✅ %1 regenerated.</translation>
    </message>
    <message>
        <source>It will be recreated when the server starts again.</source>
        <translation>It will be recreated when the server starts again.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>✅ Server deleted (moved to deleted folder).</source>
        <translation>✅ Server deleted (moved to deleted folder).</translation>
    </message>
    <message>
        <source>Go back to refresh the list.</source>
        <translation>Go back to refresh the list.</translation>
    </message>
    <message>
        <source>⏳ Backing up the world…</source>
        <translation>⏳ Backing up the world…</translation>
    </message>
    <message>
        <source>It was started while the question was open, so nothing was changed.</source>
        <translation>It was started while the question was open, so nothing was changed.</translation>
    </message>
</context>
<context>
    <name>server_grid</name>
    <message>
        <source>(unnamed)</source>
        <translation>(unnamed)</translation>
    </message>
    <message>
        <source>⚠ Backup failed %1: %2</source>
        <translation>⚠ Backup failed %1: %2</translation>
    </message>
    <message>
        <source>💾 No backup yet</source>
        <translation>💾 No backup yet</translation>
    </message>
    <message>
        <source>Your servers</source>
        <translation>Your servers</translation>
    </message>
    <message>
        <source>Select one to manage it</source>
        <translation>Select one to manage it</translation>
    </message>
    <message>
        <source>You don&apos;t have any servers yet</source>
        <translation>You don&apos;t have any servers yet</translation>
    </message>
    <message>
        <source>Click &quot;Create server&quot; to start</source>
        <translation>Click &quot;Create server&quot; to start</translation>
    </message>
    <message>
        <source>The server list could not be read</source>
        <translation>The server list could not be read</translation>
    </message>
    <message>
        <source>The file has been left as it is. Repair it or move it away, then read it again.</source>
        <translation>The file has been left as it is. Repair it or move it away, then read it again.</translation>
    </message>
    <message>
        <source>📂  Open its folder</source>
        <translation>📂  Open its folder</translation>
    </message>
    <message>
        <source>🔄  Read it again</source>
        <translation>🔄  Read it again</translation>
    </message>
    <message>
        <source>⚠ Incomplete</source>
        <translation>⚠ Incomplete</translation>
    </message>
    <message>
        <source>This server is not completely installed: it cannot start yet.</source>
        <translation>This server is not completely installed: it cannot start yet.</translation>
    </message>
    <message>
        <source>Finish installing</source>
        <translation>Finish installing</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>server_kind</name>
    <message>
        <source>build %1</source>
        <translation>build %1</translation>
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
        <translation>%1: another program has been changing the file for more than 10 seconds</translation>
    </message>
    <message>
        <source>%1.lock: the lock file cannot be made</source>
        <translation>%1.lock: the lock file cannot be made</translation>
    </message>
    <message>
        <source>Server not found</source>
        <translation>Server not found</translation>
    </message>
    <message>
        <source>This server is no longer in the server list: it has been deleted.</source>
        <translation>This server is no longer in the server list: it has been deleted.</translation>
    </message>
    <message>
        <source>The server list could not be read.</source>
        <translation>The server list could not be read.</translation>
    </message>
</context>
<context>
    <name>server_stop</name>
    <message>
        <source>[Hearthyard] The server did not finish saving within %1 seconds; it is being ended.</source>
        <translation>[Hearthyard] The server did not finish saving within %1 seconds; it is being ended.</translation>
    </message>
</context>
<context>
    <name>settings_dialog</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The new language will be used the next time Hearthyard starts.</source>
        <translation>The new language will be used the next time Hearthyard starts.</translation>
    </message>
    <message>
        <source>Folder for new servers</source>
        <translation>Folder for new servers</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>The servers you have stay where they are. Some packs&apos; start scripts will not run from a folder whose path has a blank.</source>
        <translation>The servers you have stay where they are. Some packs&apos; start scripts will not run from a folder whose path has a blank.</translation>
    </message>
</context>
<context>
    <name>staged_extract</name>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Cannot create the folder %1: %2</translation>
    </message>
    <message>
        <source>Cannot create a new folder in %1</source>
        <translation>Cannot create a new folder in %1</translation>
    </message>
    <message>
        <source>Cannot move %1 to %2: %3</source>
        <translation>Cannot move %1 to %2: %3</translation>
    </message>
    <message>
        <source>a link is in the way</source>
        <translation>a link is in the way</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>a folder is in the way</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <translation>Cannot read the folder %1: %2</translation>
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
    <name>stat_graph</name>
    <message>
        <source>%1   %2   peak %3</source>
        <translation>%1   %2   peak %3</translation>
    </message>
    <message>
        <source>60 min ago</source>
        <translation>60 min ago</translation>
    </message>
    <message>
        <source>now</source>
        <translation>now</translation>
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
    <name>text_io</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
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
</context>
<context>
    <name>vanilla_versions</name>
    <message>
        <source>the manifest has no list of versions</source>
        <translation>the manifest has no list of versions</translation>
    </message>
    <message>
        <source>The description of version %1 does not match its published SHA-1 checksum, so it was not used. Try again later.</source>
        <translation>The description of version %1 does not match its published SHA-1 checksum, so it was not used. Try again later.</translation>
    </message>
    <message>
        <source>Version %1 has no server download; choose another version.</source>
        <translation>Version %1 has no server download; choose another version.</translation>
    </message>
</context>
<context>
    <name>version_change</name>
    <message>
        <source>Cannot move %1 to %2: %3</source>
        <translation>Cannot move %1 to %2: %3</translation>
    </message>
    <message>
        <source>The server is running. Stop it before changing its version.</source>
        <translation>The server is running. Stop it before changing its version.</translation>
    </message>
    <message>
        <source>%1 is not part of the installation, so it is not moved aside.</source>
        <translation>%1 is not part of the installation, so it is not moved aside.</translation>
    </message>
    <message>
        <source>The safety backup failed, so nothing was changed: %1</source>
        <translation>The safety backup failed, so nothing was changed: %1</translation>
    </message>
    <message>
        <source>Nothing was changed: %1</source>
        <translation>Nothing was changed: %1</translation>
    </message>
    <message>
        <source>Some files could not be put back; they are still in %1:</source>
        <translation>Some files could not be put back; they are still in %1:</translation>
    </message>
    <message>
        <source>Cannot move %1 to %2: something is already there.</source>
        <translation>Cannot move %1 to %2: something is already there.</translation>
    </message>
</context>
<context>
    <name>version_rule</name>
    <message>
        <source>data version %1</source>
        <translation>data version %1</translation>
    </message>
    <message>
        <source>the chosen version</source>
        <translation>the chosen version</translation>
    </message>
    <message>
        <source>The world&apos;s version could not be read (%1), so it cannot be checked against %2. A backup of the world is taken first.</source>
        <translation>The world's version could not be read (%1), so it cannot be checked against %2. A backup of the world is taken first.</translation>
    </message>
    <message>
        <source>This world comes from a game version older than 1.9 and %1 does not say which worlds it can open, so they cannot be compared. A backup of the world is taken first.</source>
        <translation>This world comes from a game version older than 1.9 and %1 does not say which worlds it can open, so they cannot be compared. A backup of the world is taken first.</translation>
    </message>
    <message>
        <source>%1 does not say which worlds it can open, so it cannot be checked against this world (last played with %2). If %2 is newer, the world will not open; a backup of the world is taken first.</source>
        <translation>%1 does not say which worlds it can open, so it cannot be checked against this world (last played with %2). If %2 is newer, the world will not open; a backup of the world is taken first.</translation>
    </message>
    <message>
        <source>This world was last played with a newer game version (%1); older versions cannot open it. Choose %1 or a later version.</source>
        <translation>This world was last played with a newer game version (%1); older versions cannot open it. Choose %1 or a later version.</translation>
    </message>
</context>
<context>
    <name>whitelist_file</name>
    <message>
        <source>Cannot update %1: %2. The file was left as it is.</source>
        <translation>Cannot update %1: %2. The file was left as it is.</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>it is not UTF-8 text</translation>
    </message>
    <message>
        <source>it is not valid JSON</source>
        <translation>it is not valid JSON</translation>
    </message>
    <message>
        <source>it does not hold a JSON list</source>
        <translation>it does not hold a JSON list</translation>
    </message>
    <message>
        <source>Cannot write %1: the server folder does not exist</source>
        <translation>Cannot write %1: the server folder does not exist</translation>
    </message>
</context>
<context>
    <name>wizard</name>
    <message>
        <source>Create server</source>
        <translation>Create server</translation>
    </message>
    <message>
        <source>Next  →</source>
        <translation>Next  →</translation>
    </message>
    <message>
        <source>Server type</source>
        <translation>Server type</translation>
    </message>
    <message>
        <source>Public access</source>
        <translation>Public access</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Choose server type</source>
        <translation>Choose server type</translation>
    </message>
    <message>
        <source>Select the type of server you want to create.</source>
        <translation>Select the type of server you want to create.</translation>
    </message>
    <message>
        <source>🌐  playit.gg  (recommended)</source>
        <translation>🌐  playit.gg  (recommended)</translation>
    </message>
    <message>
        <source>No need to touch your router.</source>
        <translation>No need to touch your router.</translation>
    </message>
    <message>
        <source>Playit creates an automatic tunnel.</source>
        <translation>Playit creates an automatic tunnel.</translation>
    </message>
    <message>
        <source>The easiest option to get started!</source>
        <translation>The easiest option to get started!</translation>
    </message>
    <message>
        <source>🔧  Port Forwarding</source>
        <translation>🔧  Port Forwarding</translation>
    </message>
    <message>
        <source>You open ports manually on your router.</source>
        <translation>You open ports manually on your router.</translation>
    </message>
    <message>
        <source>More control, but requires configuration.</source>
        <translation>More control, but requires configuration.</translation>
    </message>
    <message>
        <source>Recommended if you know what you&apos;re doing.</source>
        <translation>Recommended if you know what you&apos;re doing.</translation>
    </message>
    <message>
        <source>How will your friends connect?</source>
        <translation>How will your friends connect?</translation>
    </message>
    <message>
        <source>Choose how you want your friends to be able to join the server.</source>
        <translation>Choose how you want your friends to be able to join the server.</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Server settings</translation>
    </message>
    <message>
        <source>You can change all of this later from the server settings.</source>
        <translation>You can change all of this later from the server settings.</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Server name</translation>
    </message>
    <message>
        <source>E.g. Survival with friends</source>
        <translation>E.g. Survival with friends</translation>
    </message>
    <message>
        <source>Icon (emoji)</source>
        <translation>Icon (emoji)</translation>
    </message>
    <message>
        <source>E.g. 🧱 ⚔️ 🌲</source>
        <translation>E.g. 🧱 ⚔️ 🌲</translation>
    </message>
    <message>
        <source>Allow non-premium (cracked mode)</source>
        <translation>Allow non-premium (cracked mode)</translation>
    </message>
    <message>
        <source>RAM limit (GB)</source>
        <translation>RAM limit (GB)</translation>
    </message>
    <message>
        <source>💡 Recommended: 6-8 GB for Vanilla, 10-12 GB for modpacks. If your PC is slow, lower it to 4-6 GB.</source>
        <translation>💡 Recommended: 6-8 GB for Vanilla, 10-12 GB for modpacks. If your PC is slow, lower it to 4-6 GB.</translation>
    </message>
    <message>
        <source>🚀  Create server</source>
        <translation>🚀  Create server</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Click one of the options to choose the server type.</source>
        <translation>Click one of the options to choose the server type.</translation>
    </message>
    <message>
        <source>Click one of the options to choose how friends will connect.</source>
        <translation>Click one of the options to choose how friends will connect.</translation>
    </message>
    <message>
        <source>Missing name</source>
        <translation>Missing name</translation>
    </message>
    <message>
        <source>Enter a name for your server</source>
        <translation>Enter a name for your server</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Choose the version</source>
        <translation>Choose the version</translation>
    </message>
    <message>
        <source>The newest release is chosen for you; pick an older one if your friends play on it.</source>
        <translation>The newest release is chosen for you; pick an older one if your friends play on it.</translation>
    </message>
    <message>
        <source>Show snapshots</source>
        <translation>Show snapshots</translation>
    </message>
    <message>
        <source>Loader version</source>
        <translation>Loader version</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>%1 version</source>
        <translation>%1 version</translation>
    </message>
    <message>
        <source>Loading the versions of %1…</source>
        <translation>Loading the versions of %1…</translation>
    </message>
    <message>
        <source>The list of versions could not be read</source>
        <translation>The list of versions could not be read</translation>
    </message>
    <message>
        <source>%1 lists no versions.</source>
        <translation>%1 lists no versions.</translation>
    </message>
    <message>
        <source>The versions could not be loaded. Check your internet connection and try again.

%1</source>
        <translation>The versions could not be loaded. Check your internet connection and try again.

%1</translation>
    </message>
    <message>
        <source>%1 (snapshot)</source>
        <translation>%1 (snapshot)</translation>
    </message>
    <message>
        <source>Loading the loader versions for %1…</source>
        <translation>Loading the loader versions for %1…</translation>
    </message>
    <message>
        <source>%1 has no loader for Minecraft %2 yet: choose another version.</source>
        <translation>%1 has no loader for Minecraft %2 yet: choose another version.</translation>
    </message>
    <message>
        <source>%1 (recommended)</source>
        <translation>%1 (recommended)</translation>
    </message>
    <message>
        <source>Wait for the list of versions to load, or try again.</source>
        <translation>Wait for the list of versions to load, or try again.</translation>
    </message>
</context>
<context>
    <name>wizard_frame</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>←  Back</source>
        <translation>←  Back</translation>
    </message>
</context>
<context>
    <name>world_tools</name>
    <message>
        <source>Overworld: —   |   Nether: —</source>
        <translation>Overworld: —   |   Nether: —</translation>
    </message>
    <message>
        <source>Overworld: %1   |   Nether: %2</source>
        <translation>Overworld: %1   |   Nether: %2</translation>
    </message>
    <message>
        <source>(No backups yet)</source>
        <translation>(No backups yet)</translation>
    </message>
    <message>
        <source>(scheduled: rotated out automatically)</source>
        <translation>(scheduled: rotated out automatically)</translation>
    </message>
    <message>
        <source>(safety copy: kept)</source>
        <translation>(safety copy: kept)</translation>
    </message>
    <message>
        <source>Cannot move %1 to %2: %3</source>
        <translation>Cannot move %1 to %2: %3</translation>
    </message>
    <message>
        <source>Overworld</source>
        <translation>Overworld</translation>
    </message>
    <message>
        <source>overworld</source>
        <translation>overworld</translation>
    </message>
    <message>
        <source>Nether</source>
        <translation>Nether</translation>
    </message>
    <message>
        <source>nether</source>
        <translation>nether</translation>
    </message>
</context>
</TS>
