#include "core/rcon/rcon_reply.h"

#include <QRegularExpression>
#include <QStringList>

namespace hy::rcon_reply {

namespace {

// The game's own wording for a command that did nothing, in its English replies
// (which the server sends whatever the player's language): unknown players, no change,
// syntax errors.
const QStringList& refusal_phrases()
{
    static const QStringList phrases{
        QStringLiteral("does not exist"),
        QStringLiteral("nothing changed"),
        QStringLiteral("already"),
        QStringLiteral("is not whitelisted"),
        QStringLiteral("is not an operator"),
        QStringLiteral("no player was found"),
        QStringLiteral("unknown or incomplete command"),
        QStringLiteral("unknown command"),
        QStringLiteral("incorrect argument"),
        QStringLiteral("invalid"),
        QStringLiteral("could not"),
        QStringLiteral("unable to"),
        QStringLiteral("cannot"),
        QStringLiteral("can't"),
        QStringLiteral("failed"),
        QStringLiteral("error"),
    };
    return phrases;
}

} // namespace

Verdict read(const QString& reply)
{
    static const QRegularExpression formatting(QStringLiteral("\u00a7.")); // colour and style codes
    static const QRegularExpression breaks(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    QString line = reply;
    line.remove(formatting);
    line = line.trimmed().replace(breaks, QStringLiteral(" "));

    Verdict v;
    v.line = line;
    const QString lower = line.toLower();
    for (const auto& phrase : refusal_phrases()) {
        if (lower.contains(phrase)) {
            v.refused = true;
            break;
        }
    }
    return v;
}

} // namespace hy::rcon_reply
