<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>console_input</name>
    <message>
        <source>Type a command (list, say hello, weather clear...) and press Enter</source>
        <translation>Escribe un comando (list, say hola, weather clear...) y pulsa Intro</translation>
    </message>
</context>
<context>
    <name>console_runner</name>
    <message>
        <source>The command could not be sent.</source>
        <translation>No se ha podido enviar el comando.</translation>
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
    <name>server_detail</name>
    <message>
        <source>Server not found</source>
        <translation>No se ha encontrado el servidor</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>DESCONECTADO</translation>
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
        <source>ONLINE</source>
        <translation>EN LÍNEA</translation>
    </message>
    <message>
        <source>No disponible</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>Puerto en uso</translation>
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
        <source>Not responding</source>
        <translation>No responde</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>Ha fallado</translation>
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
        <source>✅ Server deleted (moved to deleted folder).</source>
        <translation>✅ Servidor borrado (movido a la carpeta deleted).</translation>
    </message>
    <message>
        <source>Go back to refresh the list.</source>
        <translation>Vuelve atrás para actualizar la lista.</translation>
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
</TS>
