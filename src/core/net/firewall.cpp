#include "core/net/firewall.h"

#include "core/base/i18n.h"
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <optional>
#include <vector>

namespace hy::firewall {

namespace {

QString tr_latin(const char* s) { return QString::fromLatin1(s); }

// "25565", "25560:25570" or "25560-25570", several joined by commas: whether `port`
// is among them. Anything else does not name ports.
bool port_list_has(const QString& list, int port)
{
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString p = part.trimmed();
        const qsizetype sep = p.indexOf(QRegularExpression(QStringLiteral("[:-]")));
        bool ok1 = false, ok2 = false;
        if (sep < 0) {
            if (p.toInt(&ok1) == port && ok1)
                return true;
            continue;
        }
        const int lo = p.left(sep).toInt(&ok1);
        const int hi = p.mid(sep + 1).toInt(&ok2);
        if (ok1 && ok2 && lo <= port && port <= hi)
            return true;
    }
    return false;
}

Verdict unknown(const QString& tool, const QString& command, const QString& reason)
{
    return {State::Unknown, tool, command, reason};
}

// ---- ufw ----------------------------------------------------------------------

QString ufw_command(int port) { return QStringLiteral("sudo ufw allow %1/tcp").arg(port); }

// How one rule of `ufw status` treats a new TCP connection to `port` from anywhere.
std::optional<State> ufw_rule(const QString& line, int port)
{
    static const QRegularExpression columns(QStringLiteral("\\s{2,}"));
    const QStringList cols = line.trimmed().split(columns, Qt::SkipEmptyParts);
    if (cols.size() < 3)
        return std::nullopt;
    QString to = cols[0];
    const QString action = cols[1].toUpper();
    const QString from = cols[2];
    if (to.contains(QLatin1String("(v6)")) || from.contains(QLatin1String("(v6)")))
        return std::nullopt; // friends come over IPv4; the IPv6 twin says the same
    if (from != QLatin1String("Anywhere") || action.endsWith(QLatin1String("OUT")) ||
        action.contains(QLatin1String("FWD")))
        return std::nullopt;
    // "To" may carry a destination address before the ports: "192.168.1.5 25565/tcp".
    to = to.section(QLatin1Char(' '), -1);
    const qsizetype slash = to.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        if (to.mid(slash + 1).toLower() != QLatin1String("tcp"))
            return std::nullopt;
        to = to.left(slash);
    }
    if (to != QLatin1String("Anywhere") && !port_list_has(to, port))
        return std::nullopt;
    if (action.startsWith(QLatin1String("ALLOW")) || action.startsWith(QLatin1String("LIMIT")))
        return State::Allows;
    if (action.startsWith(QLatin1String("DENY")) || action.startsWith(QLatin1String("REJECT")))
        return State::Blocks;
    return std::nullopt;
}

// ---- nftables -----------------------------------------------------------------

struct NftChain {
    QString family, table, name;
    bool input_hook = false;
    bool policy_drop = false;
    QStringList rules;
};

enum class Match { Yes, No, Unsure };
enum class Outcome { Accept, Drop, Continue, Return };

struct Eval {
    Outcome outcome = Outcome::Continue;
    // A passed-over rule could have accepted or dropped the connection first.
    bool maybe_accept = false;
    bool maybe_drop = false;
};

// Splits a rule into words, keeping "{ ... }" and quoted texts whole.
QStringList nft_words(const QString& rule)
{
    QStringList words;
    QString cur;
    int depth = 0;
    bool quoted = false;
    for (const QChar c : rule) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('{'))
            ++depth;
        if (!quoted && c == QLatin1Char('}'))
            --depth;
        if (c.isSpace() && depth == 0 && !quoted) {
            if (!cur.isEmpty())
                words.append(cur);
            cur.clear();
            continue;
        }
        cur.append(c);
    }
    if (!cur.isEmpty())
        words.append(cur);
    return words;
}

QString set_body(QString v)
{
    if (v.startsWith(QLatin1Char('{')))
        v = v.mid(1, v.size() - 2);
    return v.remove(QLatin1Char(' '));
}

