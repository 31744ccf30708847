#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QUrl>

// Reading a UPnP root description: the router's WAN connection services (the IP
// and the PPP kinds, any version), which take the port-mapping calls.
namespace hy::igd_description {

struct Service {
    QUrl control_url;
    QString service_type; // e.g. "urn:schemas-upnp-org:service:WANIPConnection:2"
};

// The WAN connection services in `xml`, fetched from `description_url`, in document
// order. Each control address is resolved against the description's own address (or
// its URLBase, when that names the same host) and kept only when it is http on the
// very host the description came from: a description cannot send the calls anywhere
// else. Malformed XML gives the services read before the fault.
QList<Service> wan_services(QByteArrayView xml, const QUrl& description_url);

} // namespace hy::igd_description
