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
        <source>unknown archive error</source>
        <translation>error desconocido del archivo comprimido</translation>
    </message>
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
    <message>
        <source>The archive %1 is damaged (entry %2): %3 bytes read of %4</source>
        <translation>El archivo comprimido %1 está dañado (entrada %2): se han leído %3 bytes de %4</translation>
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
