<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>exposure_wizard</name>
    <message>
        <source>Next  →</source>
        <translation>Next  →</translation>
    </message>
    <message>
        <source>✅  Finish</source>
        <translation>✅  Finish</translation>
    </message>
    <message>
        <source>✅ Copied</source>
        <translation>✅ Copied</translation>
    </message>
    <message>
        <source>4. Windows Firewall</source>
        <translation>4. Windows Firewall</translation>
    </message>
    <message>
        <source>Search for &quot;Firewall&quot; in the start menu</source>
        <translation>Search for &quot;Firewall&quot; in the start menu</translation>
    </message>
    <message>
        <source>Allow incoming connections for &lt;b&gt;Java&lt;/b&gt; (java.exe / javaw.exe)</source>
        <translation>Allow incoming connections for &lt;b&gt;Java&lt;/b&gt; (java.exe / javaw.exe)</translation>
    </message>
    <message>
        <source>Or create a rule for port %1 TCP</source>
        <translation>Or create a rule for port %1 TCP</translation>
    </message>
    <message>
        <source>4. Linux firewall</source>
        <translation>4. Linux firewall</translation>
    </message>
    <message>
        <source>With &lt;b&gt;ufw&lt;/b&gt;: %1</source>
        <translation>With &lt;b&gt;ufw&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>With &lt;b&gt;firewalld&lt;/b&gt;: %1 + %2</source>
        <translation>With &lt;b&gt;firewalld&lt;/b&gt;: %1 + %2</translation>
    </message>
    <message>
        <source>With neither, the firewall is off or plain nftables: open port %1 TCP</source>
        <translation>With neither, the firewall is off or plain nftables: open port %1 TCP</translation>
    </message>
    <message>
        <source>The rule is for the port, not for a program: the server runs the &lt;b&gt;Java&lt;/b&gt; of its own runtime (%1)</source>
        <translation>The rule is for the port, not for a program: the server runs the &lt;b&gt;Java&lt;/b&gt; of its own runtime (%1)</translation>
    </message>
    <message>
        <source>1. Access your router</source>
        <translation>1. Access your router</translation>
    </message>
    <message>
        <source>Open a browser and go to %1 (or your router address)</source>
        <translation>Open a browser and go to %1 (or your router address)</translation>
    </message>
    <message>
        <source>Log in (credentials are often on a sticker on the router)</source>
        <translation>Log in (credentials are often on a sticker on the router)</translation>
    </message>
    <message>
        <source>2. Find the Port Forwarding section</source>
        <translation>2. Find the Port Forwarding section</translation>
    </message>
    <message>
        <source>Look for: &quot;Port Forwarding&quot;, &quot;NAT&quot;, &quot;Virtual Servers&quot; or &quot;Port redirection&quot;</source>
        <translation>Look for: &quot;Port Forwarding&quot;, &quot;NAT&quot;, &quot;Virtual Servers&quot; or &quot;Port redirection&quot;</translation>
    </message>
    <message>
        <source>Each router brand names it differently</source>
        <translation>Each router brand names it differently</translation>
    </message>
    <message>
        <source>3. Create a new rule</source>
        <translation>3. Create a new rule</translation>
    </message>
    <message>
        <source>&lt;b&gt;External port:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;External port:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Internal port:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Internal port:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination IP:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Destination IP:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Protocol:&lt;/b&gt; &lt;code&gt;TCP&lt;/code&gt; (or TCP+UDP)</source>
        <translation>&lt;b&gt;Protocol:&lt;/b&gt; &lt;code&gt;TCP&lt;/code&gt; (or TCP+UDP)</translation>
    </message>
    <message>
        <source>5. Share your public IP</source>
        <translation>5. Share your public IP</translation>
    </message>
    <message>
        <source>Search &quot;my public IP&quot; on Google</source>
        <translation>Search &quot;my public IP&quot; on Google</translation>
    </message>
    <message>
        <source>Send it to your friends together with the port</source>
        <translation>Send it to your friends together with the port</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Example: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;💡 Tip:&lt;/b&gt; If your public IP changes often, use a &lt;b&gt;DDNS&lt;/b&gt; service (Dynamic DNS) like &lt;b&gt;No-IP&lt;/b&gt; or &lt;b&gt;DuckDNS&lt;/b&gt; to get a free fixed domain.</source>
        <translation>&lt;b&gt;💡 Tip:&lt;/b&gt; If your public IP changes often, use a &lt;b&gt;DDNS&lt;/b&gt; service (Dynamic DNS) like &lt;b&gt;No-IP&lt;/b&gt; or &lt;b&gt;DuckDNS&lt;/b&gt; to get a free fixed domain.</translation>
    </message>
    <message>
        <source>Connect friends — Access setup</source>
        <translation>Connect friends — Access setup</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>🌐  Install playit.gg</source>
        <translation>🌐  Install playit.gg</translation>
    </message>
    <message>
        <source>Playit is a free service that creates a secure tunnel so your friends can connect without touching the router.</source>
        <translation>Playit is a free service that creates a secure tunnel so your friends can connect without touching the router.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What is playit.gg?&lt;/b&gt;&lt;br&gt;&lt;br&gt;Playit is a &lt;b&gt;free&lt;/b&gt; service that creates a &quot;tunnel&quot; between your PC and the Internet. This allows anyone to connect to your Minecraft server without opening ports on your router.&lt;br&gt;&lt;br&gt;&lt;b&gt;How does it work?&lt;/b&gt;&lt;br&gt;• Playit runs on your PC alongside the server&lt;br&gt;• It gives you a public address (e.g. &lt;code&gt;%1&lt;/code&gt;)&lt;br&gt;• Your friends use that address to connect&lt;br&gt;• All traffic goes through the tunnel securely</source>
        <translation>&lt;b&gt;What is playit.gg?&lt;/b&gt;&lt;br&gt;&lt;br&gt;Playit is a &lt;b&gt;free&lt;/b&gt; service that creates a &quot;tunnel&quot; between your PC and the Internet. This allows anyone to connect to your Minecraft server without opening ports on your router.&lt;br&gt;&lt;br&gt;&lt;b&gt;How does it work?&lt;/b&gt;&lt;br&gt;• Playit runs on your PC alongside the server&lt;br&gt;• It gives you a public address (e.g. &lt;code&gt;%1&lt;/code&gt;)&lt;br&gt;• Your friends use that address to connect&lt;br&gt;• All traffic goes through the tunnel securely</translation>
    </message>
    <message>
        <source>⬇️  Install &amp;&amp; open Playit</source>
        <translation>⬇️  Install &amp;&amp; open Playit</translation>
    </message>
    <message>
        <source>💡 If you already have Playit installed, it will open directly.</source>
        <translation>💡 If you already have Playit installed, it will open directly.</translation>
    </message>
    <message>
        <source>🔗  Create a Minecraft tunnel</source>
        <translation>🔗  Create a Minecraft tunnel</translation>
    </message>
    <message>
        <source>Now you need to create a tunnel in Playit that points to your server.</source>
        <translation>Now you need to create a tunnel in Playit that points to your server.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Steps in Playit (web or app):&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;1.&lt;/b&gt; Open Playit and go to the &lt;b&gt;Tunnels&lt;/b&gt; section&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; Click &lt;b&gt;&quot;Create Tunnel&quot;&lt;/b&gt;&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; Select type: &lt;b&gt;Minecraft Java&lt;/b&gt;&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; Set these values:&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;• &lt;b&gt;Local IP:&lt;/b&gt; &lt;code&gt;127.0.0.1&lt;/code&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;• &lt;b&gt;Local Port:&lt;/b&gt; &lt;code&gt;%1&lt;/code&gt;&lt;br&gt;&lt;b&gt;5.&lt;/b&gt; Confirm and wait for it to be created&lt;br&gt;&lt;br&gt;&lt;b&gt;Result:&lt;/b&gt; Playit will give you an address like:&lt;br&gt;&lt;code&gt;%2&lt;/code&gt;&lt;br&gt;&lt;br&gt;That address is what you give your friends to connect.</source>
        <translation>&lt;b&gt;Steps in Playit (web or app):&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;1.&lt;/b&gt; Open Playit and go to the &lt;b&gt;Tunnels&lt;/b&gt; section&lt;br&gt;&lt;b&gt;2.&lt;/b&gt; Click &lt;b&gt;&quot;Create Tunnel&quot;&lt;/b&gt;&lt;br&gt;&lt;b&gt;3.&lt;/b&gt; Select type: &lt;b&gt;Minecraft Java&lt;/b&gt;&lt;br&gt;&lt;b&gt;4.&lt;/b&gt; Set these values:&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;• &lt;b&gt;Local IP:&lt;/b&gt; &lt;code&gt;127.0.0.1&lt;/code&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;• &lt;b&gt;Local Port:&lt;/b&gt; &lt;code&gt;%1&lt;/code&gt;&lt;br&gt;&lt;b&gt;5.&lt;/b&gt; Confirm and wait for it to be created&lt;br&gt;&lt;br&gt;&lt;b&gt;Result:&lt;/b&gt; Playit will give you an address like:&lt;br&gt;&lt;code&gt;%2&lt;/code&gt;&lt;br&gt;&lt;br&gt;That address is what you give your friends to connect.</translation>
    </message>
    <message>
        <source>Local port: %1</source>
        <translation>Local port: %1</translation>
    </message>
    <message>
        <source>📋 Copy port</source>
        <translation>📋 Copy port</translation>
    </message>
    <message>
        <source>🌐  Open Playit dashboard (web)</source>
        <translation>🌐  Open Playit dashboard (web)</translation>
    </message>
    <message>
        <source>✅  Test the connection</source>
        <translation>✅  Test the connection</translation>
    </message>
    <message>
        <source>Almost done! Check that everything works.</source>
        <translation>Almost done! Check that everything works.</translation>
    </message>
    <message>
        <source>☑️ &lt;b&gt;Playit is running&lt;/b&gt; (don&apos;t close the Playit window)&lt;br&gt;</source>
        <translation>☑️ &lt;b&gt;Playit is running&lt;/b&gt; (don&apos;t close the Playit window)&lt;br&gt;</translation>
    </message>
    <message>
        <source>☑️ &lt;b&gt;Playit is running&lt;/b&gt; (in the background, without a window; its messages go to its log, below)&lt;br&gt;</source>
        <translation>☑️ &lt;b&gt;Playit is running&lt;/b&gt; (in the background, without a window; its messages go to its log, below)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Checklist:&lt;/b&gt;&lt;br&gt;&lt;br&gt;☑️ &lt;b&gt;The server is running&lt;/b&gt; (green button in the app)&lt;br&gt;</source>
        <translation>&lt;b&gt;Checklist:&lt;/b&gt;&lt;br&gt;&lt;br&gt;☑️ &lt;b&gt;The server is running&lt;/b&gt; (green button in the app)&lt;br&gt;</translation>
    </message>
    <message>
        <source>☑️ &lt;b&gt;The tunnel is created&lt;/b&gt; in the Playit dashboard&lt;br&gt;&lt;br&gt;&lt;b&gt;Your friend can&apos;t connect?&lt;/b&gt;&lt;br&gt;• Make sure the server finished loading (check the logs)&lt;br&gt;• Verify Playit shows &lt;b&gt;&quot;Connected&quot;&lt;/b&gt;&lt;br&gt;• Check the address is correct (copy it from the Playit dashboard)&lt;br&gt;• If using cracked mode, verify it&apos;s enabled in settings</source>
        <translation>☑️ &lt;b&gt;The tunnel is created&lt;/b&gt; in the Playit dashboard&lt;br&gt;&lt;br&gt;&lt;b&gt;Your friend can&apos;t connect?&lt;/b&gt;&lt;br&gt;• Make sure the server finished loading (check the logs)&lt;br&gt;• Verify Playit shows &lt;b&gt;&quot;Connected&quot;&lt;/b&gt;&lt;br&gt;• Check the address is correct (copy it from the Playit dashboard)&lt;br&gt;• If using cracked mode, verify it&apos;s enabled in settings</translation>
    </message>
    <message>
        <source>🔗  Open the claim link</source>
        <translation>🔗  Open the claim link</translation>
    </message>
    <message>
        <source>🔄  Read the log again</source>
        <translation>🔄  Read the log again</translation>
    </message>
    <message>
        <source>The agent&apos;s log: %1</source>
        <translation>The agent&apos;s log: %1</translation>
    </message>
    <message>
        <source>🔗 To tie this agent to your Playit account, open its claim link:</source>
        <translation>🔗 To tie this agent to your Playit account, open its claim link:</translation>
    </message>
    <message>
        <source>The agent has printed no claim link yet. Once it runs, read the log again.</source>
        <translation>The agent has printed no claim link yet. Once it runs, read the log again.</translation>
    </message>
    <message>
        <source>🔧  Set up Port Forwarding</source>
        <translation>🔧  Set up Port Forwarding</translation>
    </message>
    <message>
        <source>Port forwarding allows your friends to connect directly through your router.</source>
        <translation>Port forwarding allows your friends to connect directly through your router.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What is Port Forwarding?&lt;/b&gt;&lt;br&gt;&lt;br&gt;Port forwarding is a router setting that allows connections from the Internet to reach your PC.&lt;br&gt;&lt;br&gt;&lt;b&gt;Your server details:&lt;/b&gt;&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;📍 &lt;b&gt;Your PC local IP:&lt;/b&gt; &lt;code&gt;%1&lt;/code&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;🔌 &lt;b&gt;Server port:&lt;/b&gt; &lt;code&gt;%2&lt;/code&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;📡 &lt;b&gt;Protocol:&lt;/b&gt; &lt;code&gt;TCP&lt;/code&gt; (you can also add UDP)&lt;br&gt;&lt;br&gt;&lt;b&gt;You will need these values in your router configuration.&lt;/b&gt;</source>
        <translation>&lt;b&gt;What is Port Forwarding?&lt;/b&gt;&lt;br&gt;&lt;br&gt;Port forwarding is a router setting that allows connections from the Internet to reach your PC.&lt;br&gt;&lt;br&gt;&lt;b&gt;Your server details:&lt;/b&gt;&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;📍 &lt;b&gt;Your PC local IP:&lt;/b&gt; &lt;code&gt;%1&lt;/code&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;🔌 &lt;b&gt;Server port:&lt;/b&gt; &lt;code&gt;%2&lt;/code&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;📡 &lt;b&gt;Protocol:&lt;/b&gt; &lt;code&gt;TCP&lt;/code&gt; (you can also add UDP)&lt;br&gt;&lt;br&gt;&lt;b&gt;You will need these values in your router configuration.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>📋 Copy IP (%1)</source>
        <translation>📋 Copy IP (%1)</translation>
    </message>
    <message>
        <source>📋 Copy port (%1)</source>
        <translation>📋 Copy port (%1)</translation>
    </message>
    <message>
        <source>📋  Step-by-step guide</source>
        <translation>📋  Step-by-step guide</translation>
    </message>
    <message>
        <source>Follow these steps to set up public access.</source>
        <translation>Follow these steps to set up public access.</translation>
    </message>
    <message>
        <source>Your public IP</source>
        <translation>Your public IP</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>Detecting...</translation>
    </message>
    <message>
        <source>📋 Copy address</source>
        <translation>📋 Copy address</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
