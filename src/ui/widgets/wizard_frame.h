#pragma once

#include <QString>

class QDialog;
class QPushButton;
class QVBoxLayout;

namespace hy::ui {

// The frame that the create-server wizard and the access guide share: a modal,
// maximised dialog of 980 × 620 when restored, its margins, and a navigation row of
// Close, Back and Next (Next in the accent style) at the bottom.
struct WizardFrame {
    QVBoxLayout* root = nullptr; // the pages go here, above the row
    QPushButton* close = nullptr;
    QPushButton* back = nullptr;
    QPushButton* next = nullptr;

    // Sets up `dialog` and its root layout with the given spacing between parts.
    WizardFrame(QDialog* dialog, const QString& title, int spacing);

    // Adds the row below what the root holds by then. `close_name` is the Close
    // button's object name, which its look keys on.
    void add_nav(QDialog* dialog, const QString& close_name, const QString& next_text);
};

} // namespace hy::ui
