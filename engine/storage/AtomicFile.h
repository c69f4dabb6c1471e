#pragma once
// Small whole-file reads and crash-safe replacement of a file: a reader sees
// either the old contents or the new, never a mix, even if the writer is
// killed half-way.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

enum class FileRead { Ok, Missing, Failed, NotSettings };

// Reads a regular file of at most `maxBytes`. Failed fills `error` (permission,
// a folder, ...); NotSettings fills it for something that can be opened but is
// no such file (a FIFO, a device, a link to one, a longer file), which is never
// waited on or read whole; Missing is quiet.
FileRead readFileContents(const std::string& path, std::string& out, std::string& error,
                          size_t maxBytes = SIZE_MAX);

// Writes a temporary file beside `path`, flushes it to disk, renames it over
// `path` and flushes the folder. Creates the folder if needed.
bool replaceFileAtomically(const std::string& path, std::string_view contents, std::string& error);

// Removes temporary files of replaceFileAtomically whose writer process is gone.
void removeStaleTemporaries(const std::string& path);

// Renames `path` to `path`.broken-N with the first free N; answers the new name or "".
std::string moveAside(const std::string& path, std::string& error);

}  // namespace eng
