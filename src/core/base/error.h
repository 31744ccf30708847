#pragma once

#include <QString>

#include <stdexcept>

namespace hy {

// The one exception type of the core. Its message is shown to the user as it stands
// (in a message box or the installation log), so it is written for a person: it names
// the file or address concerned and keeps the component's own text.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// The message of any exception, for the places that show or log it.
inline QString error_text(const std::exception& e) { return QString::fromUtf8(e.what()); }

} // namespace hy
