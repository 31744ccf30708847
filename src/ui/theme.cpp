#include "ui/theme.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace hy::theme {

const QString DARK_QSS = QStringLiteral(R"QSS(
QWidget {
    background: #080c14;
    color: #dce0e8;
    font-family: "Segoe UI", "Inter", "Sawarabi Gothic", sans-serif;
    font-size: 13px;
}

QGroupBox {
    border: 1px solid #1e2a3d;
    border-radius: 12px;
    margin-top: 14px;
    padding: 14px 12px 12px 12px;
    background: #0d1219;
}
QGroupBox::title {
    subcontrol-origin: margin;
    left: 14px;
    padding: 2px 8px;
    color: #7a8599;
    font-size: 12px;
    font-weight: 600;
    text-transform: uppercase;
    letter-spacing: 0.5px;
}

QPushButton {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1a2438, stop:1 #151d2e);
    border: 1px solid #1e2a3d;
    border-radius: 10px;
    padding: 9px 16px;
    color: #dce0e8;
    font-weight: 600;
}
QPushButton:hover {
    border-color: #00d4aa;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f2d45, stop:1 #192536);
    color: #ffffff;
}
QPushButton:pressed {
    background: #0f1823;
    border-color: #00d4aa;
}
QPushButton:disabled {
    color: #4a5568;
    border-color: #151d2e;
    background: #0d1219;
}

QLineEdit, QComboBox, QSpinBox {
    background: #0b1018;
    border: 1px solid #1e2a3d;
    border-radius: 8px;
    padding: 8px 10px;
    color: #dce0e8;
    selection-background-color: #00d4aa;
    selection-color: #080c14;
}
QLineEdit:focus, QComboBox:focus, QSpinBox:focus {
    border-color: #00d4aa;
    background: #0d1320;
}
/* The drop-down and the spin buttons sit inside the rounded frame; their arrows are
   the chevrons of :/theme (drawn at twice their size, for high-density screens). */
QComboBox {
    padding-right: 28px;
}
QComboBox::drop-down {
    subcontrol-origin: padding;
    subcontrol-position: center right;
    width: 26px;
    border: none;
    background: transparent;
}
QComboBox::down-arrow {
    image: url(:/theme/arrow-down.png);
    width: 10px;
    height: 6px;
}
QComboBox::down-arrow:on, QComboBox::down-arrow:hover {
    image: url(:/theme/arrow-down-light.png);
}
QComboBox::down-arrow:disabled {
    image: url(:/theme/arrow-down-off.png);
}
QSpinBox {
    padding-right: 24px;
}
QSpinBox::up-button, QSpinBox::down-button {
    subcontrol-origin: border;
    width: 22px;
    border: none;
    background: transparent;
}
QSpinBox::up-button {
    subcontrol-position: top right;
    margin-top: 3px;
}
QSpinBox::down-button {
    subcontrol-position: bottom right;
    margin-bottom: 3px;
}
QSpinBox::up-arrow, QSpinBox::down-arrow {
    width: 10px;
    height: 6px;
}
QSpinBox::up-arrow {
    image: url(:/theme/arrow-up.png);
}
QSpinBox::up-arrow:hover {
    image: url(:/theme/arrow-up-light.png);
}
QSpinBox::up-arrow:disabled, QSpinBox::up-arrow:off {
    image: url(:/theme/arrow-up-off.png);
}
QSpinBox::down-arrow {
    image: url(:/theme/arrow-down.png);
}
QSpinBox::down-arrow:hover {
    image: url(:/theme/arrow-down-light.png);
}
QSpinBox::down-arrow:disabled, QSpinBox::down-arrow:off {
    image: url(:/theme/arrow-down-off.png);
}

QCheckBox {
    spacing: 8px;
    color: #dce0e8;
    font-size: 13px;
}
QCheckBox::indicator {
    width: 18px;
    height: 18px;
    border: 2px solid #1e2a3d;
    border-radius: 4px;
    background: #0b1018;
}
QCheckBox::indicator:checked {
    background: #00d4aa;
    border-color: #00d4aa;
}
QCheckBox::indicator:hover {
    border-color: #00d4aa;
}

QTabWidget::pane {
    border: 1px solid #1e2a3d;
    border-radius: 10px;
    background: #0d1219;
    top: -1px;
}
QTabBar::tab {
    background: #0f1520;
    border: 1px solid #1e2a3d;
    border-bottom: none;
    border-top-left-radius: 8px;
    border-top-right-radius: 8px;
    padding: 10px 20px;
    color: #7a8599;
    font-weight: 600;
    margin-right: 2px;
}
QTabBar::tab:selected {
    background: #0d1219;
    color: #00d4aa;
    border-bottom: 2px solid #00d4aa;
}
QTabBar::tab:hover:!selected {
    color: #dce0e8;
    background: #131b28;
}

QScrollBar:vertical {
    background: #080c14;
    width: 8px;
    margin: 0px;
    border-radius: 4px;
}
QScrollBar::handle:vertical {
    background: #1e2a3d;
    border-radius: 4px;
    min-height: 30px;
}
QScrollBar::handle:vertical:hover {
    background: #2a3a55;
}
QScrollBar:horizontal {
    background: #080c14;
    height: 8px;
    margin: 0px;
    border-radius: 4px;
}
QScrollBar::handle:horizontal {
    background: #1e2a3d;
    border-radius: 4px;
    min-width: 30px;
}
QScrollBar::handle:horizontal:hover {
    background: #2a3a55;
}
QScrollBar::add-line, QScrollBar::sub-line {
    width: 0px;
    height: 0px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}

QTextEdit {
    background: #060a10;
    border: 1px solid #1e2a3d;
    border-radius: 8px;
    padding: 6px;
    color: #b0b8c8;
    font-family: "Cascadia Code", "Consolas", "Courier New", monospace;
    font-size: 12px;
}

QProgressBar {
    border: 1px solid #1e2a3d;
    border-radius: 6px;
    background: #0b1018;
    text-align: center;
    color: #dce0e8;
    font-weight: 600;
    height: 22px;
}
QProgressBar::chunk {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #00d4aa, stop:1 #00b4d8);
    border-radius: 5px;
}

QListWidget {
    background: #0b1018;
    border: 1px solid #1e2a3d;
    border-radius: 8px;
    padding: 4px;
    outline: none;
}
QListWidget::item {
    padding: 6px 10px;
    border-radius: 6px;
    color: #dce0e8;
}
QListWidget::item:selected {
    background: rgba(0, 212, 170, 0.15);
    color: #00d4aa;
}
QListWidget::item:hover {
    background: rgba(0, 212, 170, 0.08);
}

QMessageBox {
    background: #0d1219;
}
QMessageBox QLabel {
    color: #dce0e8;
}

QPushButton#BtnCreate {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #00d4aa, stop:1 #00b4d8);
    border: none;
    border-radius: 10px;
    padding: 10px 20px;
    color: #080c14;
    font-weight: 800;
    font-size: 14px;
}
QPushButton#BtnCreate:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #00e4ba, stop:1 #00c4e8);
    color: #000000;
}

