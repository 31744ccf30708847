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
        <source>unknown archive error</source>
        <translation>unknown archive error</translation>
    </message>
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
    <message>
        <source>The archive %1 is damaged (entry %2): %3 bytes read of %4</source>
        <translation>The archive %1 is damaged (entry %2): %3 bytes read of %4</translation>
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
