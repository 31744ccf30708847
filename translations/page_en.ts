<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>console_input</name>
    <message>
        <source>Type a command (list, say hello, weather clear...) and press Enter</source>
        <translation>Type a command (list, say hello, weather clear...) and press Enter</translation>
    </message>
</context>
<context>
    <name>console_runner</name>
    <message>
        <source>The command could not be sent.</source>
        <translation>The command could not be sent.</translation>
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
    <name>server_detail</name>
    <message>
        <source>Server not found</source>
        <translation>Server not found</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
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
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>No disponible</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>Port in use</source>
        <translation>Port in use</translation>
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
        <source>Not responding</source>
        <translation>Not responding</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>Crashed</translation>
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
        <source>✅ Server deleted (moved to deleted folder).</source>
        <translation>✅ Server deleted (moved to deleted folder).</translation>
    </message>
    <message>
        <source>Go back to refresh the list.</source>
        <translation>Go back to refresh the list.</translation>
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
</TS>
