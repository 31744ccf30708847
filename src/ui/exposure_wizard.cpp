#include "ui/exposure_wizard.h"

#include "core/base/endpoints.h"
#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/net/address.h"
#include "core/net/playit.h"
#include "core/platform/platform_profile.h"
#include "core/server/server_folder.h"
#include "core/server/server_manager.h"
#include "ui/message_box.h"
#include "ui/reachability_panel.h"
#include "ui/widgets/wizard_frame.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace hy::ui {

namespace {

const char* const NEXT_TEXT = QT_TRANSLATE_NOOP("exposure_wizard", "Next  →");
const char* const FINISH_TEXT = QT_TRANSLATE_NOOP("exposure_wizard", "✅  Finish");
const char* const COPIED_TEXT = QT_TRANSLATE_NOOP("exposure_wizard", "✅ Copied");
constexpr int COPY_RESTORE_MS = 1500;
constexpr int COPY_MAX_WIDTH = 120;

// A public-looking address from a documentation range, for the help's example.
const QString EXAMPLE_PUBLIC_IP = QStringLiteral("203.0.113.45");

// The form the tunnel service's addresses take, for the examples on the pages.
const QString EXAMPLE_TUNNEL = QStringLiteral("mc-friends.playit.gg:12345");

// One page of the guide: its widget and the vertical layout the parts go into.
QVBoxLayout* new_page(QWidget*& page)
{
    page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(12);
    return v;
}

// A page in a frameless scroll area, so that on a small screen the end of a long page
// (the router help, say) stays reachable and the navigation row stays on screen.
QScrollArea* scrolling(QWidget* page)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

QPushButton* action_card(const QString& text, int min_height, const QString& object_name)
{
    auto* button = new QPushButton(text);
    button->setObjectName(object_name);
    button->setProperty("look", QStringLiteral("GuideCard"));
    button->setMinimumHeight(min_height);
    return button;
}

// The copy button keeps to its 120 px unless its label needs more: labels that carry a
// value ("📋 Copy IP (192.168.1.23)") would be cut off. The width a label needs is
// known only once the button has its font and style (which the dialog's tree gives
// it later), so it is worked out again whenever those change. The label counts, not
// the text shown at the time, so "✅ Copied" does not change the limit.
class CopyButton final : public QPushButton {
public:
    explicit CopyButton(const QString& label) : QPushButton(label), m_label(label) { setMaximumWidth(COPY_MAX_WIDTH); }

protected:
    bool event(QEvent* e) override
    {
        const bool handled = QPushButton::event(e);
        const QEvent::Type type = e->type();
        if (type == QEvent::Polish || type == QEvent::FontChange || type == QEvent::StyleChange)
            fit_label();
        return handled;
    }

private:
    // The width QPushButton's own size hint gives the label.
    void fit_label()
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text = m_label;
        const QSize text = fontMetrics().size(Qt::TextShowMnemonic, m_label);
        const int needed = style()->sizeFromContents(QStyle::CT_PushButton, &option, text, this).width();
        setMaximumWidth(std::max(COPY_MAX_WIDTH, needed));
    }

    QString m_label;
};

QString bold(const QString& s) { return QStringLiteral("<b>") + s + QStringLiteral("</b>"); }
QString code(const QString& s) { return QStringLiteral("<code>") + s + QStringLiteral("</code>"); }

// One numbered section of the port-forwarding help.
struct HelpSection {
    QString heading;
    QStringList lines;
};

// The help's layout, the same in every language: each section a bold heading over
// indented bullet lines, an empty line after each, then the tip.
QString help_html(const QList<HelpSection>& sections, const QString& tip)
{
    QString html;
    for (const HelpSection& section : sections) {
        html += bold(section.heading) + QStringLiteral("<br>");
        for (const QString& line : section.lines)
            html += QStringLiteral("&nbsp;&nbsp;• ") + line + QStringLiteral("<br>");
        html += QStringLiteral("<br>");
    }
    return html + tip;
}

// Whose firewall the help's section 4 speaks of, and the server's Java for it.
struct FirewallHelp {
    bool windows = true;
    QString java; // the server's own Java executable; empty when none was found
};

