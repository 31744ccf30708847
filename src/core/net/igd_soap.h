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

// What GetStatusInfo and GetExternalIPAddress said, read as the state of the router's
// internet side. Only an address that a router could hold there counts (a dotted IPv4
// address, not 0.0.0.0, loopback, multicast or broadcast); anything else tells nothing.
// The router says it holds no public address only by answering with an empty one.
struct WanState {
    bool connected = false; // the status is "Connected" and an external address was told
    QString external_address;
    bool no_public_address = false;
};
WanState wan_state(const Reply& status, const Reply& external);

// `text` as a router's external address, or empty (the rule of wan_state()).
QString external_address(const QString& text);

Reply call(const QUrl& control_url, const QString& service_type, const QString& action, const Arguments& arguments,
           const QDeadlineTimer& deadline);

} // namespace hy::igd_soap
