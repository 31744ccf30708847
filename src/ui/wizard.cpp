#include "ui/wizard.h"

#include "core/base/i18n.h"
#include "core/base/whole_chars.h"
#include "core/server/server_manager.h"
#include "ui/message_box.h"
#include "ui/theme.h"
#include "ui/widgets/wizard_frame.h"

#include <QCheckBox>
#include <QFrame>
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
    const QStringList names = {i18n::tr("wizard", "Server type"), i18n::tr("wizard", "Public access"),
                               i18n::tr("wizard", "Settings")};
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
    m_card_vanilla =
        make_card({i18n::tr("wizard", "⚡  Vanilla"), QString(), i18n::tr("wizard", "Official Mojang server."),
                   i18n::tr("wizard", "Automatic installation, easy and fast."),
                   i18n::tr("wizard", "Ideal for playing survival with friends.")},
                  QStringLiteral("KindVanilla"));
    m_card_modpack = make_card({i18n::tr("wizard", "📦  Modpack (Server Pack .zip)"), QString(),
                                i18n::tr("wizard", "Install any modpack if you have its Server Pack."),
                                i18n::tr("wizard", "(For now, recommended: BMC5)."),
                                i18n::tr("wizard", "We do not download automatically: you choose the local .zip.")},
                               QStringLiteral("KindModpack"));
    connect(m_card_vanilla, &QPushButton::clicked, this, [this] { _choose_kind(QStringLiteral("vanilla")); });
    connect(m_card_modpack, &QPushButton::clicked, this, [this] { _choose_kind(QStringLiteral("modpack")); });
    return make_card_page(i18n::tr("wizard", "Choose server type"),
                          i18n::tr("wizard", "Select the type of server you want to create."), m_card_vanilla,
                          m_card_modpack);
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
    set_card_selected(m_card_vanilla, kind == QLatin1String("vanilla"));
    set_card_selected(m_card_modpack, kind == QLatin1String("modpack"));
    m_pages->setCurrentIndex(1);
    _update_nav();
}

void CreateServerWizard::_choose_exposure(const QString& exposure)
{
    m_exposure = exposure;
    set_card_selected(m_card_playit, exposure == QLatin1String("playit"));
    set_card_selected(m_card_portforward, exposure == QLatin1String("portforward"));
    m_pages->setCurrentIndex(2);
    _update_nav();
}

void CreateServerWizard::_update_nav()
{
    const int index = m_pages->currentIndex();
    m_btn_back->setEnabled(index > 0);
    m_btn_next->setText(index == 2 ? i18n::tr("wizard", "🚀  Create server") : i18n::tr("wizard", "Next  →"));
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
    if (m_pages->currentIndex() > 0)
        m_pages->setCurrentIndex(m_pages->currentIndex() - 1);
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
        m_pages->setCurrentIndex(1);
        _update_nav();
        return;
    case 1:
        if (m_exposure.isEmpty()) {
            message_box::information(
                this, i18n::tr("wizard", "Select"),
                i18n::tr("wizard", "Click one of the options to choose how friends will connect."));
            return;
        }
        m_pages->setCurrentIndex(2);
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
        accept();
        return;
    }
    }
}

} // namespace hy::ui