QPushButton#BtnBack {
    background: transparent;
    border: 1px solid #1e2a3d;
    border-radius: 8px;
    padding: 8px 14px;
    color: #7a8599;
    font-weight: 600;
}
QPushButton#BtnBack:hover {
    border-color: #00d4aa;
    color: #00d4aa;
    background: rgba(0, 212, 170, 0.05);
}

/* The settings gear: as tall as the create button beside it (the window stretches
   it to the bar's height), drawn like the back button. */
QPushButton#BtnSettings {
    background: transparent;
    border: 1px solid #1e2a3d;
    border-radius: 10px;
    padding: 0;
    min-width: 40px;
    max-width: 40px;
    color: #7a8599;
    font-size: 20px;
}
QPushButton#BtnSettings:hover {
    border-color: #00d4aa;
    color: #00d4aa;
    background: rgba(0, 212, 170, 0.05);
}

QPushButton#TopPower {
    padding: 12px 28px;
    font-size: 15px;
    font-weight: 800;
    border-radius: 12px;
    min-width: 120px;
}

QLabel#GridTitle {
    font-size: 32px;
    font-weight: 900;
    color: #ffffff;
}
QLabel#GridSubtitle {
    color: #5a6577;
    font-size: 14px;
    font-weight: 400;
}

QFrame#ServerCard {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #111827, stop:1 #0d1219);
    border: 1px solid #1e2a3d;
    border-radius: 16px;
}
QFrame#ServerCard:hover {
    border-color: #00d4aa;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #141e30, stop:1 #0f1722);
}
QLabel#CardEmoji {
    font-size: 48px;
    background: transparent;
}
QLabel#CardName {
    font-size: 18px;
    font-weight: 800;
    color: #ffffff;
    background: transparent;
}
QLabel#CardKind {
    color: #5a6577;
    font-size: 13px;
    font-weight: 500;
    background: transparent;
}
QLabel#CardStatus {
    font-size: 12px;
    font-weight: 700;
    background: transparent;
}

