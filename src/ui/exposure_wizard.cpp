#include "ui/exposure_wizard.h"

#include "core/endpoints.h"
#include "core/error.h"
#include "core/i18n.h"
#include "core/playit.h"
#include "ui/message_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace hy::ui {

namespace {

const QString NEXT_TEXT = QStringLiteral("Next  →");
const QString FINISH_TEXT = QStringLiteral("✅  Finish");
const QString COPIED_TEXT = QStringLiteral("✅ Copied");
constexpr int COPY_RESTORE_MS = 1500;

// The form the tunnel service's addresses take, for the examples on the pages.
const QString EXAMPLE_TUNNEL = QStringLiteral("mc-friends.playit.gg:12345");

const QString CANCEL_QSS = QStringLiteral(
    "QPushButton { color: #5a6577; background: transparent; border: 1px solid #1e2a3d;"
    " border-radius: 8px; padding: 8px 14px; }"
    "QPushButton:hover { border-color: #00d4aa; color: #00d4aa; }");

const QString COPY_QSS = QStringLiteral(
    "QPushButton { background: #1a2438; border: 1px solid #1e2a3d; border-radius: 8px;"
    " padding: 6px 12px; font-size: 12px; color: #7a8599; }"
    "QPushButton:hover { border-color: #00d4aa; color: #00d4aa; }");

// Style sheets do not reach the line spacing of rich text; the text's own block
// format does.
const QString INFO_QSS = QStringLiteral(
    "QLabel { background: #0d1520; border: 1px solid #1e2a3d; border-radius: 10px;"
    " padding: 14px 16px; color: #b0b8c8; font-size: 13px; }");

// One page of the guide: its widget and the vertical layout the parts go into.
QVBoxLayout* new_page(QWidget*& page)
{
    page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(12);
    return v;
}

QPushButton* action_card(const QString& text, int min_height, const QString& object_name)
{
    auto* button = new QPushButton(text);
    button->setObjectName(object_name);
    button->setStyleSheet(ExposureWizard::CARD_QSS);
    button->setMinimumHeight(min_height);
    return button;
}

} // namespace

const QString ExposureWizard::CARD_QSS = QStringLiteral(
    "QPushButton {"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #111827, stop:1 #0d1219);"
    " border: 1px solid #1e2a3d; border-radius: 14px; padding: 16px 20px;"
    " text-align: left; font-size: 14px; color: #dce0e8; }"
    "QPushButton:hover {"
    " border-color: #00d4aa;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #141e30, stop:1 #0f1722); }");

ExposureWizard::ExposureWizard(const ExposureParams& p, QWidget* parent)
    : QDialog(parent), params(p)
{
    setWindowTitle(i18n::tr(QStringLiteral("Connect friends — Access setup")));
    setModal(true);
    resize(980, 620);
    setWindowState(windowState() | Qt::WindowMaximized);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(32, 24, 32, 20);
    root->setSpacing(14);
    stack = new QStackedWidget(this);
    root->addWidget(stack, 1);

    auto* nav = new QHBoxLayout;
    nav->setSpacing(10);
    btn_cancel = new QPushButton(i18n::tr(QStringLiteral("Close")), this);
    btn_cancel->setStyleSheet(CANCEL_QSS);
    btn_back = new QPushButton(i18n::tr(QStringLiteral("←  Back")), this);
    btn_next = new QPushButton(i18n::tr(NEXT_TEXT), this);
    btn_next->setObjectName(QStringLiteral("BtnCreate"));
    nav->addWidget(btn_cancel);
    nav->addStretch(1);
    nav->addWidget(btn_back);
    nav->addWidget(btn_next);
    root->addLayout(nav);

    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::accept);
    connect(btn_back, &QPushButton::clicked, this, &ExposureWizard::back);
    connect(btn_next, &QPushButton::clicked, this, &ExposureWizard::next);

    if (params.exposure == QLatin1String("playit"))
        _build_playit();
    else
        _build_portforward();

    stack->setCurrentIndex(0);
    _update_nav();
}

