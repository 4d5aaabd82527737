#pragma once
// The program's failures. Each carries the text that is shown to the player.
#include <stdexcept>
#include <string>

namespace xwd {

// A failure of puzzle file input or output, carrying the system's message.
class InOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stored setting whose kind does not fit the kind it is read as; the message
// names the setting and both kinds.
class SettingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Any other failure of a command (a failed book unpacking, a printer failure).
class GameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace xwd