QLabel#EmptyIcon {
    font-size: 64px;
    color: #2a3a55;
    background: transparent;
}
QLabel#EmptyTitle {
    font-size: 20px;
    font-weight: 700;
    color: #5a6577;
    background: transparent;
}
QLabel#EmptySubtitle {
    font-size: 14px;
    color: #3a4a5f;
    background: transparent;
}

QLabel#UnreadableTitle {
    font-size: 20px;
    font-weight: 700;
    color: #ff9f43;
    background: transparent;
}
QLabel#UnreadableFile {
    font-size: 14px;
    font-weight: 700;
    color: #dce0e8;
    background: transparent;
}
QLabel#UnreadableReason {
    font-size: 13px;
    color: #7a8599;
    background: transparent;
}

QLabel#PlayitClaim {
    font-size: 13px;
    color: #dce0e8;
    background: #0d1219;
    border: 1px solid #1e2a3d;
    border-radius: 10px;
    padding: 10px;
}

QLabel#StatusOn {
    color: #00d4aa;
    font-size: 14px;
    font-weight: 700;
    background: transparent;
}
QLabel#StatusOff {
    color: #4a5568;
    font-size: 14px;
    font-weight: 700;
    background: transparent;
}

QFrame#StatCard {
    background: #0f1520;
    border: 1px solid #1e2a3d;
    border-radius: 10px;
    padding: 8px;
}
QLabel#StatValue {
    font-size: 20px;
    font-weight: 800;
    color: #ffffff;
    background: transparent;
}
QLabel#StatLabel {
    font-size: 11px;
    font-weight: 600;
    color: #5a6577;
    text-transform: uppercase;
    background: transparent;
}
QLabel#ReachSummary {
    font-size: 14px;
    font-weight: 700;
    color: #7a8599;
    background: transparent;
}
QLabel#ReachSummary[result="passed"] { color: #00d4aa; }
QLabel#ReachSummary[result="failed"] { color: #ff6b6b; }
QLabel#ReachMapping, QLabel#ReachAction {
    font-size: 12px;
    color: #7a8599;
    background: transparent;
}
QLabel#ReachMapping[result="passed"] { color: #00d4aa; }
QLabel#ReachMapping[result="failed"] { color: #ffb454; }
QLabel#ReachCheck { font-size: 13px; color: #dce0e8; background: transparent; }
QLabel#ReachCheck[result="failed"] { color: #ff6b6b; }
QLabel#ReachCheck[result="passed"] { color: #00d4aa; }
QLineEdit#ReachCommand { font-family: "DejaVu Sans Mono", monospace; }
QPushButton#ReachMapButton { border-color: #00d4aa; font-weight: 800; }

QLabel#SectionHeader {
    font-size: 14px;
    font-weight: 700;
    color: #7a8599;
    padding-top: 8px;
    padding-bottom: 4px;
    background: transparent;
}

QLabel#LastBackup {
    color: #7a8599;
    font-size: 13px;
    background: transparent;
}
QLabel#LastBackup[failed="true"], QLabel#CardBackup[failed="true"] {
    color: #ff6b6b;
}
QLabel#ScheduleHint {
    color: #4a5568;
    font-size: 12px;
    background: transparent;
}
QLabel#CardBackup {
    color: #5a6577;
    font-size: 12px;
    background: transparent;
}