QWidget* ExposureWizard::_title(const QString& title, const QString& subtitle)
{
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    auto* t = new QLabel(title, box);
    t->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: 800; color: #ffffff;"));
    auto* s = new QLabel(subtitle, box);
    s->setStyleSheet(QStringLiteral("color: #5a6577; font-size: 14px;"));
    s->setWordWrap(true);
    v->addWidget(t);
    v->addWidget(s);
    v->addSpacing(12);
    return box;
}

QLabel* ExposureWizard::_step_number(int step, int steps)
{
    auto* label = new QLabel(QStringLiteral("Step %1 of %2").arg(step).arg(steps));
    label->setStyleSheet(QStringLiteral("color: #00d4aa; font-weight: 700; font-size: 12px; background: transparent;"));
    return label;
}

QLabel* ExposureWizard::_info_block(const QString& html)
{
    auto* label = new QLabel(QStringLiteral("<div style=\"line-height: 150%;\">") + html + QStringLiteral("</div>"));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setStyleSheet(INFO_QSS);
    return label;
}

QPushButton* ExposureWizard::_copy_button(const QString& text, const QString& label)
{
    auto* button = new QPushButton(i18n::tr(label));
    button->setMaximumWidth(120);
    button->setStyleSheet(COPY_QSS);
    connect(button, &QPushButton::clicked, button, [button, text, label] {
        QGuiApplication::clipboard()->setText(text);
        button->setText(COPIED_TEXT);
        // Every click restores on its own; with the button as context a restore
        // whose button has gone with its page is dropped.
        QTimer::singleShot(COPY_RESTORE_MS, button, [button, label] { button->setText(label); });
    });
    return button;
}

