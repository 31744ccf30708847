<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Elige el Server Pack (.zip)</translation>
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
        <source>No ZIP selected. You can install it later (we will add it).</source>
        <translation>No has elegido ningún ZIP. Puedes instalarlo más tarde (lo añadiremos).</translation>
    </message>
    <message>
        <source>Installation stopped</source>
        <translation>Instalación detenida</translation>
    </message>
    <message>
        <source>The installation of &apos;%1&apos; was stopped: the server is incomplete and cannot start yet.

Its card stays in the list. Open it to delete the server (Advanced tab), then create it again.</source>
        <translation>La instalación de &apos;%1&apos; se ha detenido: el servidor está incompleto y todavía no puede iniciarse.

Su tarjeta sigue en la lista. Ábrela para borrar el servidor (pestaña Avanzado) y luego créalo de nuevo.</translation>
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
</context>
<context>
    <name>server_grid</name>
    <message>
        <source>Not responding</source>
        <translation>No responde</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>No se inició</translation>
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
        <source>⚡  Vanilla</source>
        <translation>⚡  Vanilla</translation>
    </message>
    <message>
        <source>Official Mojang server.</source>
        <translation>Servidor oficial de Mojang.</translation>
    </message>
    <message>
        <source>Automatic installation, easy and fast.</source>
        <translation>Instalación automática, fácil y rápida.</translation>
    </message>
    <message>
        <source>Ideal for playing survival with friends.</source>
        <translation>Ideal para jugar en supervivencia con amigos.</translation>
    </message>
    <message>
        <source>📦  Modpack (Server Pack .zip)</source>
        <translation>📦  Modpack (Server Pack .zip)</translation>
    </message>
    <message>
        <source>Install any modpack if you have its Server Pack.</source>
        <translation>Instala cualquier modpack si tienes su Server Pack.</translation>
    </message>
    <message>
        <source>(For now, recommended: BMC5).</source>
        <translation>(Por ahora, recomendado: BMC5).</translation>
    </message>
    <message>
        <source>We do not download automatically: you choose the local .zip.</source>
        <translation>No descargamos nada automáticamente: tú eliges el .zip local.</translation>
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
</TS>