QPushButton#DangerBtn {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5c1a1a, stop:1 #451414);
    border: 1px solid #7a2828;
    color: #ff8080;
    font-weight: 800;
}
QPushButton#DangerBtn:hover {
    border-color: #ff6b6b;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6e2020, stop:1 #521818);
    color: #ff9999;
}
QPushButton#WarnBtn {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5c4a1a, stop:1 #453814);
    border: 1px solid #7a6428;
    color: #ffcc80;
    font-weight: 700;
}
QPushButton#WarnBtn:hover {
    border-color: #ff9f43;
    color: #ffe0a0;
}

/* The pages' and dialogs' own widgets, by object name, by the "look" a group of
   widgets shares, and by the state a widget is in ("state", "tone", "selected"). These
   rules come last and carry an object name or a property, so that they outweigh the
   general rules above wherever both set the same thing. */

QLabel#PageTitle {
    font-size: 22px; font-weight: 800; color: #ffffff;
}
QLabel#PageKind {
    font-size: 13px; color: #5a6577; font-weight: 600; background: transparent;
}
QLabel#StateBadge {
    font-size: 14px; font-weight: 700; color: #4a5568;
}
QLabel#StateBadge[state="online"] {
    color: #00d4aa;
}
QLabel#AddressTitle {
    color: #7a8599; font-weight: 800;
}
QLabel#AddressValue {
    font-size: 26px; font-weight: 950; color: #ffffff;
}
QPushButton#CopyAddress {
    background: #1a2438; border: 1px solid #1e2a3d; border-radius: 10px; padding: 8px 14px; font-weight: 800;
}
QPushButton#CopyAddress:hover {
    border-color: #00d4aa;
}
/* The frame's rule reaches every frame inside it, its labels included. */
QFrame#StatsBar, QFrame#StatsBar QFrame {
    background: #0d1219; border: 1px solid #1e2a3d; border-radius: 10px; padding: 4px;
}
QFrame#StatsBar QFrame#StatsSeparator, QFrame#WizardRule {
    color: #1e2a3d;
}
QLabel#PlayerNames {
    color: #5a6577; font-size: 13px; padding: 4px 0;
}
QLabel#PlayerNames[state="some"] {
    color: #00d4aa; font-weight: 600;
}
QLabel#WorldSize {
    color: #7a8599; font-size: 13px; padding: 4px 0;
}
QLabel#Hint {
    color: #4a5568; font-size: 12px;
}
QLabel#Hint[tone="warn"] {
    color: #ff9f43;
}
QLabel#Hint[tone="danger"] {
    color: #ff6b6b;
}

/* The power control: the page's own button and the top bar's, by tone. */
QPushButton[tone="green"], QPushButton#TopPower[tone="green"] {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1a5c3a, stop:1 #145230);
    border: 1px solid #22804a; border-radius: 12px; padding: 10px 12px; font-weight: 800; color: #80ffb8;
}
QPushButton[tone="green"]:hover, QPushButton#TopPower[tone="green"]:hover {
    border-color: #30d070;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f6f42, stop:1 #186038);
}
QPushButton[tone="green"]:disabled, QPushButton#TopPower[tone="green"]:disabled {
    color: #4a7060;
}
QPushButton[tone="orange"], QPushButton#TopPower[tone="orange"] {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6e4a12, stop:1 #5c3e10);
    border: 1px solid #a06a1a; border-radius: 12px; padding: 10px 12px; font-weight: 800; color: #ffc070;
}
QPushButton[tone="orange"]:disabled, QPushButton#TopPower[tone="orange"]:disabled {
    color: #7a6a40;
}
QPushButton[tone="red"], QPushButton#TopPower[tone="red"] {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6e2020, stop:1 #521818);
    border: 1px solid #a03030; border-radius: 12px; padding: 10px 12px; font-weight: 800; color: #ff8080;
}
QPushButton[tone="red"]:hover, QPushButton#TopPower[tone="red"]:hover {
    border-color: #ff6b6b;
}
QPushButton[tone="red"]:disabled, QPushButton#TopPower[tone="red"]:disabled {
    color: #7a4040;
}