void ExposureWizard::_build_playit()
{
    const QString port = QString::number(params.port);

    QWidget* install = nullptr;
    QVBoxLayout* v = new_page(install);
    v->addWidget(_step_number(1, 3));
    v->addWidget(_title(i18n::tr(QStringLiteral("🌐  Install playit.gg")),
                        i18n::tr(QStringLiteral("Playit is a free service that creates a secure tunnel so your "
                                                  "friends can connect without touching the router."))));
    v->addWidget(_info_block(
        i18n::tr(QStringLiteral(
            "<b>What is playit.gg?</b><br><br>"
            "Playit is a <b>free</b> service that creates a \"tunnel\" between your PC and the Internet. "
            "This allows anyone to connect to your Minecraft server without opening ports on your router.<br><br>"
            "<b>How does it work?</b><br>"
            "• Playit runs on your PC alongside the server<br>"
            "• It gives you a public address (e.g. <code>%1</code>)<br>"
            "• Your friends use that address to connect<br>"
            "• All traffic goes through the tunnel securely"))
            .arg(EXAMPLE_TUNNEL)));
    // "&&" shows one ampersand: a single one would mark a keyboard mnemonic.
    auto* install_button =
        action_card(i18n::tr(QStringLiteral("⬇️  Install && open Playit")), 56, QStringLiteral("PlayitInstall"));
    connect(install_button, &QPushButton::clicked, this, &ExposureWizard::_playit_install_run);
    v->addWidget(install_button);
    auto* hint = new QLabel(i18n::tr(QStringLiteral("💡 If you already have Playit installed, it will open directly.")));
    hint->setStyleSheet(QStringLiteral("color: #5a6577; font-size: 12px;"));
    v->addWidget(hint);
    v->addStretch(1);
    stack->addWidget(install);

    QWidget* tunnel = nullptr;
    v = new_page(tunnel);
    v->addWidget(_step_number(2, 3));
    v->addWidget(_title(i18n::tr(QStringLiteral("🔗  Create a Minecraft tunnel")),
                        i18n::tr(QStringLiteral("Now you need to create a tunnel in Playit that points to your server."))));
    v->addWidget(_info_block(
        i18n::tr(QStringLiteral(
            "<b>Steps in Playit (web or app):</b><br><br>"
            "<b>1.</b> Open Playit and go to the <b>Tunnels</b> section<br>"
            "<b>2.</b> Click <b>\"Create Tunnel\"</b><br>"
            "<b>3.</b> Select type: <b>Minecraft Java</b><br>"
            "<b>4.</b> Set these values:<br>"
            "&nbsp;&nbsp;&nbsp;&nbsp;• <b>Local IP:</b> <code>127.0.0.1</code><br>"
            "&nbsp;&nbsp;&nbsp;&nbsp;• <b>Local Port:</b> <code>%1</code><br>"
            "<b>5.</b> Confirm and wait for it to be created<br><br>"
            "<b>Result:</b> Playit will give you an address like:<br>"
            "<code>%2</code><br><br>"
            "That address is what you give your friends to connect."))
            .arg(port, EXAMPLE_TUNNEL)));
    auto* port_row = new QHBoxLayout;
    auto* port_label = new QLabel(i18n::tr(QStringLiteral("Local port: ")) + port);
    port_label->setStyleSheet(QStringLiteral("color: #7a8599; font-weight: 600;"));
    port_row->addWidget(port_label);
    port_row->addWidget(_copy_button(port, QStringLiteral("📋 Copy port")));
    port_row->addStretch(1);
    v->addLayout(port_row);
    auto* web_button = action_card(i18n::tr(QStringLiteral("🌐  Open Playit dashboard (web)")), 48,
                                   QStringLiteral("PlayitDashboard"));
    connect(web_button, &QPushButton::clicked, this, &ExposureWizard::_open_playit_web);
    v->addWidget(web_button);
    v->addStretch(1);
    stack->addWidget(tunnel);

    QWidget* test = nullptr;
    v = new_page(test);
    v->addWidget(_step_number(3, 3));
    v->addWidget(_title(i18n::tr(QStringLiteral("✅  Test the connection")),
                        i18n::tr(QStringLiteral("Almost done! Check that everything works."))));
    v->addWidget(_info_block(i18n::tr(QStringLiteral(
        "<b>Checklist:</b><br><br>"
        "☑️ <b>The server is running</b> (green button in the app)<br>"
        "☑️ <b>Playit is running</b> (don't close the Playit window)<br>"
        "☑️ <b>The tunnel is created</b> in the Playit dashboard<br><br>"
        "<b>Your friend can't connect?</b><br>"
        "• Make sure the server finished loading (check the logs)<br>"
        "• Verify Playit shows <b>\"Connected\"</b><br>"
        "• Check the address is correct (copy it from the Playit dashboard)<br>"
        "• If using cracked mode, verify it's enabled in settings"))));
    v->addStretch(1);
    stack->addWidget(test);
}

// Placeholder until the port-forwarding pages are built: for that access method the
// guide has no pages yet, and its only step closes it.
void ExposureWizard::_build_portforward() {}

void ExposureWizard::_update_nav()
{
    const int index = stack->currentIndex();
    btn_back->setEnabled(index > 0);
    btn_next->setText(index >= stack->count() - 1 ? i18n::tr(FINISH_TEXT) : i18n::tr(NEXT_TEXT));
}

void ExposureWizard::back()
{
    if (stack->currentIndex() > 0)
        stack->setCurrentIndex(stack->currentIndex() - 1);
    _update_nav();
}

void ExposureWizard::next()
{
    if (stack->currentIndex() < stack->count() - 1) {
        stack->setCurrentIndex(stack->currentIndex() + 1);
        _update_nav();
        return;
    }
    accept();
}

void ExposureWizard::_playit_install_run()
{
    // The download blocks the dialog on purpose: the guide has nothing else to do
    // until the agent is there.
    try {
        playit::start_agent(playit::ensure_playit(params.server_dir));
    } catch (const std::exception& e) {
        message_box::critical(this, QStringLiteral("Playit"), error_text(e));
    }
}

void ExposureWizard::_open_playit_web() { message_box::open_url(QUrl(endpoints::playit_dashboard_url())); }

} // namespace hy::ui
