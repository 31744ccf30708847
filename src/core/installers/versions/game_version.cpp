#include "core/installers/versions/game_version.h"

#include <QRegularExpression>

#include <algorithm>

namespace hy::installers::game_version {

namespace {

// A name that starts with numbers joined by dots, then ends or goes on after a
// separator: "1.21.4", "1.21.6-pre1", "1.14 Pre-Release 5", "1.7.10_pre4".
struct Numbered {
    QList<int> numbers;
    QString rest; // from the separator on; empty for a release
};

std::optional<Numbered> numbered(const QString& id)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,9}(?:\\.\\d{1,9})*)(?:([-_ ].*))?$"));
    const auto m = re.match(id);
    if (!m.hasMatch())
        return std::nullopt;
    Numbered n;
    for (const QString& part : m.captured(1).split(QLatin1Char('.')))
        n.numbers.append(part.toInt());
    n.rest = m.captured(2);
    return n;
}

// Snapshots come before pre-releases, which come before release candidates.
int stage_of(const QString& rest)
{
    const QString r = rest.toLower();
    if (r.contains(QLatin1String("snapshot")))
        return 0;
    if (r.contains(QLatin1String("rc")) || r.contains(QLatin1String("candidate")))
        return 2;
    return 1;
}

QList<int> numbers_in(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("\\d{1,9}"));
    QList<int> out;
    for (auto it = re.globalMatch(s); it.hasNext();)
        out.append(it.next().captured(0).toInt());
    return out;
}

int compare_numbers(const QList<int>& a, const QList<int>& b)
{
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int x = i < a.size() ? a[i] : 0;
        const int y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

// The weekly snapshot names: two digits of the year, "w", two of the week.
std::optional<int> year_week(const QString& id)
{
    static const QRegularExpression re(QStringLiteral("^(\\d\\d)w(\\d\\d)[a-z_]"));
    const auto m = re.match(id);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toInt() * 100 + m.captured(2).toInt();
}

} // namespace

void mark_recommended(QList<LoaderVersion>& versions)
{
    for (LoaderVersion& v : versions)
        v.recommended = false;
    if (versions.isEmpty())
        return;
    const auto it = std::find_if(versions.begin(), versions.end(), [](const LoaderVersion& v) { return v.stable; });
    (it == versions.end() ? versions.first() : *it).recommended = true;
}

qsizetype recommended_index(const QList<LoaderVersion>& versions)
{
    for (qsizetype i = 0; i < versions.size(); ++i)
        if (versions[i].recommended)
            return i;
    return versions.isEmpty() ? -1 : 0;
}

bool is_release_id(const QString& id)
{
    const auto n = numbered(id);
    return n && n->rest.isEmpty();
}

int compare_ids(const QString& a, const QString& b)
{
    const auto na = numbered(a);
    const auto nb = numbered(b);
    if (!na || !nb) {
        if (na || nb)
            return na ? 1 : -1;
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (const int c = compare_numbers(na->numbers, nb->numbers); c != 0)
        return c;
    if (na->rest.isEmpty() != nb->rest.isEmpty())
        return na->rest.isEmpty() ? 1 : -1;
    if (const int sa = stage_of(na->rest), sb = stage_of(nb->rest); sa != sb)
        return sa < sb ? -1 : 1;
    if (const int c = compare_numbers(numbers_in(na->rest), numbers_in(nb->rest)); c != 0)
        return c;
    const int c = QString::compare(na->rest, nb->rest, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void sort_newest_first(QList<GameVersion>& versions)
{
    std::stable_sort(versions.begin(), versions.end(),
                     [](const GameVersion& a, const GameVersion& b) { return compare_ids(a.id, b.id) > 0; });
    const auto last = std::unique(versions.begin(), versions.end(),
                                  [](const GameVersion& a, const GameVersion& b) { return a.id == b.id; });
    versions.erase(last, versions.end());
}

std::optional<int> java_major_by_table(const QString& id, const QDateTime& release_time)
{
    if (const auto n = numbered(id)) {
        if (n->numbers.value(0) != 1)
            return std::nullopt; // the year-numbered versions: their documents say
        const int minor = n->numbers.value(1);
        const int patch = n->numbers.value(2);
        if (minor <= 16)
            return 8;
        if (minor == 17)
            return 16;
        if (minor <= 19 || (minor == 20 && patch <= 4))
            return 17;
        if (minor <= 21)
            return 21;
        return std::nullopt;
    }
    // Weekly snapshots moved to Java 16 with 21w19a and to Java 21 with 24w14a; those
    // between 1.18 and 24w14a ran on Java 17.
    if (const auto yw = year_week(id)) {
        if (*yw < 2119)
            return 8;
        if (*yw < 2147)
            return 16;
        if (*yw < 2414)
            return 17;
        return 21;
    }
    if (!release_time.isValid())
        return std::nullopt;
    const QDate day = release_time.toUTC().date();
    if (day < QDate(2021, 5, 12)) // 21w19a
        return 8;
    if (day < QDate(2021, 11, 16)) // 1.18 Pre-release 2
        return 16;
    if (day < QDate(2024, 4, 3)) // 24w14a
        return 17;
    return std::nullopt;
}

std::optional<int> java_major(const QString& id, std::optional<int> document_major, const QDateTime& release_time)
{
    if (document_major && *document_major >= 8 && *document_major <= 99)
        return document_major;
    return java_major_by_table(id, release_time);
}

} // namespace hy::installers::game_version
