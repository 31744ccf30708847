#include "ui/settings_dialog.h"

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/base/fs_utils.h"
#include "core/base/language.h"
#include "core/server/config.h"
#include "ui/message_box.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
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

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent), m_stored(language::stored_language()), m_stored_folder(config::servers_folder_setting()),
      m_servers_folder(m_stored_folder)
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
    root->addSpacing(6);

    auto* folder_label = new QLabel(i18n::tr("settings_dialog", "Folder for new servers"), this);
    folder_label->setObjectName(QStringLiteral("FieldLabel"));
    root->addWidget(folder_label);
    auto* folder_row = new QHBoxLayout;
    folder_row->setSpacing(8);
    m_servers_field = new QLineEdit(this);
    m_servers_field->setObjectName(QStringLiteral("SettingsServersFolder"));
    m_servers_field->setReadOnly(true);
    m_servers_field->setMinimumHeight(36);
    folder_label->setBuddy(m_servers_field);
    m_btn_choose_folder = new QPushButton(i18n::tr("settings_dialog", "Choose…"), this);
    m_btn_choose_folder->setObjectName(QStringLiteral("SettingsChooseFolder"));
    m_btn_default_folder = new QPushButton(i18n::tr("settings_dialog", "Default"), this);
    m_btn_default_folder->setObjectName(QStringLiteral("SettingsDefaultFolder"));
    folder_row->addWidget(m_servers_field, 1);
    folder_row->addWidget(m_btn_choose_folder);
    folder_row->addWidget(m_btn_default_folder);
    root->addLayout(folder_row);
    auto* folder_hint = new QLabel(i18n::tr("settings_dialog", "The servers you have stay where they are. Some packs' "
                                                               "start scripts will not run from a folder whose path "
                                                               "has a blank."),
                                   this);
    folder_hint->setObjectName(QStringLiteral("Hint"));
    folder_hint->setWordWrap(true);
    root->addWidget(folder_hint);
    connect(m_btn_choose_folder, &QPushButton::clicked, this, [this] {
        const QString chosen = message_box::get_existing_directory(
            this, i18n::tr("settings_dialog", "Folder for new servers"), config::SERVERS_DIR());
        if (!chosen.isEmpty()) {
            m_servers_folder = QDir::cleanPath(QDir(chosen).absolutePath());
            show_servers_folder();
        }
    });
    connect(m_btn_default_folder, &QPushButton::clicked, this, [this] {
        m_servers_folder.clear();
        show_servers_folder();
    });
    show_servers_folder();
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

void SettingsDialog::show_servers_folder()
{
    m_servers_field->setText(QDir::toNativeSeparators(m_servers_folder.isEmpty() ? config::DEFAULT_SERVERS_DIR()
                                                                                 : m_servers_folder));
    m_btn_default_folder->setEnabled(!m_servers_folder.isEmpty());
}

void SettingsDialog::accept()
{
    const QString chosen = chosen_language();
    if (m_servers_folder != m_stored_folder) {
        try {
            // A folder that cannot be made is refused now, not at the next creation.
            if (!m_servers_folder.isEmpty())
                fs_utils::make_dirs(m_servers_folder);
            config::set_servers_folder_setting(m_servers_folder);
        } catch (const std::exception& e) {
            message_box::critical(this, i18n::tr("settings_dialog", "Error"), error_text(e));
            return;
        }
        m_stored_folder = m_servers_folder;
    }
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