/* The home grid's cards. */
QLabel#CardStatus[state="online"] {
    color: #00d4aa; font-weight: 700;
}
QLabel#CardStatus[state="offline"] {
    color: #3a4a5f; font-weight: 600;
}

/* The create-server wizard and the access guide. */
QLabel#DialogTitle {
    font-size: 24px; font-weight: 800; color: #ffffff;
}
QLabel#DialogSubtitle {
    color: #5a6577; font-size: 14px;
}
QLabel#FieldLabel {
    font-weight: 700; font-size: 14px; color: #dce0e8;
}
QLabel#UnitLabel {
    color: #5a6577; font-weight: 600;
}
QLabel#WizardHint {
    color: #5a6577; font-size: 12px; padding: 6px 0;
}
QPushButton#WizardClose {
    color: #5a6577; background: transparent; border: 1px solid #1e2a3d;
}
QPushButton[look="WizardCard"] {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #111827, stop:1 #0d1219);
    border: 1px solid #1e2a3d; border-radius: 16px; padding: 22px;
    font-size: 15px; color: #dce0e8; text-align: left;
}
QPushButton[look="WizardCard"]:hover {
    border-color: #00d4aa;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #141e30, stop:1 #0f1722);
}
/* A selected card looks the same under the pointer. */
QPushButton[look="WizardCard"][selected="true"], QPushButton[look="WizardCard"][selected="true"]:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0f2420, stop:1 #0a1a16);
    border: 2px solid #00d4aa; border-radius: 16px; padding: 22px;
    font-size: 15px; color: #ffffff; text-align: left;
}
QPushButton#GuideCancel {
    color: #5a6577; background: transparent; border: 1px solid #1e2a3d; border-radius: 8px; padding: 8px 14px;
}
QPushButton#GuideCancel:hover {
    border-color: #00d4aa; color: #00d4aa;
}
QPushButton[look="CopyButton"] {
    background: #1a2438; border: 1px solid #1e2a3d; border-radius: 8px; padding: 6px 12px; font-size: 12px; color: #7a8599;
}
QPushButton[look="CopyButton"]:hover {
    border-color: #00d4aa; color: #00d4aa;
}
QLabel#InfoBlock {
    background: #0d1520; border: 1px solid #1e2a3d; border-radius: 10px; padding: 14px 16px; color: #b0b8c8; font-size: 13px;
}
QLabel#StepNumber {
    color: #00d4aa; font-weight: 700; font-size: 12px; background: transparent;
}
QLabel#GuideHint {
    color: #5a6577; font-size: 12px;
}
QLabel#PortLabel {
    color: #7a8599; font-weight: 600;
}
QLabel#PublicIpTitle {
    font-size: 14px; font-weight: 800; color: #7a8599; background: transparent;
}
QLabel#PublicIp {
    font-size: 42px; font-weight: 900; color: #ffffff; background: transparent;
}
QPushButton[look="GuideCard"] {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #111827, stop:1 #0d1219);
    border: 1px solid #1e2a3d; border-radius: 14px; padding: 16px 20px;
    text-align: left; font-size: 14px; color: #dce0e8;
}
QPushButton[look="GuideCard"]:hover {
    border-color: #00d4aa;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #141e30, stop:1 #0f1722);
}
QFrame#HealthPanel {
    background: #1c1216;
    border: 1px solid #6e2a2a;
    border-radius: 10px;
}
QFrame#HealthPanel[health="hung"] {
    background: #1c170e;
    border-color: #7a6428;
}
QFrame#HealthPanel[health="restarted"] {
    background: #0f1a17;
    border-color: #1e5a48;
}
QLabel#HealthTitle {
    font-size: 15px;
    font-weight: 800;
    color: #ff8080;
    background: transparent;
}
QFrame#HealthPanel[health="hung"] QLabel#HealthTitle {
    color: #ffc070;
}
QFrame#HealthPanel[health="restarted"] QLabel#HealthTitle {
    color: #80ffb8;
}
QLabel#HealthSentence {
    font-size: 14px;
    font-weight: 700;
    color: #ffffff;
    background: transparent;
}
QLabel#HealthAction {
    font-size: 13px;
    color: #b8c2d4;
    background: transparent;
}
QLabel#HealthDetails {
    font-family: monospace;
    font-size: 12px;
    color: #8a94a8;
    background: transparent;
}
QLabel#HealthRestart {
    font-size: 13px;
    font-weight: 700;
    color: #ffc070;
    background: transparent;
}
QLabel#StateBadge[health="crashed"] {
    font-size: 14px;
    font-weight: 700;
    color: #ff6b6b;
}
QLabel#StateBadge[health="hung"] {
    font-size: 14px;
    font-weight: 700;
    color: #ffc070;
}
QLabel#CardStatus[health="crashed"] {
    color: #ff6b6b;
}
QLabel#CardStatus[health="hung"] {
    color: #ffc070;
}
QLabel#CardHealth {
    color: #ff9999;
    font-size: 12px;
    background: transparent;
}
QLabel#CardHealth[health="hung"] {
    color: #ffd08a;
}
QCheckBox#LoginStart {
    color: #7a8599;
    font-size: 13px;
}
QPushButton#NewLinesButton {
    background: #00d4aa;
    color: #06221c;
    border: none;
    border-radius: 12px;
    padding: 4px 12px;
    font-weight: 800;
    font-size: 12px;
}
QPushButton#NewLinesButton:hover {
    background: #33e0c0;
}
QLineEdit#ConsoleInput {
    font-family: "Cascadia Code", "Consolas", "Courier New", monospace;
    font-size: 12px;
    background: #060a10;
}
QFrame#FindBar {
    background: #0d1219;
    border: 1px solid #1e2a3d;
    border-radius: 8px;
}
QFrame#FindBar QPushButton {
    padding: 3px 10px;
    border-radius: 6px;
}
QFrame#FindBar QLineEdit {
    padding: 3px 8px;
}
QFrame#FindBar QLineEdit[found="false"] {
    border-color: #ff6b6b;
}
QLabel#FindCount {
    color: #7a8599;
    background: transparent;
}
)QSS");

