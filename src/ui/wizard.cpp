#include "ui/wizard.h"

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/base/whole_chars.h"
#include "core/installers/kind_plan.h"
#include "core/installers/kinds.h"
#include "core/net/http.h"
#include "core/server/server_manager.h"
#include "ui/message_box.h"
#include "ui/slot_guard.h"
#include "ui/theme.h"
#include "ui/widgets/wizard_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

namespace hy::ui {

namespace {

const QString DEFAULT_EMOJI = server_manager::default_emoji();

// Accepts every text, without its unpaired surrogate halves.
class WholeCharsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        const QString whole = whole_chars::drop_halves(input);
        if (whole.size() != input.size()) {
            input = whole;
            pos = std::min<int>(pos, static_cast<int>(input.size()));
        }
        return Acceptable;
    }
};

// Title and subtitle at the top of every page.
void add_heading(QVBoxLayout* page, const QString& title, const QString& subtitle)
{
    auto* heading = new QVBoxLayout;
    heading->setContentsMargins(0, 0, 0, 16);
    heading->setSpacing(4);
    auto* t = new QLabel(title);
    t->setObjectName(QStringLiteral("DialogTitle"));
    auto* s = new QLabel(subtitle);
    s->setObjectName(QStringLiteral("DialogSubtitle"));
    s->setWordWrap(true);
    heading->addWidget(t);
    heading->addWidget(s);
    page->addLayout(heading);
}

// A large clickable choice: the lines of text, left-aligned, in the normal card style.
QPushButton* make_card(const QStringList& lines, const QString& object_name)
{
    auto* card = new QPushButton(lines.join(QLatin1Char('\n')));
    card->setObjectName(object_name);
    card->setMinimumHeight(160);
    card->setProperty("look", QStringLiteral("WizardCard"));
    card->setProperty("selected", QStringLiteral("false"));
    return card;
}

// A page holding a heading over a row of two cards.
QWidget* make_card_page(const QString& title, const QString& subtitle, QPushButton* left, QPushButton* right)
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    add_heading(v, title, subtitle);
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(left);
    row->addWidget(right);
    v->addLayout(row);
    v->addStretch(1);
    return page;
}

QLabel* field_label(const QString& text)
{
    auto* l = new QLabel(text);
    l->setObjectName(QStringLiteral("FieldLabel"));
    return l;
}

void set_card_selected(QPushButton* card, bool selected)
{
    theme::set_state(card, "selected", selected ? QStringLiteral("true") : QStringLiteral("false"));
}

// What a fetch of the lists brings back to the page: the lists, or the failure's words.
struct GameLists {
    QList<installers::game_version::GameVersion> versions;
    QString failure;
};
struct LoaderLists {
    QList<installers::game_version::LoaderVersion> versions;
    QString failure;
};

// The "Kind<Id>" object name of a kind's card: "KindVanilla", "KindModpack".
QString card_name(const QString& id) { return QStringLiteral("Kind") + id.left(1).toUpper() + id.mid(1); }

bool loader_kind(const QString& id)
{
    const auto kind = installers::kinds::find(id);
    return kind && kind->loader;
}

const int VERSION_PAGE = 1;
const int EXPOSURE_PAGE = 2;
const int SETTINGS_PAGE = 3;

} // namespace

CreateServerWizard::CreateServerWizard(QWidget* parent) : QDialog(parent)
{
    WizardFrame frame(this, i18n::tr("wizard", "Create server"), 16);
    QVBoxLayout* root = frame.root;

    root->addWidget(_build_step_bar());

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setObjectName(QStringLiteral("WizardRule"));
    root->addWidget(line);

    m_pages = new QStackedWidget(this);

    m_pages->setObjectName(QStringLiteral("WizardPages"));
    root->addWidget(m_pages, 1);

    frame.add_nav(this, QStringLiteral("WizardClose"), i18n::tr("wizard", "Next  →"));
    m_btn_close = frame.close;
    m_btn_back = frame.back;
    m_btn_next = frame.next;
    // Return in a field moves on rather than pressing whichever button comes next in
    // the focus chain (which could be Close and throw the input away).
    m_btn_next->setDefault(true);

    connect(m_btn_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btn_back, &QPushButton::clicked, this, &CreateServerWizard::back);
    connect(m_btn_next, &QPushButton::clicked, this, &CreateServerWizard::next);

    m_pages->addWidget(_build_kind_page());
    m_pages->addWidget(_build_version_page());
    m_pages->addWidget(_build_exposure_page());
    m_pages->addWidget(_build_settings_page());
    m_pages->setCurrentIndex(0);
    _update_nav();
}

