#pragma once
// The program's failures. Each carries the text that is shown to the player.
#include <stdexcept>
#include <string>

// A failure of puzzle file input or output, carrying the system's message.
class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stored setting whose kind does not fit the kind it is read as; the message
// names the setting and both kinds.
class ESettingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Any other failure of a command (a failed book unpacking, a printer failure).
class EXwdError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