</context>
<context>
    <name>firewall</name>
    <message>
        <source>netsh did not tell whether the firewall is on</source>
        <translation>netsh did not tell whether the firewall is on</translation>
    </message>
    <message>
        <source>ufw shows its rules only to an administrator</source>
        <translation>ufw shows its rules only to an administrator</translation>
    </message>
    <message>
        <source>the output of ufw was not understood</source>
        <translation>the output of ufw was not understood</translation>
    </message>
    <message>
        <source>firewalld did not tell whether it runs</source>
        <translation>firewalld did not tell whether it runs</translation>
    </message>
    <message>
        <source>the zone&apos;s settings could not be read</source>
        <translation>the zone&apos;s settings could not be read</translation>
    </message>
    <message>
        <source>nft shows the rules only to an administrator</source>
        <translation>nft shows the rules only to an administrator</translation>
    </message>
    <message>
        <source>some firewall rules could not be judged</source>
        <translation>some firewall rules could not be judged</translation>
    </message>
</context>
<context>
    <name>firewall_linux</name>
    <message>
        <source>nft could not be run</source>
        <translation>nft could not be run</translation>
    </message>
</context>
<context>
    <name>firewall_windows</name>
    <message>
        <source>netsh did not answer</source>
        <translation>netsh did not answer</translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>I cannot start because port %1 is already in use.</source>
        <translation>I cannot start because port %1 is already in use.</translation>
    </message>
    <message>
        <source>Listening processes:</source>
        <translation>Listening processes:</translation>
    </message>
    <message>
        <source>Solution: stop the other server or change the port.</source>
        <translation>Solution: stop the other server or change the port.</translation>
    </message>