QWidget* CreateServerWizard::_build_step_bar()
{
    auto* bar = new QWidget(this);
    bar->setStyleSheet(theme::step_indicator_qss());
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    const QStringList names = {i18n::tr("wizard", "Server type"), i18n::tr("wizard", "Version"),
                               i18n::tr("wizard", "Public access"), i18n::tr("wizard", "Settings")};
    for (int i = 0; i < names.size(); ++i) {
        if (i > 0) {
            auto* divider = new QLabel(QStringLiteral("→"), bar);
            divider->setObjectName(QStringLiteral("StepDivider"));
            row->addWidget(divider);
        }
        auto* label = new QLabel(QString::number(i + 1) + QStringLiteral(". ") + names[i], bar);
        label->setObjectName(QStringLiteral("StepInactive"));
        row->addWidget(label);
        m_step_labels.append(label);
    }
    row->addStretch(1);
    return bar;
}

QWidget* CreateServerWizard::_build_kind_page()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    add_heading(v, i18n::tr("wizard", "Choose server type"),
                i18n::tr("wizard", "Select the type of server you want to create."));
    auto* grid = new QGridLayout;
    grid->setSpacing(12);
    const QList<installers::kinds::Kind> kinds = installers::kinds::offered();
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        const auto& kind = kinds[i];
        QPushButton* card = make_card({kind.name, kind.purpose}, card_name(kind.id));
        card->setMinimumHeight(84);
        card->setProperty("kind", kind.id);
        connect(card, &QPushButton::clicked, this, [this, id = kind.id] { _choose_kind(id); });
        grid->addWidget(card, static_cast<int>(i / 3), static_cast<int>(i % 3));
        m_kind_cards.append(card);
    }
    v->addLayout(grid);
    v->addStretch(1);
    return page;
}

QWidget* CreateServerWizard::_build_version_page()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    add_heading(v, i18n::tr("wizard", "Choose the version"),
                i18n::tr("wizard", "The newest release is chosen for you; pick an older one if your friends play "
                                   "on it."));
    m_version_title = field_label(QString());
    v->addWidget(m_version_title);
    auto* game_row = new QHBoxLayout;
    m_combo_game = new QComboBox(page);
    m_combo_game->setObjectName(QStringLiteral("GameVersion"));
    m_combo_game->setMinimumHeight(36);
    m_combo_game->setMinimumWidth(220);
    m_combo_game->setMaxVisibleItems(12);
    m_chk_snapshots = new QCheckBox(i18n::tr("wizard", "Show snapshots"), page);
    m_chk_snapshots->setObjectName(QStringLiteral("ShowSnapshots"));
    game_row->addWidget(m_combo_game);
    game_row->addSpacing(12);
    game_row->addWidget(m_chk_snapshots);
    game_row->addStretch(1);
    v->addLayout(game_row);
    v->addSpacing(10);

    m_loader_label = field_label(i18n::tr("wizard", "Loader version"));
    v->addWidget(m_loader_label);
    m_combo_loader = new QComboBox(page);
    m_combo_loader->setObjectName(QStringLiteral("LoaderVersion"));
    m_combo_loader->setMinimumHeight(36);
    m_combo_loader->setMinimumWidth(220);
    m_combo_loader->setMaxVisibleItems(12);
    auto* loader_row = new QHBoxLayout;
    loader_row->addWidget(m_combo_loader);
    loader_row->addStretch(1);
    v->addLayout(loader_row);
    v->addSpacing(10);

    m_version_status = new QLabel(page);
    m_version_status->setObjectName(QStringLiteral("VersionStatus"));
    m_version_status->setWordWrap(true);
    v->addWidget(m_version_status);
    m_btn_retry = new QPushButton(i18n::tr("wizard", "Try again"), page);
    m_btn_retry->setObjectName(QStringLiteral("VersionRetry"));
    m_btn_retry->setMinimumHeight(32);
    auto* retry_row = new QHBoxLayout;
    retry_row->addWidget(m_btn_retry);
    retry_row->addStretch(1);
    v->addLayout(retry_row);
    v->addStretch(1);

    connect(m_btn_retry, &QPushButton::clicked, this, [this] { guarded([this] { _load_versions(); }); });
    connect(m_chk_snapshots, &QCheckBox::toggled, this, [this] { guarded([this] { _show_versions(); }); });
    connect(m_combo_game, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { _load_loaders(); }); });
    _show_status(QString(), false);
    return page;
}

