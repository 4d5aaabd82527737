#pragma once
// Reading and writing the converter's files, for the command and for the
// game's import alike. Paths are byte strings as the system takes them: a
// name need not be UTF-8, and what is read or written is the file of exactly
// those bytes. Errors are the reason alone, in words, for the caller to put
// after its own "cannot read NAME: " (ForMessage in Text.h makes it safe to
// print).
#include <cstddef>
#include <string>

namespace xwd::convert {

// A crossword file is tens of kilobytes; a larger input is refused before it
// is parsed, which bounds the memory a hostile file can make a reader use.
constexpr std::size_t kMaxInputBytes = 2 * 1024 * 1024;

// Reads the whole file at `path` into `bytes`. Anything but a regular file (a
// folder, a FIFO, a device such as /dev/zero, a socket) is refused before a
// byte is read and without waiting for a writer; a file above `limit` bytes
// is refused, and the limit holds however much the file claims to hold.
// Returns false with the reason in *error (when error is not null).
bool ReadFileChecked(const std::string &path, std::string &bytes, std::string *error,
                     std::size_t limit = kMaxInputBytes);

enum class WriteMode {
    Replace,      // an existing file is replaced (a link: the file it points to), keeping its mode
    KeepExisting, // an existing name fails with "it already exists", atomically
};

// Writes `bytes` as the whole content of `path`: into a new file of the same
// folder that is written, flushed to disk (fsync) and checked to hold every
// byte before it takes the name in one rename. On any failure (a full disk,
// a write cut short, a folder that cannot be written) returns false with the
// system's reason in *error, and `path` is as it was: the old file whole,
// or no file where there was none; the temporary file is removed.
bool WriteFileChecked(const std::string &path, const std::string &bytes, std::string *error,
                      WriteMode mode = WriteMode::Replace);

// The part of a path after its last '/', and before it ("." for none).
std::string FileNameOf(const std::string &path);
std::string FolderOf(const std::string &path);

} // namespace xwd::convert