const QString STEP_INDICATOR_QSS = QStringLiteral(R"QSS(
QLabel#StepActive {
    color: #00d4aa;
    font-weight: 800;
    font-size: 13px;
    background: transparent;
}
QLabel#StepInactive {
    color: #2a3a55;
    font-weight: 600;
    font-size: 13px;
    background: transparent;
}
QLabel#StepDivider {
    color: #1e2a3d;
    font-size: 13px;
    background: transparent;
}

)QSS");

void set_state(QWidget* widget, const char* property, const QString& value, bool with_children)
{
    if (widget->property(property).toString() == value)
        return;
    widget->setProperty(property, value);
    // The style sheet's rules are matched when a widget is polished: a new value shows
    // only after a fresh polish.
    QList<QWidget*> restyled{widget};
    if (with_children)
        restyled += widget->findChildren<QWidget*>();
    for (QWidget* w : restyled) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
    widget->update();
}

namespace paint {
const QColor ACCENT(0x00, 0xd4, 0xaa);          // #00d4aa
const QColor CONSOLE_REPLY(0xdc, 0xe0, 0xe8);   // #dce0e8
const QColor CONSOLE_FAILURE(0xff, 0x9f, 0x43); // #ff9f43
const QColor FIND_MATCH(0x5c, 0x4a, 0x12);      // #5c4a12
const QColor FIND_CURRENT(0xc0, 0x8a, 0x10);    // #c08a10
const QColor GRAPH_BACKGROUND(0x0d, 0x12, 0x19); // #0d1219
const QColor GRAPH_GRID(0x1e, 0x2a, 0x3d);      // #1e2a3d
const QColor GRAPH_TEXT(0x7a, 0x85, 0x99);      // #7a8599
const QColor GRAPH_VALUE(0xff, 0xff, 0xff);     // #ffffff
const QColor GRAPH_RAM(0x6c, 0x9c, 0xff);       // #6c9cff
const QColor GRAPH_PLAYERS(0xff, 0x9f, 0x43);   // #ff9f43
} // namespace paint

} // namespace hy::theme
