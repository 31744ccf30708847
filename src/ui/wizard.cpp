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
#include <QValidator>
#include <QVBoxLayout>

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

CreateServerWizard::CreateServerWizard(QWidget* parent)
    : QDialog(parent)
{
    WizardFrame frame(this, i18n::tr("wizard", "Create server"), 16);
    QVBoxLayout* root = frame.root;

    root->addWidget(_build_step_bar());

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setObjectName(QStringLiteral("WizardRule"));
    root->addWidget(line);

    pages = new QStackedWidget(this);

    pages->setObjectName(QStringLiteral("WizardPages"));
    root->addWidget(pages, 1);

    frame.add_nav(this, QStringLiteral("WizardClose"), i18n::tr("wizard", "Next  →"));
    btn_close = frame.close;
    btn_back = frame.back;
    btn_next = frame.next;
    // Return in a field moves on rather than pressing whichever button comes next in
    // the focus chain (which could be Close and throw the input away).
    btn_next->setDefault(true);

    connect(btn_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn_back, &QPushButton::clicked, this, &CreateServerWizard::back);
    connect(btn_next, &QPushButton::clicked, this, &CreateServerWizard::next);

    pages->addWidget(_build_kind_page());
    pages->addWidget(_build_exposure_page());
    pages->addWidget(_build_settings_page());
    pages->setCurrentIndex(0);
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
        step_labels.append(label);
    }
    row->addStretch(1);
    return bar;
}

QWidget* CreateServerWizard::_build_kind_page()
{
    card_vanilla = make_card({i18n::tr("wizard", "⚡  Vanilla"), QString(),
                              i18n::tr("wizard", "Official Mojang server."),
                              i18n::tr("wizard", "Automatic installation, easy and fast."),
                              i18n::tr("wizard", "Ideal for playing survival with friends.")},
                             QStringLiteral("KindVanilla"));
    card_modpack = make_card({i18n::tr("wizard", "📦  Modpack (Server Pack .zip)"), QString(),
                              i18n::tr("wizard", "Install any modpack if you have its Server Pack."),
                              i18n::tr("wizard", "(For now, recommended: BMC5)."),
                              i18n::tr("wizard", "We do not download automatically: you choose the local .zip.")},
                             QStringLiteral("KindModpack"));
    connect(card_vanilla, &QPushButton::clicked, this, [this] { _choose_kind(QStringLiteral("vanilla")); });
    connect(card_modpack, &QPushButton::clicked, this, [this] { _choose_kind(QStringLiteral("modpack")); });
    return make_card_page(i18n::tr("wizard", "Choose server type"),
                          i18n::tr("wizard", "Select the type of server you want to create."), card_vanilla,
                          card_modpack);
}

QWidget* CreateServerWizard::_build_exposure_page()
{
    card_playit = make_card({i18n::tr("wizard", "🌐  playit.gg  (recommended)"), QString(),
                             i18n::tr("wizard", "No need to touch your router."),
                             i18n::tr("wizard", "Playit creates an automatic tunnel."),
                             i18n::tr("wizard", "The easiest option to get started!")},
                            QStringLiteral("ExposurePlayit"));
    card_portforward = make_card({i18n::tr("wizard", "🔧  Port Forwarding"), QString(),
                                  i18n::tr("wizard", "You open ports manually on your router."),
                                  i18n::tr("wizard", "More control, but requires configuration."),
                                  i18n::tr("wizard", "Recommended if you know what you're doing.")},
                                 QStringLiteral("ExposurePortforward"));
    connect(card_playit, &QPushButton::clicked, this, [this] { _choose_exposure(QStringLiteral("playit")); });
    connect(card_portforward, &QPushButton::clicked, this,
            [this] { _choose_exposure(QStringLiteral("portforward")); });
    return make_card_page(i18n::tr("wizard", "How will your friends connect?"),
                          i18n::tr("wizard", "Choose how you want your friends to be able to join the server."),
                          card_playit, card_portforward);
}