// Whether a rule's conditions hold for a new IPv4 TCP connection to `port` from the
// internet.
Match nft_conditions(const QStringList& w, int port)
{
    Match m = Match::Yes;
    for (qsizetype i = 0; i < w.size(); ++i) {
        const QString& k = w[i];
        const QString next = i + 1 < w.size() ? w[i + 1] : QString();
        const QString value = i + 2 < w.size() ? w[i + 2] : QString();
        if ((k == QLatin1String("tcp") || k == QLatin1String("th")) && next == QLatin1String("dport")) {
            if (!port_list_has(set_body(value), port))
                return Match::No;
            i += 2;
        } else if (k == QLatin1String("udp") || k == QLatin1String("icmp") || k == QLatin1String("icmpv6") ||
                   k == QLatin1String("ip6")) {
            return Match::No;
        } else if ((k == QLatin1String("meta") && next == QLatin1String("l4proto")) ||
                   (k == QLatin1String("ip") && next == QLatin1String("protocol"))) {
            if (!set_body(value).split(QLatin1Char(',')).contains(QLatin1String("tcp")))
                return Match::No;
            i += 2;
        } else if (k == QLatin1String("ct") && next == QLatin1String("state")) {
            if (!set_body(value).split(QLatin1Char(',')).contains(QLatin1String("new")))
                return Match::No;
            i += 2;
        } else if ((k == QLatin1String("iif") || k == QLatin1String("iifname")) &&
                   (next == QLatin1String("lo") || next == QLatin1String("\"lo\""))) {
            return Match::No;
        } else {
            m = Match::Unsure;
        }
    }
    return m;
}

// Drops what does not decide anything: counters, comments, logging.
QStringList nft_strip(QStringList w)
{
    QStringList out;
    for (qsizetype i = 0; i < w.size(); ++i) {
        const QString& k = w[i];
        if (k == QLatin1String("counter")) {
            while (i + 2 < w.size() && (w[i + 1] == QLatin1String("packets") || w[i + 1] == QLatin1String("bytes")))
                i += 2;
            continue;
        }
        if (k == QLatin1String("comment")) {
            ++i;
            continue;
        }
        if (k == QLatin1String("log")) {
            while (i + 2 < w.size() && (w[i + 1] == QLatin1String("prefix") || w[i + 1] == QLatin1String("level")))
                i += 2;
            continue;
        }
        out.append(k);
    }
    return out;
}

Eval nft_chain(const NftChain& chain, const QHash<QString, NftChain>& chains, int port, int depth)
{
    Eval result;
    if (depth > 16)
        return {Outcome::Continue, true, true};
    for (const QString& rule : chain.rules) {
        QStringList w = nft_strip(nft_words(rule));
        if (w.isEmpty())
            continue;
        // The verdict is the first verdict word; what stands before it are conditions.
        qsizetype v = 0;
        for (; v < w.size(); ++v) {
            const QString& k = w[v];
            if (k == QLatin1String("accept") || k == QLatin1String("drop") || k == QLatin1String("reject") ||
                k == QLatin1String("jump") || k == QLatin1String("goto") || k == QLatin1String("return"))
                break;
        }
        if (v == w.size())
            continue; // no verdict: counting, marking, setting
        const Match m = nft_conditions(w.mid(0, v), port);
        if (m == Match::No)
            continue;
        const QString& verdict = w[v];
        Outcome o = Outcome::Continue;
        bool sub_accept = false, sub_drop = false;
        if (verdict == QLatin1String("accept")) {
            o = Outcome::Accept;
        } else if (verdict == QLatin1String("drop") || verdict == QLatin1String("reject")) {
            o = Outcome::Drop;
        } else if (verdict == QLatin1String("return")) {
            o = Outcome::Return;
        } else if (v + 1 < w.size()) {
            const auto it =
                chains.constFind(chain.family + QLatin1Char(' ') + chain.table + QLatin1Char(' ') + w[v + 1]);
            if (it == chains.constEnd()) {
                sub_accept = sub_drop = true;
            } else {
                const Eval sub = nft_chain(*it, chains, port, depth + 1);
                sub_accept = sub.maybe_accept;
                sub_drop = sub.maybe_drop;
                if (sub.outcome == Outcome::Accept || sub.outcome == Outcome::Drop)
                    o = sub.outcome;
                else if (verdict == QLatin1String("goto"))
                    o = Outcome::Return;
            }
        }
        if (m == Match::Unsure) {
            // Passed over; remember what it might have decided.
            result.maybe_accept = result.maybe_accept || o == Outcome::Accept || sub_accept;
            result.maybe_drop = result.maybe_drop || o == Outcome::Drop || sub_drop;
            continue;
        }
        result.maybe_accept = result.maybe_accept || sub_accept;
        result.maybe_drop = result.maybe_drop || sub_drop;
        if (o != Outcome::Continue) {
            result.outcome = o;
            return result;
        }
    }
    return result;
}

} // namespace

QString netsh_open_command(int port)
{
    return QStringLiteral("netsh advfirewall firewall add rule name=\"Hearthyard %1\" dir=in action=allow "
                          "protocol=TCP localport=%1")
        .arg(port);
}

