// The window in one language at a time: with the English translation installed no
// page shows a Spanish word, with the Spanish one no page shows an English word. Each
// page is built whole (every tab and every step of a guide exists, shown or not), and
// every text a widget holds is read: captions, tooltips, placeholders, tab names, list
// items, window titles, rendered rich text.

#include "core/base/i18n.h"
#include "core/installers/install_job.h"
#include "server_page_fixture.h"
#include "ui/exposure_wizard.h"
#include "ui/install_progress.h"
#include "ui/main_window.h"
#include "ui/settings_dialog.h"
#include "ui/theme.h"
#include "ui/widgets/log_view.h"
#include "ui/wizard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTranslator>
#include <QDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace hy;
using namespace Qt::StringLiterals;

namespace {

// Words that only one of the two languages uses (short everyday words, and the words
// of this application's own texts).
const QSet<QString> ENGLISH_ONLY = {
    u"the"_s,      u"and"_s,     u"of"_s,        u"to"_s,      u"your"_s,    u"you"_s,     u"with"_s,     u"is"_s,
    u"are"_s,      u"for"_s,     u"from"_s,      u"this"_s,    u"that"_s,    u"server"_s,  u"servers"_s,  u"start"_s,
    u"stop"_s,     u"player"_s,  u"players"_s,   u"backup"_s,  u"backups"_s, u"world"_s,   u"copy"_s,     u"save"_s,
    u"add"_s,      u"remove"_s,  u"delete"_s,    u"open"_s,    u"close"_s,   u"cancel"_s,  u"next"_s,     u"back"_s,
    u"settings"_s, u"create"_s,  u"nobody"_s,    u"memory"_s,  u"restart"_s, u"folder"_s,  u"file"_s,     u"when"_s,
    u"not"_s,      u"yes"_s,     u"will"_s,      u"can"_s,     u"cannot"_s,  u"friends"_s, u"download"_s, u"install"_s,
    u"running"_s,  u"stopped"_s, u"detecting"_s, u"address"_s, u"console"_s, u"name"_s,    u"version"_s,
};
const QSet<QString> SPANISH_ONLY = {
    u"de"_s,      u"la"_s,        u"el"_s,          u"los"_s,         u"las"_s,        u"con"_s,       u"para"_s,
    u"por"_s,     u"del"_s,       u"una"_s,         u"servidor"_s,    u"servidores"_s, u"copia"_s,     u"copias"_s,
    u"jugador"_s, u"jugadores"_s, u"mundo"_s,       u"iniciar"_s,     u"detener"_s,    u"puerto"_s,    u"carpeta"_s,
    u"archivo"_s, u"añadir"_s,    u"quitar"_s,      u"guardar"_s,     u"cancelar"_s,   u"siguiente"_s, u"atrás"_s,
    u"ajustes"_s, u"nadie"_s,     u"descargando"_s, u"instalación"_s, u"versión"_s,    u"también"_s,   u"está"_s,
    u"qué"_s,     u"cómo"_s,      u"y"_s,           u"tu"_s,          u"tus"_s,        u"que"_s,       u"en"_s,
    u"sin"_s,     u"al"_s,        u"se"_s,          u"crear"_s,       u"abrir"_s,      u"cerrar"_s,    u"amigos"_s,
    u"nombre"_s,  u"consola"_s,   u"dirección"_s,   u"memoria"_s,
};

// What a text says in words: rich text rendered; left out are commands (code spans),
// file and host names (words joined by dots), and the names of other programs' menus
// and buttons (written in quotes, in the language those programs use).
QStringList words_of(const QString& text)
{
    QString plain = text;
    if (Qt::mightBeRichText(text)) {
        static const QRegularExpression code(u"<code>.*?</code>"_s);
        QTextDocument doc;
        doc.setHtml(QString(text).remove(code));
        plain = doc.toPlainText();
    }
    static const QRegularExpression quoted(u"\"[^\"]*\"|“[^”]*”|«[^»]*»"_s);
    static const QRegularExpression dotted(u"[\\w-]+(\\.[\\w-]+)+"_s);
    plain.remove(quoted).remove(dotted);
    QStringList words;
    static const QRegularExpression word(u"\\p{L}+"_s);
    for (auto it = word.globalMatch(plain); it.hasNext();)
        words << it.next().captured(0).toLower();
    return words;
}

// Every text the widgets below `top` hold (`top` included), with where it was found.
QList<QPair<QString, QString>> texts_below(QWidget* top)
{
    QList<QPair<QString, QString>> out;
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets) {
        const QString where = QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
        auto add = [&](const QString& text) {
            if (!text.isEmpty())
                out.append({where, text});
        };
        if (qobject_cast<ui::LogView*>(w) || (w->parent() && qobject_cast<ui::LogView*>(w->parent())))
            continue; // a server's own output
        add(w->toolTip());
        if (w->isWindow())
            add(w->windowTitle());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(button->text());
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (!QDir::isAbsolutePath(edit->text())) // a folder's path is no text of the window's
                add(edit->text());
            add(edit->placeholderText());
        }
        if (auto* edit = qobject_cast<QTextEdit*>(w)) {
            add(edit->toHtml());
            add(edit->placeholderText());
        }
        if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
            add(edit->placeholderText());
        if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(tabs->tabText(i));
                add(tabs->tabToolTip(i));
            }
        }
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The language list names each language in itself.
            if (combo->objectName() != u"SettingsLanguage")
                for (int i = 0; i < combo->count(); ++i)
                    add(combo->itemText(i));
        }
        if (auto* box = qobject_cast<QGroupBox*>(w))
            add(box->title());
    }
    return out;
}