// Section 4 of the help: the firewall of the platform the server runs on.
HelpSection firewall_section(const QString& port, const FirewallHelp& f)
{
    if (f.windows)
        return {i18n::tr("exposure_wizard", "4. Windows Firewall"),
                {i18n::tr("exposure_wizard", "Search for \"Firewall\" in the start menu"),
                 i18n::tr("exposure_wizard", "Allow incoming connections for <b>Java</b> (java.exe / javaw.exe)"),
                 i18n::tr("exposure_wizard", "Or create a rule for port %1 TCP").arg(code(port))}};
    const QString ufw = code(QStringLiteral("sudo ufw allow ") + port + QStringLiteral("/tcp"));
    const QString add_port =
        code(QStringLiteral("sudo firewall-cmd --permanent --add-port=") + port + QStringLiteral("/tcp"));
    const QString reload = code(QStringLiteral("sudo firewall-cmd --reload"));
    const QString java =
        f.java.isEmpty() ? code(QStringLiteral("runtime/java/…/bin/java")) : code(f.java.toHtmlEscaped());
    return {i18n::tr("exposure_wizard", "4. Linux firewall"),
            {i18n::tr("exposure_wizard", "With <b>ufw</b>: %1").arg(ufw),
             i18n::tr("exposure_wizard", "With <b>firewalld</b>: %1 + %2").arg(add_port, reload),
             i18n::tr("exposure_wizard", "With neither, the firewall is off or plain nftables: open port %1 TCP")
                 .arg(code(port)),
             i18n::tr("exposure_wizard",
                      "The rule is for the port, not for a program: the server runs the <b>Java</b> of its own "
                      "runtime (%1)")
                 .arg(java)}};
}

// The router, firewall and sharing help for `port` forwarded to `local_ip`.
QString port_forward_help(const QString& port, const QString& local_ip, const FirewallHelp& firewall)
{
    const QString example = code(EXAMPLE_PUBLIC_IP + QStringLiteral(":") + port);
    return help_html(
        {
            {i18n::tr("exposure_wizard", "1. Access your router"),
             {i18n::tr("exposure_wizard", "Open a browser and go to %1 (or your router address)")
                  .arg(code(QStringLiteral("192.168.1.1"))),
              i18n::tr("exposure_wizard", "Log in (credentials are often on a sticker on the router)")}},
            {i18n::tr("exposure_wizard", "2. Find the Port Forwarding section"),
             {i18n::tr("exposure_wizard",
                       "Look for: \"Port Forwarding\", \"NAT\", \"Virtual Servers\" or \"Port redirection\""),
              i18n::tr("exposure_wizard", "Each router brand names it differently")}},
            {i18n::tr("exposure_wizard", "3. Create a new rule"),
             {i18n::tr("exposure_wizard", "<b>External port:</b> %1").arg(code(port)),
              i18n::tr("exposure_wizard", "<b>Internal port:</b> %1").arg(code(port)),
              i18n::tr("exposure_wizard", "<b>Destination IP:</b> %1").arg(code(local_ip)),
              i18n::tr("exposure_wizard", "<b>Protocol:</b> <code>TCP</code> (or TCP+UDP)")}},
            firewall_section(port, firewall),
            {i18n::tr("exposure_wizard", "5. Share your public IP"),
             {i18n::tr("exposure_wizard", "Search \"my public IP\" on Google"),
              i18n::tr("exposure_wizard", "Send it to your friends together with the port"),
              i18n::tr("exposure_wizard", "Example: %1").arg(example)}},
        },
        i18n::tr("exposure_wizard",
                 "<b>💡 Tip:</b> If your public IP changes often, use a <b>DDNS</b> service (Dynamic DNS) like "
                 "<b>No-IP</b> or <b>DuckDNS</b> to get a free fixed domain."));
}

} // namespace

ExposureParams exposure_params_for(const json_io::Json& entry)
{
    ExposureParams p;
    p.server_name = server_manager::name(entry);
    p.server_dir = server_manager::path(entry);
    p.exposure = server_manager::exposure(entry);
    if (p.exposure.isEmpty())
        p.exposure = QStringLiteral("playit");
    p.port = server_manager::port(entry);
    return p;
}