void CreateServerWizard::_show_status(const QString& text, bool failed)
{
    m_version_status->setText(text);
    m_version_status->setVisible(!text.isEmpty());
    theme::set_state(m_version_status, "failed", failed ? QStringLiteral("true") : QStringLiteral("false"));
    m_btn_retry->setVisible(failed);
}

bool CreateServerWizard::_has_version_page() const { return installers::kinds::is_download(m_kind); }

void CreateServerWizard::_load_versions()
{
    const QString kind = m_kind;
    const auto info = installers::kinds::find(kind);
    const QString name = info ? info->name : kind;
    m_version_title->setText(i18n::tr("wizard", "%1 version").arg(name));
    const bool loader = info && info->loader;
    m_loader_label->setVisible(loader);
    m_combo_loader->setVisible(loader);
    m_versions.clear();
    m_versions_kind = kind;
    m_combo_game->clear();
    m_combo_loader->clear();
    m_combo_game->setEnabled(false);
    m_chk_snapshots->setVisible(false);
    _show_status(i18n::tr("wizard", "Loading the versions of %1…").arg(name), false);
    const int request = ++m_request;
    ui_post::run_then(
        m_inbox.mailbox(),
        [kind] {
            GameLists lists;
            try {
                http::Client client;
                lists.versions = installers::kind_plan::game_versions(client, kind);
            } catch (const std::exception& e) {
                lists.failure = error_text(e);
            } catch (...) {
                lists.failure = i18n::tr("wizard", "The list of versions could not be read");
            }
            return lists;
        },
        [this, request, name](GameLists lists) {
            guarded([&] {
                if (request != m_request)
                    return;
                if (!lists.failure.isEmpty() || lists.versions.isEmpty()) {
                    const QString why =
                        lists.failure.isEmpty() ? i18n::tr("wizard", "%1 lists no versions.").arg(name) : lists.failure;
                    _show_status(i18n::tr("wizard", "The versions could not be loaded. Check your internet "
                                                    "connection and try again.\n\n%1")
                                     .arg(why),
                                 true);
                    return;
                }
                m_versions = lists.versions;
                _show_status(QString(), false);
                _show_versions();
            });
        });
}

void CreateServerWizard::_show_versions()
{
    using installers::game_version::GameVersion;
    const bool any_snapshot =
        std::any_of(m_versions.begin(), m_versions.end(), [](const GameVersion& g) { return !g.release; });
    m_chk_snapshots->setVisible(any_snapshot);
    const bool snapshots = any_snapshot && m_chk_snapshots->isChecked();
    const QString kept = m_combo_game->currentData().toString();
    QList<GameVersion> shown;
    for (const GameVersion& g : m_versions)
        if (g.release || snapshots)
            shown << g;
    {
        const QSignalBlocker quiet(m_combo_game);
        m_combo_game->clear();
        for (const GameVersion& g : shown)
            m_combo_game->addItem(g.release ? g.id : i18n::tr("wizard", "%1 (snapshot)").arg(g.id), g.id);
        // The version chosen before the switch stays chosen; else the newest release.
        int index = m_combo_game->findData(kept);
        if (index < 0)
            index = static_cast<int>(installers::kind_plan::newest_release(shown));
        m_combo_game->setCurrentIndex(index);
    }
    m_combo_game->setEnabled(!shown.isEmpty());
    _load_loaders();
}

void CreateServerWizard::_load_loaders()
{
    const auto info = installers::kinds::find(m_kind);
    const QString game = m_combo_game->currentData().toString();
    if (!info || !info->loader || game.isEmpty())
        return;
    const QString kind = m_kind;
    m_combo_loader->clear();
    m_combo_loader->setEnabled(false);
    _show_status(i18n::tr("wizard", "Loading the loader versions for %1…").arg(game), false);
    const int request = ++m_request;
    ui_post::run_then(
        m_inbox.mailbox(),
        [kind, game] {
            LoaderLists lists;
            try {
                http::Client client;
                lists.versions = installers::kind_plan::loader_versions(client, kind, game);
            } catch (const std::exception& e) {
                lists.failure = error_text(e);
            } catch (...) {
                lists.failure = i18n::tr("wizard", "The list of versions could not be read");
            }
            return lists;
        },
        [this, request, game, name = info->name](LoaderLists lists) {
            guarded([&] {
                if (request != m_request)
                    return;
                if (!lists.failure.isEmpty()) {
                    _show_status(i18n::tr("wizard", "The versions could not be loaded. Check your internet "
                                                    "connection and try again.\n\n%1")
                                     .arg(lists.failure),
                                 true);
                    return;
                }
                if (lists.versions.isEmpty()) {
                    _show_status(i18n::tr("wizard", "%1 has no loader for Minecraft %2 yet: choose another "
                                                    "version.")
                                     .arg(name, game),
                                 false);
                    return;
                }
                for (const auto& l : lists.versions)
                    m_combo_loader->addItem(
                        l.recommended ? i18n::tr("wizard", "%1 (recommended)").arg(l.version) : l.version, l.version);
                m_combo_loader->setCurrentIndex(
                    static_cast<int>(installers::game_version::recommended_index(lists.versions)));
                m_combo_loader->setEnabled(true);
                _show_status(QString(), false);
            });
        });
}

