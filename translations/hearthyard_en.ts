<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