ExposureWizard::ExposureWizard(const ExposureParams& p, QWidget* parent) : QDialog(parent), m_params(p)
{
    WizardFrame frame(this, i18n::tr("exposure_wizard", "Connect friends — Access setup"), 14);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("GuidePages"));
    frame.root->addWidget(m_stack, 1);
    frame.add_nav(this, QStringLiteral("GuideCancel"), i18n::tr("exposure_wizard", NEXT_TEXT));
    m_btn_cancel = frame.close;
    m_btn_back = frame.back;
    m_btn_next = frame.next;

    connect(m_btn_cancel, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btn_back, &QPushButton::clicked, this, &ExposureWizard::back);
    connect(m_btn_next, &QPushButton::clicked, this, &ExposureWizard::next);

    if (m_params.exposure == QLatin1String("playit"))
        _build_playit();
    else
        _build_portforward();

    m_stack->setCurrentIndex(0);
    _update_nav();
}

QWidget* ExposureWizard::_title(const QString& title, const QString& subtitle)
{
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    auto* t = new QLabel(title, box);
    t->setObjectName(QStringLiteral("DialogTitle"));
    auto* s = new QLabel(subtitle, box);
    s->setObjectName(QStringLiteral("DialogSubtitle"));
    s->setWordWrap(true);
    v->addWidget(t);
    v->addWidget(s);
    v->addSpacing(12);
    return box;
}

QLabel* ExposureWizard::_step_number(int step, int steps)
{
    auto* label = new QLabel(i18n::tr("exposure_wizard", "Step %1 of %2").arg(step).arg(steps));
    label->setObjectName(QStringLiteral("StepNumber"));
    return label;
}

QLabel* ExposureWizard::_info_block(const QString& html)
{
    auto* label = new QLabel(QStringLiteral("<div style=\"line-height: 150%;\">") + html + QStringLiteral("</div>"));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    // Style sheets do not reach the line spacing of rich text; the text's own block
    // format above does.
    label->setObjectName(QStringLiteral("InfoBlock"));
    return label;
}

QPushButton* ExposureWizard::_copy_button(const QString& text, const QString& label)
{
    auto* button = new CopyButton(label);
    button->setProperty("look", QStringLiteral("CopyButton"));
    connect(button, &QPushButton::clicked, button, [button, text, label] {
        QGuiApplication::clipboard()->setText(text);
        button->setText(i18n::tr("exposure_wizard", COPIED_TEXT));
        // Every click restores on its own; with the button as context a restore
        // whose button has gone with its page is dropped.
        QTimer::singleShot(COPY_RESTORE_MS, button, [button, label] { button->setText(label); });
    });
    return button;
}