void remove_translations()
{
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

using PageMaker = std::function<std::unique_ptr<QWidget>(test::PageHome&)>;

std::unique_ptr<QWidget> home_window(test::PageHome&) { return std::make_unique<ui::MainWindow>(); }

std::unique_ptr<QWidget> home_with_servers(test::PageHome& home)
{
    home.add_server(u"alba"_s, {{"name", "Alba"}});
    home.add_server(u"roble"_s, {{"name", "Roble"}, {"kind", "modpack"}});
    return std::make_unique<ui::MainWindow>();
}

std::unique_ptr<QWidget> server_page(test::PageHome& home)
{
    home.add_server(u"alba"_s, {{"name", "Alba"}});
    auto window = std::make_unique<ui::MainWindow>();
    window->open_server(u"alba"_s);
    return window;
}

// A server whose friends come in through the router: the page with its reachability
// panel.
std::unique_ptr<QWidget> port_forwarded_page(test::PageHome& home)
{
    home.add_server(u"alba"_s, {{"name", "Alba"}, {"exposure", "portforward"}});
    auto window = std::make_unique<ui::MainWindow>();
    window->open_server(u"alba"_s);
    return window;
}

std::unique_ptr<QWidget> creation_wizard(test::PageHome&) { return std::make_unique<ui::CreateServerWizard>(); }

std::unique_ptr<QWidget> guide(const QString& exposure)
{
    return std::make_unique<ui::ExposureWizard>(ui::ExposureParams{u"Alba"_s, QString(), exposure, 25565});
}

// Qt's own texts: the buttons of a message box.
std::unique_ptr<QWidget> message_buttons(test::PageHome&)
{
    return std::make_unique<QMessageBox>(QMessageBox::Question, u"Hearthyard"_s, QString(),
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
}

// An installation that fails at once (a server pack without its ZIP): the dialog with
// its failure.
std::unique_ptr<QWidget> failed_installation(test::PageHome& home)
{
    ui::InstallParams p;
    p.server_dir = QDir(home.path()).filePath(u"srv/nueva"_s);
    p.kind = u"modpack"_s;
    auto dialog = std::make_unique<ui::InstallProgressDialog>(p, nullptr);
    if (!QTest::qWaitFor([&] { return dialog->installation_ended(); }, 10000))
        qFatal("the installation did not end");
    return dialog;
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The guides look up the public address: at a closed port on 127.0.0.1.
        qputenv("HEARTHYARD_PUBLIC_IP_SERVICES", "http://127.0.0.1:9/");
    }
    void cleanup() { remove_translations(); }

    void a_page_shows_one_language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<PageMaker>("make");
        const QList<QPair<const char*, PageMaker>> pages = {
            {"empty home", home_window},
            {"home with servers", home_with_servers},
            {"server page", server_page},
            {"server page, port forwarded", port_forwarded_page},
            {"creation wizard", creation_wizard},
            {"settings", [](test::PageHome&) { return std::make_unique<ui::SettingsDialog>(); }},
            {"Playit guide", [](test::PageHome&) { return guide(u"playit"_s); }},
            {"port forwarding guide", [](test::PageHome&) { return guide(u"portforward"_s); }},
            {"failed installation", failed_installation},
            {"message box buttons", message_buttons},
        };
        for (const char* language : {"en", "es"})
            for (const auto& [name, make] : pages)
                QTest::addRow("%s, %s", name, language) << QString::fromLatin1(language) << make;
    }

    void a_page_shows_one_language()
    {
        QFETCH(QString, language);
        QFETCH(PageMaker, make);
        QVERIFY(i18n::install_language(language));
        test::PageHome home;
        std::unique_ptr<QWidget> page = make(home);
        page->setStyleSheet(theme::dark_qss());
        page->show();
        QTest::qWait(50); // the first poll's and lookups' texts
        const QSet<QString>& foreign = language == u"en" ? SPANISH_ONLY : ENGLISH_ONLY;
        const auto texts = texts_below(page.get());
        QVERIFY2(texts.size() >= 4, "the page's texts were not found");
        QStringList wrong;
        for (const auto& [where, text] : texts) {
            for (const QString& w : words_of(text)) {
                const bool accented = language == u"en" && w.contains(QRegularExpression(u"[áéíóúñ]"_s));
                if (foreign.contains(w) || accented) {
                    wrong << u"%1: \"%2\" (%3)"_s.arg(where, text.left(200), w);
                    break;
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
