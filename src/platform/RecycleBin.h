#pragma once
// Moving a file to the user's trash (freedesktop trash on Linux).
#include <QString>

// True when the file is now in the trash. Fails (false) rather than moving
// the file anywhere but the real trash folder.
bool RecycleFile(const QString &path);
