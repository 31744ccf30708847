#pragma once

// A home folder of its own with a catalogue of fake servers, for the tests that build
// server pages and act on their tabs.

#include "core/base/json_io.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"

#include <QMap>
#include <QString>

class QWidget;

namespace hy::test {

class PageHome {
public:
    PageHome(); // HOME points here and the application's folders exist

    // An installed fake server in <home>/srv/<id> and its catalogue entry (vanilla,
    // ram_gb 2, allow_non_premium true, its ports); members of `changes` replace the
    // entry's, and a null member removes it.
    FakeServerFolder add_server(const QString& id, const json_io::Json& changes = json_io::Json::object(),
                                const FakeServerOptions& options = {});

    // The entry with that id as the catalogue holds it now; null when there is none.
    json_io::Json stored(const QString& id) const;

    QString path() const { return m_home.path(); }

private:
    TempHome m_home;
    json_io::Json m_servers = json_io::Json::array();
};

// Waits (the event loop running) until the page's exchanges with its server have
// ended: the whitelist and operator changes and the Backup button's backup, whose
// progress lines are shown while they run. False when they have not ended in `ms`.
bool settled(const QWidget& page, int ms = 30000);

// Everything below a folder: relative path -> content, "/" for a folder.
using Tree = QMap<QString, QByteArray>;
Tree tree_of(const QString& root);

} // namespace hy::test
