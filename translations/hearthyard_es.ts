<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
