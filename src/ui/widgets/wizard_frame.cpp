#include "ui/widgets/wizard_frame.h"

#include "core/base/i18n.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace hy::ui {

WizardFrame::WizardFrame(QDialog* dialog, const QString& title, int spacing)
{
    dialog->setWindowTitle(title);
    dialog->setModal(true);
    dialog->resize(980, 620);
    dialog->setWindowState(dialog->windowState() | Qt::WindowMaximized);

    root = new QVBoxLayout(dialog);
    root->setContentsMargins(32, 24, 32, 20);
    root->setSpacing(spacing);
}

void WizardFrame::add_nav(QDialog* dialog, const QString& close_name, const QString& next_text)
{
    auto* nav = new QHBoxLayout;
    nav->setSpacing(10);
    close = new QPushButton(i18n::tr("wizard_frame", "Close"), dialog);
    close->setObjectName(close_name);
    back = new QPushButton(i18n::tr("wizard_frame", "←  Back"), dialog);
    back->setObjectName(QStringLiteral("WizardBack"));
    next = new QPushButton(next_text, dialog);
    next->setObjectName(QStringLiteral("BtnCreate"));
    nav->addWidget(close);
    nav->addStretch(1);
    nav->addWidget(back);
    nav->addWidget(next);
    root->addLayout(nav);
}

} // namespace hy::ui