QWidget* CreateServerWizard::_build_exposure_page()
{
    m_card_playit = make_card({i18n::tr("wizard", "🌐  playit.gg  (recommended)"), QString(),
                               i18n::tr("wizard", "No need to touch your router."),
                               i18n::tr("wizard", "Playit creates an automatic tunnel."),
                               i18n::tr("wizard", "The easiest option to get started!")},
                              QStringLiteral("ExposurePlayit"));
    m_card_portforward = make_card({i18n::tr("wizard", "🔧  Port Forwarding"), QString(),
                                    i18n::tr("wizard", "You open ports manually on your router."),
                                    i18n::tr("wizard", "More control, but requires configuration."),
                                    i18n::tr("wizard", "Recommended if you know what you're doing.")},
                                   QStringLiteral("ExposurePortforward"));
    connect(m_card_playit, &QPushButton::clicked, this, [this] { _choose_exposure(QStringLiteral("playit")); });
    connect(m_card_portforward, &QPushButton::clicked, this,
            [this] { _choose_exposure(QStringLiteral("portforward")); });
    return make_card_page(i18n::tr("wizard", "How will your friends connect?"),
                          i18n::tr("wizard", "Choose how you want your friends to be able to join the server."),
                          m_card_playit, m_card_portforward);
}

QWidget* CreateServerWizard::_build_settings_page()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    add_heading(v, i18n::tr("wizard", "Server settings"),
                i18n::tr("wizard", "You can change all of this later from the server settings."));

    v->addWidget(field_label(i18n::tr("wizard", "Server name")));
    m_in_name = new QLineEdit(page);
    m_in_name->setObjectName(QStringLiteral("ServerName"));
    m_in_name->setPlaceholderText(i18n::tr("wizard", "E.g. Survival with friends"));
    m_in_name->setMinimumHeight(36);
    v->addWidget(m_in_name);
    v->addSpacing(10);

    v->addWidget(field_label(i18n::tr("wizard", "Icon (emoji)")));
    m_in_emoji = new QLineEdit(DEFAULT_EMOJI, page);
    m_in_emoji->setObjectName(QStringLiteral("ServerEmoji"));
    // Counted in UTF-16 code units, as QLineEdit counts: an emoji outside the basic
    // plane takes two of the four.
    m_in_emoji->setMaxLength(4);
    // The length cut falls between code units: a half emoji it leaves is dropped.
    m_in_emoji->setValidator(new WholeCharsValidator(m_in_emoji));
    m_in_emoji->setPlaceholderText(i18n::tr("wizard", "E.g. 🧱 ⚔️ 🌲"));
    m_in_emoji->setMaximumWidth(100);
    m_in_emoji->setMinimumHeight(36);
    v->addWidget(m_in_emoji);
    v->addSpacing(10);

    m_chk_cracked = new QCheckBox(i18n::tr("wizard", "Allow non-premium (cracked mode)"), page);

    m_chk_cracked->setObjectName(QStringLiteral("CrackedMode"));
    m_chk_cracked->setChecked(true);
    v->addWidget(m_chk_cracked);
    v->addSpacing(10);

    v->addWidget(field_label(i18n::tr("wizard", "RAM limit (GB)")));
    auto* ram_row = new QHBoxLayout;
    m_spin_ram = new QSpinBox(page);
    m_spin_ram->setObjectName(QStringLiteral("RamField"));
    m_spin_ram->setRange(2, 24);
    m_spin_ram->setValue(8);
    m_spin_ram->setMinimumHeight(36);
    m_spin_ram->setMinimumWidth(80);
    auto* gb = new QLabel(QStringLiteral("GB"), page);
    gb->setObjectName(QStringLiteral("UnitLabel"));
    ram_row->addWidget(m_spin_ram);
    ram_row->addWidget(gb);
    ram_row->addStretch(1);
    v->addLayout(ram_row);

    auto* hint = new QLabel(i18n::tr("wizard", "💡 Recommended: 6-8 GB for Vanilla, 10-12 GB for modpacks. If your PC "
                                               "is slow, lower it to 4-6 GB."),
                            page);
    hint->setObjectName(QStringLiteral("WizardHint"));
    hint->setWordWrap(true);
    v->addWidget(hint);
    v->addStretch(1);
    return page;
}

