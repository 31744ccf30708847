// The layering of the core, checked over its sources: every module lives in a domain
// folder of src/core, the folders' includes form no cycle, nor do the modules'
// includes, base/ includes nothing of the core but itself and platform/, and
// platform/ (plain C++, its own library below everything) nothing but itself.
//
//   hy_include_check CORE_DIR           exit 0 when the layering holds, else 1, naming
//                                       each fault on standard error
//   hy_include_check CORE_DIR --graph   also prints the folders with their line counts
//                                       and the includes between them

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

// Folders that may include only themselves and the ones listed.
const QMap<QString, QStringList> kRestricted = {
    {QStringLiteral("platform"), {}},
    {QStringLiteral("base"), {QStringLiteral("platform")}},
};

struct Include {
    QString from_file; // relative to the core folder
    QString to_file;   // relative to the core folder
};

// "run/launch.cpp" -> "run"; "platform/linux/x.cpp" -> "platform"; "x.cpp" -> "".
QString domain_of(const QString& rel)
{
    const qsizetype slash = rel.indexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : rel.left(slash);
}

// A module is a header and its sources: the path without its extension.
QString module_of(const QString& rel) { return rel.left(rel.lastIndexOf(QLatin1Char('.'))); }

// The strongly connected components of more than one node (Tarjan), each sorted, in
// the order of their smallest member.
QList<QStringList> cycles(const QMap<QString, QSet<QString>>& edges)
{
    QMap<QString, int> index, low;
    QSet<QString> on_stack;
    QStringList stack;
    QList<QStringList> found;
    int next = 0;
    std::function<void(const QString&)> visit = [&](const QString& v) {
        index[v] = low[v] = next++;
        stack.append(v);
        on_stack.insert(v);
        QStringList targets(edges.value(v).cbegin(), edges.value(v).cend());
        targets.sort();
        for (const QString& w : targets) {
            if (!index.contains(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (on_stack.contains(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        if (low[v] == index[v]) {
            QStringList component;
            QString w;
            do {
                w = stack.takeLast();
                on_stack.remove(w);
                component.append(w);
            } while (w != v);
            if (component.size() > 1) {
                component.sort();
                found.append(component);
            }
        }
    };
    for (auto it = edges.cbegin(); it != edges.cend(); ++it)
        if (!index.contains(it.key()))
            visit(it.key());
    std::sort(found.begin(), found.end(), [](const QStringList& a, const QStringList& b) { return a[0] < b[0]; });
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: hy_include_check CORE_DIR [--graph]\n";
        return 2;
    }
    const QDir core(QDir(args[1]).absolutePath());
    const bool graph = args.contains(QStringLiteral("--graph"));
    QTextStream err(stderr);
    QTextStream out(stdout);
    if (!core.exists()) {
        err << "no such folder: " << args[1] << '\n';
        return 2;
    }

    static const QRegularExpression include_re(QStringLiteral(R"re(^\s*#\s*include\s*"core/([^"]+)")re"));
    QList<Include> includes;
    QMap<QString, qint64> lines; // per domain
    QStringList faults;
    QDirIterator it(core.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files.append(core.relativeFilePath(it.next()));
    files.sort();
    for (const QString& rel : files) {
        QFile f(core.filePath(rel));
        if (!f.open(QIODevice::ReadOnly)) {
            faults.append(QStringLiteral("%1: cannot be read").arg(rel));
            continue;
        }
        const QString domain = domain_of(rel);
        if (domain.isEmpty())
            faults.append(QStringLiteral("%1: not in a domain folder").arg(rel));
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine());
            lines[domain] += 1;
            if (const auto m = include_re.match(line); m.hasMatch())
                includes.append({rel, m.captured(1)});
        }
    }

    QMap<QString, QSet<QString>> domain_edges, module_edges;
    QMap<QPair<QString, QString>, int> edge_count;
    for (const Include& inc : includes) {
        const QString from = domain_of(inc.from_file);
        const QString to = domain_of(inc.to_file);
        if (from.isEmpty())
            continue;
        if (to.isEmpty()) {
            faults.append(
                QStringLiteral("%1 includes core/%2, which is not in a domain folder").arg(inc.from_file, inc.to_file));
            continue;
        }
        if (from != to && kRestricted.contains(from) && !kRestricted.value(from).contains(to))
            faults.append(QStringLiteral("%1 includes core/%2: %3/ may include only %4")
                              .arg(inc.from_file, inc.to_file, from,
                                   (QStringList{from} + kRestricted.value(from)).join(QStringLiteral(", "))));
        if (from != to) {
            domain_edges[from].insert(to);
            edge_count[{from, to}] += 1;
        }
        const QString from_module = module_of(inc.from_file);
        const QString to_module = module_of(inc.to_file);
        if (from_module != to_module)
            module_edges[from_module].insert(to_module);
    }
    for (const QStringList& c : cycles(domain_edges)) {
        QStringList evidence;
        for (const Include& inc : includes)
            if (c.contains(domain_of(inc.from_file)) && c.contains(domain_of(inc.to_file)) &&
                domain_of(inc.from_file) != domain_of(inc.to_file))
                evidence.append(QStringLiteral("%1 -> core/%2").arg(inc.from_file, inc.to_file));
        faults.append(QStringLiteral("the folders %1 include each other: %2")
                          .arg(c.join(QStringLiteral(", ")), evidence.join(QStringLiteral("; "))));
    }
    for (const QStringList& c : cycles(module_edges))
        faults.append(QStringLiteral("the modules %1 include each other").arg(c.join(QStringLiteral(", "))));

    if (graph) {
        out << "folder lines\n";
        for (auto l = lines.cbegin(); l != lines.cend(); ++l)
            out << (l.key().isEmpty() ? QStringLiteral("(top)") : l.key()) << ' ' << l.value() << '\n';
        out << "\nincludes between folders (count)\n";
        for (auto e = edge_count.cbegin(); e != edge_count.cend(); ++e)
            out << e.key().first << " -> " << e.key().second << " (" << e.value() << ")\n";
    }
    for (const QString& fault : faults)
        err << fault << '\n';
    return faults.isEmpty() ? 0 : 1;
}
