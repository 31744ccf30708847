#include "core/i18n.h"

namespace hy::i18n {

QString init_language() { return QStringLiteral("en"); }

QString tr(const QString& text) { return text; }

QString t(const QString& es, const QString& en)
{
    Q_UNUSED(es);
    return en;
}

} // namespace hy::i18n