void ExposureWizard::_build_playit()
{
    const QString port = QString::number(m_params.port);

    QWidget* install = nullptr;
    QVBoxLayout* v = new_page(install);
    v->addWidget(_step_number(1, 3));
    v->addWidget(_title(i18n::tr("exposure_wizard", "🌐  Install playit.gg"),
                        i18n::tr("exposure_wizard", "Playit is a free service that creates a secure tunnel so your "
                                                    "friends can connect without touching the router.")));
    v->addWidget(_info_block(
        i18n::tr("exposure_wizard",
                 "<b>What is playit.gg?</b><br><br>"
                 "Playit is a <b>free</b> service that creates a \"tunnel\" between your PC and the Internet. "
                 "This allows anyone to connect to your Minecraft server without opening ports on your router.<br><br>"
                 "<b>How does it work?</b><br>"
                 "• Playit runs on your PC alongside the server<br>"
                 "• It gives you a public address (e.g. <code>%1</code>)<br>"
                 "• Your friends use that address to connect<br>"
                 "• All traffic goes through the tunnel securely")
            .arg(EXAMPLE_TUNNEL)));
    // "&&" shows one ampersand: a single one would mark a keyboard mnemonic.
    auto* install_button =
        action_card(i18n::tr("exposure_wizard", "⬇️  Install && open Playit"), 56, QStringLiteral("PlayitInstall"));
    connect(install_button, &QPushButton::clicked, this, &ExposureWizard::_playit_install_run);
    v->addWidget(install_button);
    auto* hint =
        new QLabel(i18n::tr("exposure_wizard", "💡 If you already have Playit installed, it will open directly."));
    hint->setObjectName(QStringLiteral("GuideHint"));
    v->addWidget(hint);
    v->addStretch(1);
    m_stack->addWidget(scrolling(install));

    QWidget* tunnel = nullptr;
    v = new_page(tunnel);
    v->addWidget(_step_number(2, 3));
    v->addWidget(
        _title(i18n::tr("exposure_wizard", "🔗  Create a Minecraft tunnel"),
               i18n::tr("exposure_wizard", "Now you need to create a tunnel in Playit that points to your server.")));
    v->addWidget(
        _info_block(i18n::tr("exposure_wizard", "<b>Steps in Playit (web or app):</b><br><br>"
                                                "<b>1.</b> Open Playit and go to the <b>Tunnels</b> section<br>"
                                                "<b>2.</b> Click <b>\"Create Tunnel\"</b><br>"
                                                "<b>3.</b> Select type: <b>Minecraft Java</b><br>"
                                                "<b>4.</b> Set these values:<br>"
                                                "&nbsp;&nbsp;&nbsp;&nbsp;• <b>Local IP:</b> <code>127.0.0.1</code><br>"
                                                "&nbsp;&nbsp;&nbsp;&nbsp;• <b>Local Port:</b> <code>%1</code><br>"
                                                "<b>5.</b> Confirm and wait for it to be created<br><br>"
                                                "<b>Result:</b> Playit will give you an address like:<br>"
                                                "<code>%2</code><br><br>"
                                                "That address is what you give your friends to connect.")
                        .arg(port, EXAMPLE_TUNNEL)));
    auto* port_row = new QHBoxLayout;
    auto* port_label = new QLabel(i18n::tr("exposure_wizard", "Local port: %1").arg(port));
    port_label->setObjectName(QStringLiteral("PortLabel"));
    port_row->addWidget(port_label);
    port_row->addWidget(_copy_button(port, i18n::tr("exposure_wizard", "📋 Copy port")));
    port_row->addStretch(1);
    v->addLayout(port_row);
    auto* web_button = action_card(i18n::tr("exposure_wizard", "🌐  Open Playit dashboard (web)"), 48,
                                   QStringLiteral("PlayitDashboard"));
    connect(web_button, &QPushButton::clicked, this, &ExposureWizard::_open_playit_web);
    v->addWidget(web_button);
    v->addStretch(1);
    m_stack->addWidget(scrolling(tunnel));

    QWidget* test = nullptr;
    v = new_page(test);
    v->addWidget(_step_number(3, 3));
    v->addWidget(_title(i18n::tr("exposure_wizard", "✅  Test the connection"),
                        i18n::tr("exposure_wizard", "Almost done! Check that everything works.")));
    // On Windows the agent has a window of its own; elsewhere it runs without one and
    // what it says (the claim link above all) is in its log.
    const bool agent_window = platform::PlatformProfile::host().is_windows();
    const QString running_line =
        agent_window
            ? i18n::tr("exposure_wizard", "☑️ <b>Playit is running</b> (don't close the Playit window)<br>")
            : i18n::tr("exposure_wizard", "☑️ <b>Playit is running</b> (in the background, without a window; "
                                          "its messages go to its log, below)<br>");
    v->addWidget(
        _info_block(i18n::tr("exposure_wizard", "<b>Checklist:</b><br><br>"
                                                "☑️ <b>The server is running</b> (green button in the app)<br>") +
                    running_line +
                    i18n::tr("exposure_wizard", "☑️ <b>The tunnel is created</b> in the Playit dashboard<br><br>"
                                                "<b>Your friend can't connect?</b><br>"
                                                "• Make sure the server finished loading (check the logs)<br>"
                                                "• Verify Playit shows <b>\"Connected\"</b><br>"
                                                "• Check the address is correct (copy it from the Playit dashboard)<br>"
                                                "• If using cracked mode, verify it's enabled in settings")));
    if (!agent_window) {
        // Read from a file the agent writes: plain text, never markup.
        m_lbl_playit_claim = new QLabel;
        m_lbl_playit_claim->setObjectName(QStringLiteral("PlayitClaim"));
        m_lbl_playit_claim->setTextFormat(Qt::PlainText);
        m_lbl_playit_claim->setWordWrap(true);
        m_lbl_playit_claim->setTextInteractionFlags(Qt::TextSelectableByMouse);
        v->addWidget(m_lbl_playit_claim);
        auto* claim_row = new QHBoxLayout;
        m_btn_open_claim = new QPushButton(i18n::tr("exposure_wizard", "🔗  Open the claim link"));
        m_btn_open_claim->setObjectName(QStringLiteral("OpenClaim"));
        m_btn_read_log = new QPushButton(i18n::tr("exposure_wizard", "🔄  Read the log again"));
        m_btn_read_log->setObjectName(QStringLiteral("ReadPlayitLog"));
        claim_row->addWidget(m_btn_open_claim);
        claim_row->addWidget(m_btn_read_log);
        claim_row->addStretch(1);
        v->addLayout(claim_row);
        connect(m_btn_read_log, &QPushButton::clicked, this, &ExposureWizard::_refresh_claim);
        connect(m_btn_open_claim, &QPushButton::clicked, this, [this] {
            if (m_claim_link)
                message_box::open_url(QUrl(*m_claim_link));
        });
        const int last = m_stack->count(); // the index this page gets
        connect(m_stack, &QStackedWidget::currentChanged, this, [this, last](int index) {
            if (index == last)
                _refresh_claim();
        });
        _refresh_claim();
    }
    v->addStretch(1);
    m_stack->addWidget(scrolling(test));
}

