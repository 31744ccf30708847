#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Whether this computer's own firewall lets new TCP connections to a port in, read
// from the firewall tools without changing anything. The readers of the tools' output
// are plain functions over captured text; read_local_firewall (one file per OS) runs
// the tools. The application never changes a firewall: when one blocks, it shows the
// command that opens the port, for the user to run.
namespace hy::firewall {

enum class State {
    NotInstalled, // no firewall tool on this computer
    Inactive,     // installed, but filters nothing
    Allows,       // new TCP connections to the port are let in
    Blocks,       // they are dropped or rejected
    Unknown,      // the rules could not be read or judged
};

struct Verdict {
    State state = State::Unknown;
    QString tool;         // "ufw", "firewalld", "nftables", "Windows Defender Firewall"; empty when none
    QString open_command; // the command that lets the port in; empty when there is nothing to open
    QString reason;       // why the state is Unknown (no rights, output not understood); else empty
};

// `ufw status verbose` (run in the C locale) with its exit code. Rules are taken in
// order, the first one for the port over TCP from anywhere decides; without one the
// default incoming policy does.
Verdict parse_ufw_status(const QString& output, int exit_code, int port);

// `firewall-cmd --state` and `firewall-cmd --list-all` (the default zone) with the
// first command's exit code.
Verdict parse_firewalld(const QString& state_output, int state_exit_code, const QString& list_all, int port);

// `nft list ruleset` with its exit code. Every base chain on the input hook must let a
// new TCP connection to the port through; rules whose conditions this reader does not
// know are passed over, and a decision that depended on one of them is Unknown.
Verdict parse_nft_ruleset(const QString& output, int exit_code, int port);

// `netsh advfirewall show currentprofile state` and `netsh advfirewall firewall show
// rule name=all dir=in verbose` (English output). A block rule for the port or for
// `java` wins over an allow rule, as Windows Defender Firewall decides; without either
// the default inbound policy blocks. Only rules open to any remote address count.
Verdict parse_netsh(const QString& state_output, const QString& rules_output, int port, const QString& java);

// The command that lets TCP `port` in on Windows.
QString netsh_open_command(int port);

// Reads this computer's firewall for `port`. `java` is the server's Java executable
// (Windows matches program rules against it). `tool_dirs`, when given, are the only
// folders where the tools are looked for (tests hand fakes); empty, the search path
// and the sbin folders are. Blocking, bounded by short time-outs.
Verdict read_local_firewall(int port, const QString& java, const QStringList& tool_dirs = {});

} // namespace hy::firewall