Verdict parse_netsh(const QString& state_output, const QString& rules_output, int port, const QString& java)
{
    const QString tool = QStringLiteral("Windows Defender Firewall");
    const QString command = netsh_open_command(port);
    static const QRegularExpression state_re(QStringLiteral("^State\\s+(ON|OFF)\\s*$"),
                                             QRegularExpression::MultilineOption);
    const auto st = state_re.match(state_output);
    if (!st.hasMatch())
        return unknown(tool, command, i18n::tr("firewall", "netsh did not tell whether the firewall is on"));
    if (st.captured(1) == QLatin1String("OFF"))
        return {State::Inactive, tool, {}, {}};

    // Rules are blocks of "Key:   value" lines, each beginning with "Rule Name:".
    QList<QHash<QString, QString>> rules;
    for (const QString& raw : rules_output.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon <= 0 || line.startsWith(QLatin1String("---")))
            continue;
        const QString key = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        if (key == QLatin1String("Rule Name"))
            rules.append(QHash<QString, QString>());
        if (!rules.isEmpty())
            rules.last().insert(key, value);
    }
    const QString java_norm = QString(java).replace(QLatin1Char('/'), QLatin1Char('\\')).toLower();
    const auto applies = [&](const QHash<QString, QString>& r) {
        if (r.value(QStringLiteral("Enabled")) != QLatin1String("Yes") ||
            r.value(QStringLiteral("Direction")) != QLatin1String("In") ||
            r.value(QStringLiteral("RemoteIP"), QStringLiteral("Any")) != QLatin1String("Any"))
            return false;
        const QString proto = r.value(QStringLiteral("Protocol"), QStringLiteral("Any"));
        if (proto != QLatin1String("TCP") && proto != QLatin1String("Any"))
            return false;
        const QString ports = r.value(QStringLiteral("LocalPort"), QStringLiteral("Any"));
        if (ports != QLatin1String("Any") && !port_list_has(ports, port))
            return false;
        const QString program = r.value(QStringLiteral("Program"), QStringLiteral("Any"));
        if (program != QLatin1String("Any") &&
            (java_norm.isEmpty() ||
             QString(program).replace(QLatin1Char('/'), QLatin1Char('\\')).toLower() != java_norm))
            return false;
        return true;
    };
    bool allowed = false;
    for (const auto& r : rules) {
        if (!applies(r))
            continue;
        const QString action = r.value(QStringLiteral("Action"));
        if (action == QLatin1String("Block"))
            return {State::Blocks, tool, command, {}};
        if (action == QLatin1String("Allow"))
            allowed = true;
    }
    if (allowed)
        return {State::Allows, tool, {}, {}};
    return {State::Blocks, tool, command, {}};
}

Verdict parse_ufw_status(const QString& output, int exit_code, int port)
{
    const QString tool = tr_latin("ufw");
    const QString command = ufw_command(port);
    if (exit_code != 0 || output.contains(QLatin1String("need to be root"), Qt::CaseInsensitive))
        return unknown(tool, command, i18n::tr("firewall", "ufw shows its rules only to an administrator"));
    const QStringList lines = output.split(QLatin1Char('\n'));
    bool active = false, seen_status = false, in_rules = false;
    std::optional<State> fallback;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("Status:"))) {
            seen_status = true;
            active = line.mid(7).trimmed() == QLatin1String("active");
        } else if (line.startsWith(QLatin1String("Default:"))) {
            static const QRegularExpression incoming(QStringLiteral("(\\w+) \\(incoming\\)"));
            const auto m = incoming.match(line);
            if (m.hasMatch())
                fallback = m.captured(1) == QLatin1String("allow") ? State::Allows : State::Blocks;
        } else if (line.startsWith(QLatin1String("--"))) {
            in_rules = true;
        } else if (in_rules && !line.isEmpty()) {
            if (const auto s = ufw_rule(raw, port))
                return {*s, tool, *s == State::Blocks ? command : QString(), {}};
        }
    }
    if (!seen_status)
        return unknown(tool, command, i18n::tr("firewall", "the output of ufw was not understood"));
    if (!active)
        return {State::Inactive, tool, {}, {}};
    // Plain "ufw status" leaves the default out; ufw's own default denies incoming.
    const State s = fallback.value_or(State::Blocks);
    return {s, tool, s == State::Blocks ? command : QString(), {}};
}

