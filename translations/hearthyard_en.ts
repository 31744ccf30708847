<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
        <translation>Usage: hearthyard [OPTION]
Create, run and look after Minecraft Java Edition servers on this computer.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Starting Hearthyard while it runs shows the window already open.
Its servers and their list are kept in ~/.hearthyard.
</translation>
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
</TS>
