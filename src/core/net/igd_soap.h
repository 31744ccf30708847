#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QUrl>

// The router's port-mapping calls: SOAP actions on its WAN connection service
// (GetStatusInfo, GetExternalIPAddress, GetSpecificPortMappingEntry, AddPortMapping,
// DeletePortMapping), each one bounded exchange with the device.
namespace hy::igd_soap {

using Arguments = QList<QPair<QString, QString>>; // in the order the action lists them

struct Reply {
    // 0: the action succeeded. A UPnP error code from the router (606, 714, 718, 725,
    // ...) when it declined. -1 when there was no usable answer at all.
    int code = -1;
    QString error;                 // the router's own words for its error, or why there was no answer
    QMap<QString, QString> values; // the response's arguments by name
    QString local_address;         // this computer's address on the connection to the router

    bool ok() const { return code == 0; }
};

QByteArray envelope(const QString& service_type, const QString& action, const Arguments& arguments);

// Reads the answer to `action` from its HTTP status and body: the response element's
// arguments, or the UPnPError of a fault.
Reply parse_reply(int status, QByteArrayView body, const QString& action);

Reply call(const QUrl& control_url, const QString& service_type, const QString& action, const Arguments& arguments,
           const QDeadlineTimer& deadline);

} // namespace hy::igd_soap
