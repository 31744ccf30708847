#pragma once

// Starting the application when the user logs in. Linux: an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/hearthyard.desktop (~/.config when unset). Windows: the
// value "Hearthyard" under the current user's Run key. Plain standard C++; texts UTF-8.

#include <stdexcept>
#include <string>

namespace hy::platform {

class LoginStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True when the entry exists.
bool login_start_enabled();

// Creates (or replaces) the entry so that `program` (a full path) starts at log-in, or
// removes it. Removing an entry that is not there is no error. Throws LoginStartError
// with the system's reason.
void set_login_start(bool on, const std::string& program);

// Where the entry lives, for messages: a file path, or the key and value name.
std::string login_start_location();

} // namespace hy::platform
