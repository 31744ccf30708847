// Checks the translation files against the texts the code holds:
//   hy_ts_check SOURCES.ts --require en,es TRANSLATION.ts...
// SOURCES.ts is what lupdate extracts from the code now. Every message of it must have
// a finished translation in the files of each required language (a language's files
// are told by their TS language attribute), keeping the source's %1…%99 place
// markers; a message of a translation file that the code no longer holds is reported
// too. Prints what is wrong and exits 1, so that the build stops.
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

struct Message {
    QString translation;
    bool finished = false;
};

using Key = QPair<QString, QString>; // context, source
using Messages = QMap<Key, Message>;

struct TsFile {
    QString language;
    Messages messages;
};

bool read_ts(const QString& path, TsFile& out, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS")) {
            out.language = xml.attributes().value(QLatin1String("language")).toString().section(QLatin1Char('_'), 0, 0);
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            QString source;
            Message message;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    const QString type = xml.attributes().value(QLatin1String("type")).toString();
                    // Plural messages hold one <numerusform> per form.
                    QString text;
                    bool numerus = false;
                    while (!xml.atEnd()) {
                        xml.readNext();
                        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                            numerus = true;
                            text += xml.readElementText();
                        } else if (xml.isCharacters() && !numerus) {
                            text += xml.text();
                        } else if (xml.isEndElement() && xml.name() == QLatin1String("translation")) {
                            break;
                        }
                    }
                    message.translation = text;
                    message.finished = type.isEmpty() && !text.isEmpty();
                    if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                        message.finished = false;
                } else {
                    xml.skipCurrentElement();
                }
            }
            out.messages.insert({context, source}, message);
        }
    }
    if (xml.hasError()) {
        error = QStringLiteral("%1: line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

QSet<QString> place_markers(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d{1,2}|n)"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(0));
    return found;
}

QString shown(const Key& key) { return QStringLiteral("[%1] \"%2\"").arg(key.first, key.second); }

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QStringList required;
    const int option = args.indexOf(QStringLiteral("--require"));
    if (option >= 0 && option + 1 < args.size()) {
        required = args.at(option + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        args.remove(option, 2);
    }
    if (args.size() < 1) {
        std::fputs("usage: hy_ts_check SOURCES.ts --require en,es TRANSLATION.ts...\n", stderr);
        return 2;
    }
    QString error;
    TsFile sources;
    if (!read_ts(args.takeFirst(), sources, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    QMap<QString, Messages> by_language;
    for (const QString& path : args) {
        TsFile file;
        if (!read_ts(path, file, error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        Messages& messages = by_language[file.language];
        for (auto it = file.messages.cbegin(); it != file.messages.cend(); ++it) {
            // The same message in two files of a language: either finished one counts.
            auto existing = messages.find(it.key());
            if (existing == messages.end() || !existing->finished)
                messages.insert(it.key(), it.value());
        }
    }

    QStringList problems;
    for (const QString& language : required) {
        const Messages messages = by_language.value(language);
        for (auto it = sources.messages.cbegin(); it != sources.messages.cend(); ++it) {
            const auto found = messages.find(it.key());
            if (found == messages.end())
                problems << QStringLiteral("%1: not in the translation: %2").arg(language, shown(it.key()));
            else if (!found->finished)
                problems << QStringLiteral("%1: unfinished: %2").arg(language, shown(it.key()));
            else if (place_markers(found->translation) != place_markers(it.key().second))
                problems << QStringLiteral("%1: place markers differ: %2 -> \"%3\"")
                                .arg(language, shown(it.key()), found->translation);
        }
        for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
            if (!sources.messages.contains(it.key()))
                problems << QStringLiteral("%1: no longer in the code: %2").arg(language, shown(it.key()));
        }
    }
    if (problems.isEmpty())
        return 0;
    std::fprintf(stderr,
                 "The translations do not match the code (%lld problems; run scripts/update-translations.sh "
                 "and translate what it marks unfinished):\n",
                 static_cast<long long>(problems.size()));
    for (const QString& problem : problems.mid(0, 60))
        std::fprintf(stderr, "  %s\n", qPrintable(problem));
    if (problems.size() > 60)
        std::fprintf(stderr, "  … and %lld more\n", static_cast<long long>(problems.size() - 60));
    return 1;
}