void ExposureWizard::_refresh_claim()
{
    if (!m_lbl_playit_claim)
        return;
    m_claim_link = playit::read_claim_link(m_params.server_dir);
    const QString log = i18n::tr("exposure_wizard", "The agent's log: %1").arg(playit::log_path(m_params.server_dir));
    if (m_claim_link)
        m_lbl_playit_claim->setText(i18n::tr("exposure_wizard",
                                             "🔗 To tie this agent to your Playit account, open its claim "
                                             "link:") +
                                    QLatin1Char('\n') + *m_claim_link + QStringLiteral("\n\n") + log);
    else
        m_lbl_playit_claim->setText(i18n::tr("exposure_wizard",
                                             "The agent has printed no claim link yet. Once it runs, "
                                             "read the log again.") +
                                    QStringLiteral("\n\n") + log);
    m_btn_open_claim->setEnabled(m_claim_link.has_value());
}

void ExposureWizard::_build_portforward()
{
    // Read once: both pages show the address the dialog was built with.
    const QString local_ip = address::_local_ip();
    const QString port = QString::number(m_params.port);

    QWidget* values = nullptr;
    QVBoxLayout* v = new_page(values);
    v->addWidget(_step_number(1, 2));
    v->addWidget(_title(i18n::tr("exposure_wizard", "🔧  Set up Port Forwarding"),
                        i18n::tr("exposure_wizard", "Port forwarding allows your friends to connect directly through "
                                                    "your router.")));
    v->addWidget(_info_block(
        i18n::tr(
            "exposure_wizard",
            "<b>What is Port Forwarding?</b><br><br>"
            "Port forwarding is a router setting that allows connections from the Internet to reach your PC.<br><br>"
            "<b>Your server details:</b><br><br>"
            "&nbsp;&nbsp;📍 <b>Your PC local IP:</b> <code>%1</code><br>"
            "&nbsp;&nbsp;🔌 <b>Server port:</b> <code>%2</code><br>"
            "&nbsp;&nbsp;📡 <b>Protocol:</b> <code>TCP</code> (you can also add UDP)<br><br>"
            "<b>You will need these values in your router configuration.</b>")
            .arg(local_ip, port)));
    auto* copy_row = new QHBoxLayout;
    copy_row->setSpacing(10);
    copy_row->addWidget(_copy_button(local_ip, i18n::tr("exposure_wizard", "📋 Copy IP (%1)").arg(local_ip)));
    copy_row->addWidget(_copy_button(port, i18n::tr("exposure_wizard", "📋 Copy port (%1)").arg(port)));
    copy_row->addStretch(1);
    v->addLayout(copy_row);
    v->addStretch(1);
    m_stack->addWidget(scrolling(values));

    QWidget* guide = nullptr;
    v = new_page(guide);
    v->addWidget(_step_number(2, 2));
    v->addWidget(_title(i18n::tr("exposure_wizard", "📋  Step-by-step guide"),
                        i18n::tr("exposure_wizard", "Follow these steps to set up public access.")));
    m_lbl_public_ip_title = new QLabel(i18n::tr("exposure_wizard", "Your public IP"));
    m_lbl_public_ip_title->setObjectName(QStringLiteral("PublicIpTitle"));
    v->addWidget(m_lbl_public_ip_title);
    auto* address_row = new QHBoxLayout;
    m_lbl_public_ip = new QLabel(i18n::tr("exposure_wizard", "Detecting..."));
    m_lbl_public_ip->setObjectName(QStringLiteral("PublicIp"));
    // The address is the echo service's text as it came: never taken as markup.
    m_lbl_public_ip->setTextFormat(Qt::PlainText);
    m_lbl_public_ip->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_btn_copy_public_ip = _copy_button(QString(), i18n::tr("exposure_wizard", "📋 Copy address"));
    m_btn_copy_public_ip->setObjectName(QStringLiteral("CopyPublicIp"));
    address_row->addWidget(m_lbl_public_ip);
    address_row->addStretch(1);
    address_row->addWidget(m_btn_copy_public_ip);
    v->addLayout(address_row);
    // Started here so that it runs from the moment the guide opens, whichever page
    // is shown.
    _fetch_public_ip_async();
    // Whether friends can join, and "Open the port on my router".
    m_local_ip_shown = local_ip;
    try {
        for (const auto& e : server_manager::list_servers())
            if (json_io::text(e, "path") == m_params.server_dir && !m_params.server_dir.isEmpty())
                m_entry = e;
    } catch (...) {
        log::dropped(log::ui(), "reading the catalogue for the access guide");
        // An unreadable catalogue: the bare entry below serves.
    }
    if (!m_entry.is_object()) {
        m_entry = json_io::Json::object();
        m_entry["name"] = m_params.server_name.toStdString();
        m_entry["path"] = m_params.server_dir.toStdString();
        m_entry["port"] = m_params.port;
    }
    m_reach_panel = new ReachabilityPanel(m_entry);
    v->addWidget(m_reach_panel); // its first check runs once the public address is known
    FirewallHelp firewall;
    firewall.windows = m_params.profile.is_windows();
    firewall.java = server_folder::find_java_exe(m_params.server_dir, m_params.profile).value_or(QString());
    v->addWidget(_info_block(port_forward_help(port, local_ip, firewall)));
    v->addStretch(1);
    m_stack->addWidget(scrolling(guide));
}

