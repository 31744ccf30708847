<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>install_progress</name>
    <message>
        <source>Installing server</source>
        <translation>Installing server</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparing...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Installation complete</source>
        <translation>Installation complete</translation>
    </message>
    <message>
        <source>OK: installation complete</source>
        <translation>OK: installation complete</translation>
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
        <translation>←  Back</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>＋  Create server</source>
        <translation>＋  Create server</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Start Hearthyard when I log in</source>
        <translation>Start Hearthyard when I log in</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servers</translation>
    </message>
    <message>
        <source>The server list could not be read:

%1

The file has been left as it is. Hearthyard will not change it until it can be read again.</source>
        <translation>The server list could not be read:

%1

The file has been left as it is. Hearthyard will not change it until it can be read again.</translation>
    </message>
    <message>
        <source>Select the Server Pack (.zip)</source>
        <translation>Select the Server Pack (.zip)</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip files (*.zip)</translation>
    </message>
    <message>
        <source>Modpack</source>
        <translation>Modpack</translation>
    </message>
    <message>
        <source>No ZIP selected. You can install it later (we will add it).</source>
        <translation>No ZIP selected. You can install it later (we will add it).</translation>
    </message>
    <message>
        <source>Installation stopped</source>
        <translation>Installation stopped</translation>
    </message>
    <message>
        <source>The installation of &apos;%1&apos; was stopped: the server is incomplete and cannot start yet.

Its card stays in the list. Open it to delete the server (Advanced tab), then create it again.</source>
        <translation>The installation of &apos;%1&apos; was stopped: the server is incomplete and cannot start yet.

Its card stays in the list. Open it to delete the server (Advanced tab), then create it again.</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Server &apos;%1&apos; created successfully. 🎉</source>
        <translation>Server &apos;%1&apos; created successfully. 🎉</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>There are servers started from the app. Do you want to stop them before exiting?</source>
        <translation>There are servers started from the app. Do you want to stop them before exiting?</translation>
    </message>
</context>
<context>
    <name>server_grid</name>
    <message>
        <source>Not responding</source>
        <translation>Not responding</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Did not start</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>Crashed</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(unnamed)</translation>
    </message>
    <message>
        <source>⚠ Backup failed %1: %2</source>
        <translation>⚠ Backup failed %1: %2</translation>
    </message>
    <message>
        <source>💾 No backup yet</source>
        <translation>💾 No backup yet</translation>
    </message>
    <message>
        <source>Your servers</source>
        <translation>Your servers</translation>
    </message>
    <message>
        <source>Select one to manage it</source>
        <translation>Select one to manage it</translation>
    </message>
    <message>
        <source>You don&apos;t have any servers yet</source>
        <translation>You don&apos;t have any servers yet</translation>
    </message>
    <message>
        <source>Click &quot;Create server&quot; to start</source>
        <translation>Click &quot;Create server&quot; to start</translation>
    </message>
    <message>
        <source>The server list could not be read</source>
        <translation>The server list could not be read</translation>
    </message>
    <message>
        <source>The file has been left as it is. Repair it or move it away, then read it again.</source>
        <translation>The file has been left as it is. Repair it or move it away, then read it again.</translation>
    </message>
    <message>
        <source>📂  Open its folder</source>
        <translation>📂  Open its folder</translation>
    </message>
    <message>
        <source>🔄  Read it again</source>
        <translation>🔄  Read it again</translation>
    </message>
</context>
<context>
    <name>settings_dialog</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The new language will be used the next time Hearthyard starts.</source>
        <translation>The new language will be used the next time Hearthyard starts.</translation>
    </message>
