<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>command_line</name>
    <message>
        <source>Usage: hearthyard [OPTION]
Create, run and look after Minecraft Java Edition servers on this computer.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Starting Hearthyard while it runs shows the window already open.
Its servers and their list are kept in ~/.hearthyard.
</source>
        <translation>Uso: hearthyard [OPCIÓN]
Crea, ejecuta y cuida servidores de Minecraft Java Edition en este equipo.

  -h, --help     muestra esta ayuda y termina
  -v, --version  muestra la versión y termina

Si abres Hearthyard mientras ya está abierto, se muestra la ventana que ya tienes.
Sus servidores y la lista de ellos se guardan en ~/.hearthyard.
</translation>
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
</TS>