QWidget* CreateServerWizard::_build_settings_page()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    add_heading(v, i18n::tr("wizard", "Server settings"),
                i18n::tr("wizard", "You can change all of this later from the server settings."));

    v->addWidget(field_label(i18n::tr("wizard", "Server name")));
    in_name = new QLineEdit(page);
    in_name->setObjectName(QStringLiteral("ServerName"));
    in_name->setPlaceholderText(i18n::tr("wizard", "E.g. Survival with friends"));
    in_name->setMinimumHeight(36);
    v->addWidget(in_name);
    v->addSpacing(10);

    v->addWidget(field_label(i18n::tr("wizard", "Icon (emoji)")));
    in_emoji = new QLineEdit(DEFAULT_EMOJI, page);
    in_emoji->setObjectName(QStringLiteral("ServerEmoji"));
    // Counted in UTF-16 code units, as QLineEdit counts: an emoji outside the basic
    // plane takes two of the four.
    in_emoji->setMaxLength(4);
    // The length cut falls between code units: a half emoji it leaves is dropped.
    in_emoji->setValidator(new WholeCharsValidator(in_emoji));
    in_emoji->setPlaceholderText(i18n::tr("wizard", "E.g. 🧱 ⚔️ 🌲"));
    in_emoji->setMaximumWidth(100);
    in_emoji->setMinimumHeight(36);
    v->addWidget(in_emoji);
    v->addSpacing(10);

    chk_cracked = new QCheckBox(i18n::tr("wizard", "Allow non-premium (cracked mode)"), page);

    chk_cracked->setObjectName(QStringLiteral("CrackedMode"));
    chk_cracked->setChecked(true);
    v->addWidget(chk_cracked);
    v->addSpacing(10);

    v->addWidget(field_label(i18n::tr("wizard", "RAM limit (GB)")));
    auto* ram_row = new QHBoxLayout;
    spin_ram = new QSpinBox(page);
    spin_ram->setObjectName(QStringLiteral("RamField"));
    spin_ram->setRange(2, 24);
    spin_ram->setValue(8);
    spin_ram->setMinimumHeight(36);
    spin_ram->setMinimumWidth(80);
    auto* gb = new QLabel(QStringLiteral("GB"), page);
    gb->setObjectName(QStringLiteral("UnitLabel"));
    ram_row->addWidget(spin_ram);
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
    set_card_selected(card_vanilla, kind == QLatin1String("vanilla"));
    set_card_selected(card_modpack, kind == QLatin1String("modpack"));
    pages->setCurrentIndex(1);
    _update_nav();
}

void CreateServerWizard::_choose_exposure(const QString& exposure)
{
    m_exposure = exposure;
    set_card_selected(card_playit, exposure == QLatin1String("playit"));
    set_card_selected(card_portforward, exposure == QLatin1String("portforward"));
    pages->setCurrentIndex(2);
    _update_nav();
}

void CreateServerWizard::_update_nav()
{
    const int index = pages->currentIndex();
    btn_back->setEnabled(index > 0);
    btn_next->setText(index == 2 ? i18n::tr("wizard", "🚀  Create server") : i18n::tr("wizard", "Next  →"));
    for (int i = 0; i < step_labels.size(); ++i) {
        QLabel* label = step_labels[i];
        label->setObjectName(i == index ? QStringLiteral("StepActive") : QStringLiteral("StepInactive"));
        // A changed object name takes effect only when the style is applied again.
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
}

void CreateServerWizard::back()
{
    if (pages->currentIndex() > 0)
        pages->setCurrentIndex(pages->currentIndex() - 1);
    _update_nav();
}

void CreateServerWizard::next()
{
    switch (pages->currentIndex()) {
    case 0:
        if (m_kind.isEmpty()) {
            message_box::information(this, i18n::tr("wizard", "Select"),
                                     i18n::tr("wizard", "Click one of the options to choose the server type."));
            return;
        }
        pages->setCurrentIndex(1);
        _update_nav();
        return;
    case 1:
        if (m_exposure.isEmpty()) {
            message_box::information(
                this, i18n::tr("wizard", "Select"),
                i18n::tr("wizard", "Click one of the options to choose how friends will connect."));
            return;
        }
        pages->setCurrentIndex(2);
        _update_nav();
        return;
    default: {
        const QString name = in_name->text().trimmed();
        if (name.isEmpty()) {
            message_box::warning(this, i18n::tr("wizard", "Missing name"),
                                 i18n::tr("wizard", "Enter a name for your server"));
            return;
        }
        QString emoji = in_emoji->text().trimmed();
        if (emoji.isEmpty())
            emoji = DEFAULT_EMOJI;
        m_result = WizardResult{name, m_kind, m_exposure, chk_cracked->isChecked(), spin_ram->value(), emoji};
        accept();
        return;
    }
    }
}

} // namespace hy::ui