</context>
<context>
    <name>playit</name>
    <message>
        <source>Cannot check the Playit agent: the release at %1 publishes no SHA-256 digest for %2. Nothing was downloaded.</source>
        <translation>Cannot check the Playit agent: the release at %1 publishes no SHA-256 digest for %2. Nothing was downloaded.</translation>
    </message>
    <message>
        <source>Cannot check the Playit agent: the release at %1 lists no file named %2. Nothing was downloaded.</source>
        <translation>Cannot check the Playit agent: the release at %1 lists no file named %2. Nothing was downloaded.</translation>
    </message>
    <message>
        <source>The Playit agent downloaded from %1 does not match the SHA-256 digest that its release publishes. Nothing was written.</source>
        <translation>The Playit agent downloaded from %1 does not match the SHA-256 digest that its release publishes. Nothing was written.</translation>
    </message>
</context>
<context>
    <name>port_mapping</name>
    <message>
        <source>the router did not grant the mapping</source>
        <translation>the router did not grant the mapping</translation>
    </message>
    <message>
        <source>invalid port</source>
        <translation>invalid port</translation>
    </message>
</context>
<context>
    <name>reachability</name>
    <message>
        <source>Press “Open the port on my router”.</source>
        <translation>Press “Open the port on my router”.</translation>
    </message>
    <message>
        <source>Use the tunnel instead: open the access guide and choose Playit.</source>
        <translation>Use the tunnel instead: open the access guide and choose Playit.</translation>
    </message>
    <message>
        <source>Could not read which programs listen on port %1.</source>
        <translation>Could not read which programs listen on port %1.</translation>
    </message>
    <message>
        <source>Port %1 is open only to this computer itself (a loopback address).</source>
        <translation>Port %1 is open only to this computer itself (a loopback address).</translation>
    </message>
    <message>
        <source>Leave server-ip empty in server.properties, then restart the server.</source>
        <translation>Leave server-ip empty in server.properties, then restart the server.</translation>
    </message>
    <message>
        <source>The server is running and listens on port %1.</source>
        <translation>The server is running and listens on port %1.</translation>
    </message>
    <message>
        <source>Port %1 is held by a program of another user.</source>
        <translation>Port %1 is held by a program of another user.</translation>
    </message>
    <message>
        <source>Find and close that program, or give this server another port.</source>
        <translation>Find and close that program, or give this server another port.</translation>
    </message>
    <message>
        <source>Another program, of unknown name, holds port %1.</source>
        <translation>Another program, of unknown name, holds port %1.</translation>
    </message>
    <message>
        <source>Another program, %1, holds port %2.</source>
        <translation>Another program, %1, holds port %2.</translation>
    </message>
    <message>
        <source>Close that program, or give this server another port.</source>
        <translation>Close that program, or give this server another port.</translation>
    </message>
    <message>
        <source>The server is running but does not listen on port %1 yet.</source>
        <translation>The server is running but does not listen on port %1 yet.</translation>
    </message>
    <message>
        <source>Wait until it has started, then check again.</source>
        <translation>Wait until it has started, then check again.</translation>
    </message>
    <message>
        <source>The server is not running.</source>
        <translation>The server is not running.</translation>
    </message>
    <message>
        <source>Start the server, then check again.</source>
        <translation>Start the server, then check again.</translation>
    </message>
    <message>
        <source>Could not learn this computer&apos;s address on your network.</source>
        <translation>Could not learn this computer&apos;s address on your network.</translation>
    </message>
    <message>
        <source>Check that this computer is connected to your network.</source>
        <translation>Check that this computer is connected to your network.</translation>
    </message>
    <message>
        <source>This computer&apos;s address changed from %1 to %2 since the port was forwarded, so the router still sends players to %1.</source>
        <translation>This computer&apos;s address changed from %1 to %2 since the port was forwarded, so the router still sends players to %1.</translation>
    </message>
    <message>
        <source>Open the port on your router again, or change the rule&apos;s destination IP to %1.</source>
        <translation>Open the port on your router again, or change the rule&apos;s destination IP to %1.</translation>
    </message>
    <message>
        <source>This computer&apos;s address on your network is %1.</source>
        <translation>This computer&apos;s address on your network is %1.</translation>
    </message>
    <message>
        <source>No firewall was found on this computer.</source>
        <translation>No firewall was found on this computer.</translation>
    </message>
    <message>
        <source>the firewall is not active, so it lets port %1 in.</source>
        <translation>the firewall is not active, so it lets port %1 in.</translation>
    </message>
    <message>
        <source>The firewall (%1) is not active, so it lets port %2 in.</source>
        <translation>The firewall (%1) is not active, so it lets port %2 in.</translation>
    </message>
    <message>
        <source>the firewall lets port %1 in.</source>
        <translation>the firewall lets port %1 in.</translation>
    </message>
    <message>
        <source>The firewall (%1) lets port %2 in.</source>
        <translation>The firewall (%1) lets port %2 in.</translation>
    </message>
    <message>
        <source>the firewall blocks port %1.</source>
        <translation>the firewall blocks port %1.</translation>
    </message>
    <message>
        <source>The firewall (%1) blocks port %2.</source>
        <translation>The firewall (%1) blocks port %2.</translation>
    </message>
    <message>
        <source>Allow incoming TCP connections to port %1.</source>
        <translation>Allow incoming TCP connections to port %1.</translation>
    </message>
    <message>
        <source>Run this command to open it:</source>
        <translation>Run this command to open it:</translation>
    </message>
    <message>
        <source>Could not tell whether the firewall lets port %1 in.</source>
        <translation>Could not tell whether the firewall lets port %1 in.</translation>
    </message>
    <message>
        <source>Could not tell whether the firewall (%1) lets port %2 in.</source>
        <translation>Could not tell whether the firewall (%1) lets port %2 in.</translation>
    </message>
    <message>
        <source>Could not tell whether the firewall (%1) lets port %2 in: %3.</source>
        <translation>Could not tell whether the firewall (%1) lets port %2 in: %3.</translation>
    </message>
    <message>
        <source>Could not tell whether the firewall lets port %1 in: %2.</source>
        <translation>Could not tell whether the firewall lets port %1 in: %2.</translation>
    </message>
    <message>
        <source>If it blocks the port, this command opens it:</source>
        <translation>If it blocks the port, this command opens it:</translation>
    </message>
    <message>
        <source>The router was not asked.</source>
        <translation>The router was not asked.</translation>
    </message>
    <message>
        <source>No router answered by UPnP or NAT-PMP, so the port cannot be opened automatically.</source>
        <translation>No router answered by UPnP or NAT-PMP, so the port cannot be opened automatically.</translation>
    </message>
    <message>
        <source>Forward port %1 by hand in your router&apos;s settings (see the port-forwarding guide).</source>
        <translation>Forward port %1 by hand in your router&apos;s settings (see the port-forwarding guide).</translation>
    </message>
    <message>
        <source>it says it has no public address of its own</source>
        <translation>it says it has no public address of its own</translation>
    </message>
    <message>
        <source>it does not tell its external address</source>
        <translation>it does not tell its external address</translation>
    </message>
    <message>
        <source>its external address is %1</source>
        <translation>its external address is %1</translation>
    </message>
    <message>
        <source>The router (%1) forwards port %2 to this computer; %3.</source>
        <translation>The router (%1) forwards port %2 to this computer; %3.</translation>
    </message>
    <message>
        <source>The router forwards port %1 to another computer, %2.</source>
        <translation>The router forwards port %1 to another computer, %2.</translation>
    </message>
    <message>
        <source>Give this server another port, or change that forward in the router by hand.</source>
        <translation>Give this server another port, or change that forward in the router by hand.</translation>
    </message>
    <message>
        <source>The router (%1) answers, but says it has no public address of its own, so it cannot forward port %2.</source>
        <translation>The router (%1) answers, but says it has no public address of its own, so it cannot forward port %2.</translation>
    </message>
    <message>
        <source>The router answers by NAT-PMP (%1) but cannot tell whether port %2 is forwarded.</source>
        <translation>The router answers by NAT-PMP (%1) but cannot tell whether port %2 is forwarded.</translation>
    </message>
    <message>
        <source>The router (%1) answers, but does not forward port %2; %3.</source>
        <translation>The router (%1) answers, but does not forward port %2; %3.</translation>
    </message>
    <message>
        <source>The router holds the public address %1, so port forwarding can work.</source>
        <translation>The router holds the public address %1, so port forwarding can work.</translation>
    </message>
    <message>
        <source>Port forwarding cannot work on this network: the router has no public address of its own, so your provider shares the public address %1 among many customers.</source>
        <translation>Port forwarding cannot work on this network: the router has no public address of its own, so your provider shares the public address %1 among many customers.</translation>
    </message>
    <message>
        <source>Port forwarding cannot work on this network: your provider shares one public address among many customers (the router&apos;s external address is %1).</source>
        <translation>Port forwarding cannot work on this network: your provider shares one public address among many customers (the router&apos;s external address is %1).</translation>
    </message>
    <message>
        <source>Port forwarding cannot work on this network: the router&apos;s external address %1 is not the public address %2, so your provider shares it among many customers.</source>
        <translation>Port forwarding cannot work on this network: the router&apos;s external address %1 is not the public address %2, so your provider shares it among many customers.</translation>
    </message>
    <message>
        <source>Port forwarding cannot work on this network: the router is itself behind another router (its external address %1 is private).</source>
        <translation>Port forwarding cannot work on this network: the router is itself behind another router (its external address %1 is private).</translation>
    </message>
    <message>
        <source>The router&apos;s external address is unknown, so a shared public address (CGNAT) cannot be ruled out.</source>
        <translation>The router&apos;s external address is unknown, so a shared public address (CGNAT) cannot be ruled out.</translation>
    </message>
    <message>
        <source>The public address is unknown, so it cannot be compared with the router&apos;s external address %1.</source>
        <translation>The public address is unknown, so it cannot be compared with the router&apos;s external address %1.</translation>
    </message>
    <message>
        <source>The public address is unknown, so it could not be tried from this computer.</source>
        <translation>The public address is unknown, so it could not be tried from this computer.</translation>
    </message>
    <message>
        <source>%1 was not tried from this computer.</source>
        <translation>%1 was not tried from this computer.</translation>
    </message>
    <message>
        <source>Connecting from this computer to %1 worked, so the forward works.</source>
        <translation>Connecting from this computer to %1 worked, so the forward works.</translation>
    </message>
    <message>
        <source>Connecting from this computer to %1 failed. That alone proves nothing: many routers do not connect their own network to their public address.</source>
        <translation>Connecting from this computer to %1 failed. That alone proves nothing: many routers do not connect their own network to their public address.</translation>
    </message>
    <message>
        <source>Ask a friend to try joining.</source>
        <translation>Ask a friend to try joining.</translation>
    </message>
    <message>
        <source>Port forwarding cannot work on this network (shared public address) — use the tunnel</source>
        <translation>Port forwarding cannot work on this network (shared public address) — use the tunnel</translation>
    </message>
    <message>
        <source>Port forwarding cannot work on this network (a second router in front) — use the tunnel</source>
        <translation>Port forwarding cannot work on this network (a second router in front) — use the tunnel</translation>
    </message>
    <message>
        <source>Friends can join at %1:%2</source>
        <translation>Friends can join at %1:%2</translation>
    </message>
    <message>
        <source>Friends cannot join yet: %1</source>
        <translation>Friends cannot join yet: %1</translation>
    </message>
    <message>
        <source>Could not tell whether friends can join: %1</source>
        <translation>Could not tell whether friends can join: %1</translation>
    </message>
    <message>
        <source>Could not tell whether friends can join.</source>
        <translation>Could not tell whether friends can join.</translation>
    </message>
