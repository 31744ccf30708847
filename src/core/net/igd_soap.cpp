#include "core/net/igd_soap.h"

#include "core/net/lan_http.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace hy::igd_soap {

namespace {

constexpr qsizetype kReplyLimit = 64 * 1024; // a reply is well under a kilobyte
constexpr qsizetype kTextLimit = 200;        // of an error's description kept

// A text from the router, fit to be shown: one line, bounded.
QString tidy(QString text)
{
    for (QChar& c : text)
        if (c.isSpace() || !c.isPrint())
            c = QLatin1Char(' ');
    return text.simplified().left(kTextLimit);
}

Reply no_answer(const QString& why)
{
    Reply r;
    r.error = why;
    return r;
}

} // namespace

QByteArray envelope(const QString& service_type, const QString& action, const Arguments& arguments)
{
    QString body;
    for (const auto& [name, value] : arguments)
        body += QStringLiteral("<%1>%2</%1>").arg(name, value.toHtmlEscaped());
    return QStringLiteral("<?xml version=\"1.0\"?>\r\n"
                          "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                          "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                          "<s:Body><u:%1 xmlns:u=\"%2\">%3</u:%1></s:Body></s:Envelope>\r\n")
        .arg(action, service_type.toHtmlEscaped(), body)
        .toUtf8();
}

Reply parse_reply(int status, QByteArrayView body, const QString& action)
{
    const QString response_name = action + QStringLiteral("Response");
    QXmlStreamReader r(body.toByteArray());
    Reply out;
    bool in_response = false, in_error = false, seen_response = false;
    QString error_code;
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = r.name().toString();
            if (in_response) {
                out.values.insert(name, r.readElementText(QXmlStreamReader::SkipChildElements));
            } else if (name == response_name) {
                in_response = seen_response = true;
            } else if (name == QLatin1String("UPnPError")) {
                in_error = true;
            } else if (in_error && name == QLatin1String("errorCode")) {
                error_code = r.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            } else if (in_error && name == QLatin1String("errorDescription")) {
                out.error = tidy(r.readElementText(QXmlStreamReader::SkipChildElements));
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (r.name() == response_name)
                in_response = false;
            else if (r.name() == QLatin1String("UPnPError"))
                in_error = false;
        }
    }
    if (r.hasError())
        return no_answer(QStringLiteral("a malformed reply: %1").arg(r.errorString()));
    if (status == 200 && seen_response) {
        out.code = 0;
        out.error.clear();
        return out;
    }
    bool ok = false;
    const int code = error_code.toInt(&ok);
    if (ok && code > 0) {
        out.code = code;
        out.values.clear();
        return out;
    }
    return no_answer(QStringLiteral("HTTP status %1 without an answer to %2").arg(status).arg(action));
}

QString external_address(const QString& text)
{
    static const QRegularExpression dotted(
        QStringLiteral("^([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})$"));
    const auto m = dotted.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    quint32 v = 0;
    for (int i = 1; i <= 4; ++i) {
        const int part = m.captured(i).toInt();
        if (part > 255)
            return {};
        v = (v << 8) | quint32(part);
    }
    const quint32 first = v >> 24;
    if (first == 0 || first == 127 || first >= 224)
        return {};
    return QHostAddress(v).toString();
}

WanState wan_state(const Reply& status, const Reply& external)
{
    WanState w;
    if (external.ok()) {
        const QString told = external.values.value(QStringLiteral("NewExternalIPAddress")).trimmed();
        w.external_address = external_address(told);
        w.no_public_address = told.isEmpty();
    }
    w.connected = status.ok() && !w.external_address.isEmpty() &&
                  status.values.value(QStringLiteral("NewConnectionStatus")).trimmed() == QLatin1String("Connected");
    return w;
}

Reply call(const QUrl& control_url, const QString& service_type, const QString& action, const Arguments& arguments,
           const QDeadlineTimer& deadline)
{
    lan_http::Request request;
    request.method = QByteArrayLiteral("POST");
    request.url = control_url;
    request.headers = {{"Content-Type", "text/xml; charset=\"utf-8\""},
                       {"SOAPAction", '"' + service_type.toUtf8() + '#' + action.toUtf8() + '"'}};
    request.body = envelope(service_type, action, arguments);
    lan_http::Limits limits;
    limits.body_bytes = kReplyLimit;
    const lan_http::Exchange ex = lan_http::exchange(request, limits, deadline);
    if (!ex.response)
        return no_answer(ex.error);
    Reply r = parse_reply(ex.response->status, ex.response->body, action);
    r.local_address = ex.local_address;
    return r;
}

} // namespace hy::igd_soap