void CreateServerWizard::_choose_kind(const QString& kind)
{
    m_kind = kind;
    for (QPushButton* card : m_kind_cards)
        set_card_selected(card, card->property("kind").toString() == kind);
    if (_has_version_page()) {
        // The lists of a kind already shown stay; a failed fetch is tried again.
        if (m_versions_kind != kind || m_versions.isEmpty())
            _load_versions();
        m_pages->setCurrentIndex(VERSION_PAGE);
    } else {
        m_pages->setCurrentIndex(EXPOSURE_PAGE);
    }
    _update_nav();
}

void CreateServerWizard::_choose_exposure(const QString& exposure)
{
    m_exposure = exposure;
    set_card_selected(m_card_playit, exposure == QLatin1String("playit"));
    set_card_selected(m_card_portforward, exposure == QLatin1String("portforward"));
    m_pages->setCurrentIndex(SETTINGS_PAGE);
    _update_nav();
}

void CreateServerWizard::_update_nav()
{
    const int index = m_pages->currentIndex();
    m_btn_back->setEnabled(index > 0);
    m_btn_next->setText(index == SETTINGS_PAGE ? i18n::tr("wizard", "🚀  Create server")
                                               : i18n::tr("wizard", "Next  →"));
    for (int i = 0; i < m_step_labels.size(); ++i) {
        QLabel* label = m_step_labels[i];
        label->setObjectName(i == index ? QStringLiteral("StepActive") : QStringLiteral("StepInactive"));
        // A changed object name takes effect only when the style is applied again.
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
}

void CreateServerWizard::back()
{
    const int index = m_pages->currentIndex();
    if (index == EXPOSURE_PAGE && !_has_version_page())
        m_pages->setCurrentIndex(0);
    else if (index > 0)
        m_pages->setCurrentIndex(index - 1);
    _update_nav();
}

void CreateServerWizard::next()
{
    switch (m_pages->currentIndex()) {
    case 0:
        if (m_kind.isEmpty()) {
            message_box::information(this, i18n::tr("wizard", "Select"),
                                     i18n::tr("wizard", "Click one of the options to choose the server type."));
            return;
        }
        _choose_kind(m_kind);
        return;
    case VERSION_PAGE:
        if (m_combo_game->currentData().toString().isEmpty() ||
            (loader_kind(m_kind) && m_combo_loader->currentData().toString().isEmpty())) {
            message_box::information(this, i18n::tr("wizard", "Select"),
                                     i18n::tr("wizard", "Wait for the list of versions to load, or try again."));
            return;
        }
        m_pages->setCurrentIndex(EXPOSURE_PAGE);
        _update_nav();
        return;
    case EXPOSURE_PAGE:
        if (m_exposure.isEmpty()) {
            message_box::information(
                this, i18n::tr("wizard", "Select"),
                i18n::tr("wizard", "Click one of the options to choose how friends will connect."));
            return;
        }
        m_pages->setCurrentIndex(SETTINGS_PAGE);
        _update_nav();
        return;
    default: {
        const QString name = m_in_name->text().trimmed();
        if (name.isEmpty()) {
            message_box::warning(this, i18n::tr("wizard", "Missing name"),
                                 i18n::tr("wizard", "Enter a name for your server"));
            return;
        }
        QString emoji = m_in_emoji->text().trimmed();
        if (emoji.isEmpty())
            emoji = DEFAULT_EMOJI;
        m_result = WizardResult{name, m_kind, m_exposure, m_chk_cracked->isChecked(), m_spin_ram->value(), emoji};
        if (_has_version_page()) {
            m_result->game_version = m_combo_game->currentData().toString();
            if (loader_kind(m_kind))
                m_result->loader_version = m_combo_loader->currentData().toString();
        }
        accept();
        return;
    }
    }
}

} // namespace hy::ui
