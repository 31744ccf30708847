#include "core/net/igd_description.h"

#include "core/net/lan_http.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace hy::igd_description {

namespace {

bool is_wan_connection(const QString& type)
{
    static const QRegularExpression re(QStringLiteral("^urn:schemas-upnp-org:service:WAN(IP|PPP)Connection:[0-9]+$"));
    return re.match(type).hasMatch();
}

struct Raw {
    QString type;
    QString control;
};

} // namespace

QList<Service> wan_services(QByteArrayView xml, const QUrl& description_url)
{
    QList<Service> out;
    const auto host = lan_http::ipv4_host(description_url);
    if (!host)
        return out;

    QList<Raw> raw;
    QString url_base;
    QXmlStreamReader r(xml.toByteArray());
    Raw current;
    bool in_service = false;
    bool has_base = false;
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const auto name = r.name();
            if (name == QLatin1String("service")) {
                in_service = true;
                current = {};
            } else if (in_service && name == QLatin1String("serviceType")) {
                current.type = r.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            } else if (in_service && name == QLatin1String("controlURL")) {
                current.control = r.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            } else if (name == QLatin1String("URLBase") && !has_base) {
                has_base = true;
                url_base = r.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (r.name() == QLatin1String("service") && in_service) {
                in_service = false;
                if (is_wan_connection(current.type) && !current.control.isEmpty())
                    raw.append(current);
            }
        }
    }

    QUrl base = description_url;
    if (!url_base.isEmpty()) {
        const QUrl given(url_base, QUrl::StrictMode);
        if (lan_http::ipv4_host(given) == host)
            base = given;
    }
    for (const Raw& s : raw) {
        const QUrl control = base.resolved(QUrl(s.control, QUrl::StrictMode));
        if (lan_http::ipv4_host(control) != host)
            continue; // another host, or not plain http
        out.append({control, s.type});
    }
    return out;
}

} // namespace hy::igd_description
