#pragma once

#include <QLoggingCategory>
#include <QString>

// What the application logs, and where: one logging category per domain of the core
// (and one for the window), and a log file in the application folder that a host can
// attach to a bug report. Messages of Info and above are written; a category's debug
// messages are switched on with QT_LOGGING_RULES ("hy.run.debug=true").
//
// Secrets never reach the file or standard error: every text registered with
// add_secret() (the RCON passwords read from server folders) is replaced by "•••" in
// each message before it is written anywhere.
namespace hy::log {

Q_DECLARE_LOGGING_CATEGORY(base)
Q_DECLARE_LOGGING_CATEGORY(archive)
Q_DECLARE_LOGGING_CATEGORY(rcon)
Q_DECLARE_LOGGING_CATEGORY(server)
Q_DECLARE_LOGGING_CATEGORY(run)
Q_DECLARE_LOGGING_CATEGORY(health)
Q_DECLARE_LOGGING_CATEGORY(backup)
Q_DECLARE_LOGGING_CATEGORY(net)
Q_DECLARE_LOGGING_CATEGORY(installers)
Q_DECLARE_LOGGING_CATEGORY(startup)
Q_DECLARE_LOGGING_CATEGORY(ui)

// The largest size a log file reaches before it is rotated, and how many earlier files
// are kept beside it (hearthyard.log.1 the newest).
inline constexpr qint64 MAX_FILE_BYTES = 1024 * 1024;
inline constexpr int KEPT_FILES = 3;

// APP_DIR/hearthyard.log
QString log_path();

// From now on every message of the process (Qt's own included) is also appended to
// `path` (default log_path(); its folder is made), each line with the time, the level
// and the category; the file is rotated at MAX_FILE_BYTES. Messages still go to
// standard error as before. A file that cannot be opened is left out without a word.
void install_file_log(const QString& path = log_path());

// Replaces `secret` (when not empty) by "•••" in every later message. Any thread.
void add_secret(const QString& secret);

// Inside a catch block: logs the exception being handled (its message, or that it
// was of an unknown kind) as a warning of `category`, after `what` (what was being
// done). The same text from the same place is logged once per ten minutes, so that a
// failure repeated by every poll does not fill the file. Never throws.
void dropped(const QLoggingCategory& category, const char* what) noexcept;

// The same for a failure already caught as text.
void dropped(const QLoggingCategory& category, const char* what, const QString& message) noexcept;

// For the failures that polling meets all the time and that say nothing is wrong (the
// status ping of a server that is not running is refused): logged as dropped() logs,
// but as a debug message, which the file gets only when the category's debug messages
// are switched on.
void expected(const QLoggingCategory& category, const char* what) noexcept;

} // namespace hy::log