Verdict parse_firewalld(const QString& state_output, int state_exit_code, const QString& list_all, int port)
{
    const QString tool = tr_latin("firewalld");
    const QString command =
        QStringLiteral("sudo firewall-cmd --permanent --add-port=%1/tcp && sudo firewall-cmd --reload").arg(port);
    if (state_output.trimmed() == QLatin1String("not running"))
        return {State::Inactive, tool, {}, {}};
    if (state_exit_code != 0 || state_output.trimmed() != QLatin1String("running"))
        return unknown(tool, command, i18n::tr("firewall", "firewalld did not tell whether it runs"));
    bool understood = false;
    for (const QString& raw : list_all.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString key = line.left(colon);
        const QStringList values = line.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (key == QLatin1String("target")) {
            understood = true;
            if (values.value(0) == QLatin1String("ACCEPT"))
                return {State::Allows, tool, {}, {}};
        } else if (key == QLatin1String("ports")) {
            for (const QString& v : values) {
                const QString proto = v.section(QLatin1Char('/'), 1);
                if (proto == QLatin1String("tcp") && port_list_has(v.section(QLatin1Char('/'), 0, 0), port))
                    return {State::Allows, tool, {}, {}};
            }
        } else if (key == QLatin1String("services")) {
            // firewalld's own service for the game opens its usual port.
            if (port == 25565 && values.contains(QLatin1String("minecraft")))
                return {State::Allows, tool, {}, {}};
        }
    }
    if (!understood)
        return unknown(tool, command, i18n::tr("firewall", "the zone's settings could not be read"));
    return {State::Blocks, tool, command, {}};
}

Verdict parse_nft_ruleset(const QString& output, int exit_code, int port)
{
    const QString tool = tr_latin("nftables");
    if (exit_code != 0 || output.contains(QLatin1String("Operation not permitted")))
        return unknown(tool, QStringLiteral("sudo nft insert rule inet filter input tcp dport %1 accept").arg(port),
                       i18n::tr("firewall", "nft shows the rules only to an administrator"));
    QHash<QString, NftChain> chains;
    std::vector<QString> order;
    QString family, table;
    NftChain* chain = nullptr;
    int depth = 0; // 1 inside a table, 2 inside a chain, more inside a set or map
    static const QRegularExpression table_re(QStringLiteral("^table (\\S+) (\\S+) \\{$"));
    static const QRegularExpression chain_re(QStringLiteral("^chain (\\S+) \\{$"));
    for (const QString& raw : output.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const int opens = int(line.count(QLatin1Char('{')));
        const int closes = int(line.count(QLatin1Char('}')));
        if (depth == 0) {
            if (const auto m = table_re.match(line); m.hasMatch()) {
                family = m.captured(1);
                table = m.captured(2);
            }
        } else if (depth == 1) {
            if (const auto m = chain_re.match(line); m.hasMatch()) {
                const QString key = family + QLatin1Char(' ') + table + QLatin1Char(' ') + m.captured(1);
                chains.insert(key, NftChain{family, table, m.captured(1), false, false, {}});
                order.push_back(key);
                chain = &chains[key];
            }
        } else if (depth == 2 && chain) {
            if (line.startsWith(QLatin1String("type "))) {
                chain->input_hook = line.contains(QLatin1String(" hook input "));
                chain->policy_drop = line.contains(QLatin1String("policy drop"));
            } else if (opens == closes) {
                chain->rules.append(line);
            }
        }
        depth += opens - closes;
        if (depth < 2)
            chain = nullptr;
    }
    bool any = false, unsure = false;
    for (const QString& key : order) {
        const NftChain& c = chains[key];
        if (!c.input_hook || !(c.family == QLatin1String("ip") || c.family == QLatin1String("inet")))
            continue;
        any = true;
        const Eval e = nft_chain(c, chains, port, 0);
        const bool dropped = e.outcome == Outcome::Drop ||
                             ((e.outcome == Outcome::Continue || e.outcome == Outcome::Return) && c.policy_drop);
        const QString command = QStringLiteral("sudo nft insert rule %1 %2 %3 tcp dport %4 accept")
                                    .arg(c.family, c.table, c.name)
                                    .arg(port);
        if (dropped) {
            if (e.maybe_accept)
                return unknown(tool, command, i18n::tr("firewall", "some firewall rules could not be judged"));
            return {State::Blocks, tool, command, {}};
        }
        unsure = unsure || e.maybe_drop;
    }
    if (!any)
        return {State::Inactive, tool, {}, {}};
    if (unsure)
        return unknown(tool, {}, i18n::tr("firewall", "some firewall rules could not be judged"));
    return {State::Allows, tool, {}, {}};
}

} // namespace hy::firewall
