#pragma once
// Moving a file to the user's trash (freedesktop trash on Linux).
#include <QString>

namespace xwd {

// True when the file is now in the trash, with the information a file
// manager needs to put it back. Fails (false) rather than moving the file
// anywhere but the real trash folder; the file then stays where it was and
// *why (when given) holds the reason, the system's own where it gave one.
bool RecycleFile(const QString &path, QString *why = nullptr);

} // namespace xwd