void ExposureWizard::_fetch_public_ip_async()
{
    // The result comes back through the dialog's own mailbox, which closes with the
    // dialog and so with the label: a lookup that outlives them posts nothing.
    address::fetch_public_ip_async(m_inbox.mailbox(), [this](const std::optional<QString>& a) { apply(a); });
}

void ExposureWizard::apply(const std::optional<QString>& address)
{
    if (m_reach_panel)
        m_reach_panel->set_public_address(address);
    if (!address) {
        m_lbl_public_ip->setText(i18n::tr("exposure_wizard", "Unavailable"));
        return; // the copy button goes on copying its empty text
    }
    const QString shown = *address + QStringLiteral(":") + QString::number(m_params.port);
    m_lbl_public_ip->setText(shown);
    // From now on a click copies the address without the "✅ Copied" flash.
    disconnect(m_btn_copy_public_ip, &QPushButton::clicked, nullptr, nullptr);
    connect(m_btn_copy_public_ip, &QPushButton::clicked, this,
            [shown] { QGuiApplication::clipboard()->setText(shown); });
}

void ExposureWizard::_update_nav()
{
    const int index = m_stack->currentIndex();
    m_btn_back->setEnabled(index > 0);
    m_btn_next->setText(index >= m_stack->count() - 1 ? i18n::tr("exposure_wizard", FINISH_TEXT)
                                                      : i18n::tr("exposure_wizard", NEXT_TEXT));
}

void ExposureWizard::back()
{
    if (m_stack->currentIndex() > 0)
        m_stack->setCurrentIndex(m_stack->currentIndex() - 1);
    _update_nav();
}

void ExposureWizard::next()
{
    if (m_stack->currentIndex() < m_stack->count() - 1) {
        m_stack->setCurrentIndex(m_stack->currentIndex() + 1);
        _update_nav();
        return;
    }
    // Finishing the port-forwarding pages: the user's forward points at the address shown.
    if (m_reach_panel)
        m_reach_panel->record_manual_forward(m_local_ip_shown);
    accept();
}

void ExposureWizard::_playit_install_run()
{
    // The download blocks the dialog on purpose: the guide has nothing else to do
    // until the agent is there.
    try {
        playit::start_agent(playit::ensure_playit(m_params.server_dir));
    } catch (const std::exception& e) {
        message_box::critical(this, QStringLiteral("Playit"), error_text(e));
    }
}

void ExposureWizard::_open_playit_web() { message_box::open_url(QUrl(endpoints::playit_dashboard_url())); }

} // namespace hy::ui
