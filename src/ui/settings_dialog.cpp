#include "ui/settings_dialog.h"

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/base/language.h"
#include "ui/message_box.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace hy::ui {

namespace {

// Each language is named in its own language, whichever language the window is in,
// so that a person who cannot read the current one still finds theirs.
struct LanguageName {
    const char* code;
    const char* name;
};
constexpr LanguageName LANGUAGE_NAMES[] = {{"en", "English"}, {"es", "Español"}};

QString own_name(const QString& code)
{
    for (const LanguageName& l : LANGUAGE_NAMES) {
        if (code == QLatin1String(l.code))
            return QString::fromUtf8(l.name);
    }
    return code;
}

} // namespace

SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent), m_stored(language::stored_language())
{
    setWindowTitle(i18n::tr("settings_dialog", "Settings"));
    setModal(true);
    setMinimumWidth(420);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 24, 20);
    root->setSpacing(10);

    auto* title = new QLabel(i18n::tr("settings_dialog", "Settings"), this);
    title->setObjectName(QStringLiteral("DialogTitle"));
    root->addWidget(title);
    root->addSpacing(6);

    auto* label = new QLabel(i18n::tr("settings_dialog", "Language"), this);
    label->setObjectName(QStringLiteral("FieldLabel"));
    root->addWidget(label);
    m_combo_language = new QComboBox(this);
    m_combo_language->setObjectName(QStringLiteral("SettingsLanguage"));
    m_combo_language->setMinimumHeight(36);
    m_combo_language->addItem(i18n::tr("settings_dialog", "System default"), QStringLiteral("system"));
    for (const QString& code : i18n::available_languages())
        m_combo_language->addItem(own_name(code), code);
    label->setBuddy(m_combo_language);
    const int current = m_combo_language->findData(m_stored);
    m_combo_language->setCurrentIndex(current >= 0 ? current : 0);
    root->addWidget(m_combo_language);
    root->addStretch(1);
    root->addSpacing(10);

    auto* buttons = new QDialogButtonBox(this);
    m_btn_ok = buttons->addButton(i18n::tr("settings_dialog", "OK"), QDialogButtonBox::AcceptRole);
    m_btn_ok->setObjectName(QStringLiteral("SettingsOk"));
    m_btn_ok->setDefault(true);
    m_btn_cancel = buttons->addButton(i18n::tr("settings_dialog", "Cancel"), QDialogButtonBox::RejectRole);
    m_btn_cancel->setObjectName(QStringLiteral("SettingsCancel"));
    root->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);
}

QString SettingsDialog::chosen_language() const { return m_combo_language->currentData().toString(); }

void SettingsDialog::accept()
{
    const QString chosen = chosen_language();
    if (chosen == m_stored) {
        QDialog::accept();
        return;
    }
    try {
        language::store_language(chosen);
    } catch (const std::exception& e) {
        message_box::critical(this, i18n::tr("settings_dialog", "Error"), error_text(e));
        return;
    }
    m_stored = chosen;
    // The window's texts are set as it is built: it is not built anew here.
    message_box::information(this, i18n::tr("settings_dialog", "Settings"),
                             i18n::tr("settings_dialog", "The new language will be used the next time Hearthyard "
                                                         "starts."));
    QDialog::accept();
}

} // namespace hy::ui
