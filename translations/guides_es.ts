<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
</TS>
