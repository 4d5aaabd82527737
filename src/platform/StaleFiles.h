#pragma once
// What a killed program leaves behind while it writes a file.
#include <QString>

namespace xwd {

// Removes from `folder` what a killed program left while it wrote a file, and
// nothing of a program still running:
// - the temporary files of NewFiles.h, ".wordlatch-new-PID-N", whose process
//   PID is gone (deleted: they hold a part of a new file at most);
// - the named temporary a replacement by Qt's save file takes for a moment,
//   "NAME.XXXXXX" beside the file NAME (NAME ending in `suffix`, X a letter or
//   a digit), once it is more than a day old. It may hold a whole save that
//   never took its name, so it goes to the trash, and stays where the trash
//   takes it not.
// Only regular files are touched. Returns how many were removed.
int RemoveStaleTemporaries(const QString &folder, const QString &suffix);

} // namespace xwd