</context>
<context>
    <name>reachability_panel</name>
    <message>
        <source>Friends can join? Not checked yet.</source>
        <translation>Friends can join? Not checked yet.</translation>
    </message>
    <message>
        <source>🔍 Check again</source>
        <translation>🔍 Check again</translation>
    </message>
    <message>
        <source>All checks</source>
        <translation>All checks</translation>
    </message>
    <message>
        <source>Close the port on my router</source>
        <translation>Close the port on my router</translation>
    </message>
    <message>
        <source>Open the port on my router</source>
        <translation>Open the port on my router</translation>
    </message>
    <message>
        <source>Checking whether friends can join…</source>
        <translation>Checking whether friends can join…</translation>
    </message>
    <message>
        <source>Asking the router to close the port…</source>
        <translation>Asking the router to close the port…</translation>
    </message>
    <message>
        <source>Asking the router to open the port…</source>
        <translation>Asking the router to open the port…</translation>
    </message>
    <message>
        <source>No router answered by UPnP or NAT-PMP: forward port %1 by hand in your router&apos;s settings.</source>
        <translation>No router answered by UPnP or NAT-PMP: forward port %1 by hand in your router&apos;s settings.</translation>
    </message>
    <message>
        <source>The router no longer forwards port %1 to this computer.</source>
        <translation>The router no longer forwards port %1 to this computer.</translation>
    </message>
    <message>
        <source>The router did not remove the forward of port %1.</source>
        <translation>The router did not remove the forward of port %1.</translation>
    </message>
    <message>
        <source>The router forwards port %1 to this computer (%2). The mapping is renewed while the server runs.</source>
        <translation>The router forwards port %1 to this computer (%2). The mapping is renewed while the server runs.</translation>
    </message>
    <message>
        <source>The router refused to open port %1.</source>
        <translation>The router refused to open port %1.</translation>
    </message>
    <message>
        <source>The router refused to open port %1 (%2).</source>
        <translation>The router refused to open port %1 (%2).</translation>
    </message>
    <message>
        <source>Port %1 is already forwarded to another computer; that forward was left as it is.</source>
        <translation>Port %1 is already forwarded to another computer; that forward was left as it is.</translation>
    </message>
    <message>
        <source>Port %1 is already forwarded to another computer (%2); that forward was left as it is.</source>
        <translation>Port %1 is already forwarded to another computer (%2); that forward was left as it is.</translation>
    </message>
    <message>
        <source>Can my friends join?</source>
        <translation>Can my friends join?</translation>
    </message>
    <message>
        <source>📋 Copy</source>
        <translation>📋 Copy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