</context>
<context>
    <name>wizard</name>
    <message>
        <source>Create server</source>
        <translation>Create server</translation>
    </message>
    <message>
        <source>Next  →</source>
        <translation>Next  →</translation>
    </message>
    <message>
        <source>Server type</source>
        <translation>Server type</translation>
    </message>
    <message>
        <source>Public access</source>
        <translation>Public access</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>⚡  Vanilla</source>
        <translation>⚡  Vanilla</translation>
    </message>
    <message>
        <source>Official Mojang server.</source>
        <translation>Official Mojang server.</translation>
    </message>
    <message>
        <source>Automatic installation, easy and fast.</source>
        <translation>Automatic installation, easy and fast.</translation>
    </message>
    <message>
        <source>Ideal for playing survival with friends.</source>
        <translation>Ideal for playing survival with friends.</translation>
    </message>
    <message>
        <source>📦  Modpack (Server Pack .zip)</source>
        <translation>📦  Modpack (Server Pack .zip)</translation>
    </message>
    <message>
        <source>Install any modpack if you have its Server Pack.</source>
        <translation>Install any modpack if you have its Server Pack.</translation>
    </message>
    <message>
        <source>(For now, recommended: BMC5).</source>
        <translation>(For now, recommended: BMC5).</translation>
    </message>
    <message>
        <source>We do not download automatically: you choose the local .zip.</source>
        <translation>We do not download automatically: you choose the local .zip.</translation>
    </message>
    <message>
        <source>Choose server type</source>
        <translation>Choose server type</translation>
    </message>
    <message>
        <source>Select the type of server you want to create.</source>
        <translation>Select the type of server you want to create.</translation>
    </message>
    <message>
        <source>🌐  playit.gg  (recommended)</source>
        <translation>🌐  playit.gg  (recommended)</translation>
    </message>
    <message>
        <source>No need to touch your router.</source>
        <translation>No need to touch your router.</translation>
    </message>
    <message>
        <source>Playit creates an automatic tunnel.</source>
        <translation>Playit creates an automatic tunnel.</translation>
    </message>
    <message>
        <source>The easiest option to get started!</source>
        <translation>The easiest option to get started!</translation>
    </message>
    <message>
        <source>🔧  Port Forwarding</source>
        <translation>🔧  Port Forwarding</translation>
    </message>
    <message>
        <source>You open ports manually on your router.</source>
        <translation>You open ports manually on your router.</translation>
    </message>
    <message>
        <source>More control, but requires configuration.</source>
        <translation>More control, but requires configuration.</translation>
    </message>
    <message>
        <source>Recommended if you know what you&apos;re doing.</source>
        <translation>Recommended if you know what you&apos;re doing.</translation>
    </message>
    <message>
        <source>How will your friends connect?</source>
        <translation>How will your friends connect?</translation>
    </message>
    <message>
        <source>Choose how you want your friends to be able to join the server.</source>
        <translation>Choose how you want your friends to be able to join the server.</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Server settings</translation>
    </message>
    <message>
        <source>You can change all of this later from the server settings.</source>
        <translation>You can change all of this later from the server settings.</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Server name</translation>
    </message>
    <message>
        <source>E.g. Survival with friends</source>
        <translation>E.g. Survival with friends</translation>
    </message>
    <message>
        <source>Icon (emoji)</source>
        <translation>Icon (emoji)</translation>
    </message>
    <message>
        <source>E.g. 🧱 ⚔️ 🌲</source>
        <translation>E.g. 🧱 ⚔️ 🌲</translation>
    </message>
    <message>
        <source>Allow non-premium (cracked mode)</source>
        <translation>Allow non-premium (cracked mode)</translation>
    </message>
    <message>
        <source>RAM limit (GB)</source>
        <translation>RAM limit (GB)</translation>
    </message>
    <message>
        <source>💡 Recommended: 6-8 GB for Vanilla, 10-12 GB for modpacks. If your PC is slow, lower it to 4-6 GB.</source>
        <translation>💡 Recommended: 6-8 GB for Vanilla, 10-12 GB for modpacks. If your PC is slow, lower it to 4-6 GB.</translation>
    </message>
    <message>
        <source>🚀  Create server</source>
        <translation>🚀  Create server</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Click one of the options to choose the server type.</source>
        <translation>Click one of the options to choose the server type.</translation>
    </message>
    <message>
        <source>Click one of the options to choose how friends will connect.</source>
        <translation>Click one of the options to choose how friends will connect.</translation>
    </message>
    <message>
        <source>Missing name</source>
        <translation>Missing name</translation>
    </message>
    <message>
        <source>Enter a name for your server</source>
        <translation>Enter a name for your server</translation>
    </message>
</context>
<context>
    <name>wizard_frame</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>←  Back</source>
        <translation>←  Back</translation>
    </message>
</context>
</TS>
