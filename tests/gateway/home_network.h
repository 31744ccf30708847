#pragma once

#include <QString>
#include <QStringList>

// The home network of the port-mapping tests (netns_gateway.sh): made when a test
// program starts, entered by the program (every socket it opens then stays inside the
// namespaces), and removed when it ends.
namespace hy::test {

struct Run {
    int code = -1;
    QString output;
};

// Runs `program` to its end (at most a minute), its output merged.
Run run(const QString& program, const QStringList& args);

class HomeNetwork {
public:
    // Makes the namespaces named after `prefix` with the router's WAN address `wan`,
    // then moves this process into PREFIX-lan. Call first in main, before any thread
    // or socket exists. Without root, or without miniupnpd, nothing is made and
    // skip_reason() says why.
    HomeNetwork(const QString& script, const QString& prefix, const QString& wan, const QString& state);
    // Back home, then the namespaces go (ending every process still inside).
    ~HomeNetwork();
    HomeNetwork(const HomeNetwork&) = delete;
    HomeNetwork& operator=(const HomeNetwork&) = delete;

    QString skip_reason() const { return m_skip; }
    // false when this process could not step into the LAN: the program must end.
    bool entered() const { return m_entered; }

    // `command` run in namespace PREFIX-`ns` ("lan2", "rtr", "wan").
    Run in_ns(const QString& ns, const QStringList& command) const;
    // netns_gateway.sh with `args` after the verb.
    Run script(const QString& verb, const QStringList& args) const;

private:
    QString m_script, m_prefix, m_state, m_skip;
    int m_home = -1;
    bool m_made = false;
    bool m_entered = true;
};

} // namespace hy::test
