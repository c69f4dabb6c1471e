/*
 * Reads small files with a size limit and replaces them so that a reader finds either the old
 * contents or the new, not a half-written mix. A replacement is written to a temporary beside the
 * target, flushed, then renamed over it. The temporary's name carries the writer's pid, by which
 * removeStaleTemporaries later finds what dead writers left. Failures come back as a return value
 * with a text in `error`.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string errnoText() { return std::strerror(errno); }

// "settings.json.tmp-<pid>-" : the pid tells a dead writer's leftovers from a live one's file.
std::string temporaryPrefix(const fs::path& target, long pid) {
    return target.filename().string() + ".tmp-" + std::to_string(pid) + "-";
}

// write may take only part of the data, so the loop goes on from where it stopped; a signal that
// interrupts it is no failure. On false, errno still holds the reason for the caller.
bool writeAll(int fd, std::string_view contents) {
    const char* p = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool syncFolder(const fs::path& folder) {
#ifdef __EMSCRIPTEN__
    // In the browser the page's files are a copy: the renamed file reaches IndexedDB
    // (emscripten's IDBFS, mounted by the page) when the copy is synced back.
    (void)folder;
    // Only starts the sync and returns at once, so the true below doesn't mean the data is stored;
    // a failure shows up in the console alone.
    MAIN_THREAD_ASYNC_EM_ASM({
        FS.syncfs(false, (err) => { if (err) console.warn("trinketta: settings not stored: " + err); });
    });
    return true;
#endif
    // The rename changes the folder's entry, not the file, so the folder needs an fsync of its
    // own.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

// `out` is filled only on Ok. Missing leaves `error` untouched, and a file of exactly maxBytes is
// still accepted.
FileRead readFileContents(const std::string& path, std::string& out, std::string& error, size_t maxBytes) {
    out.clear();
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer for ever.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return FileRead::Missing;
        error = errnoText();
        return FileRead::Failed;
    }
    struct stat st;
    FileRead kind = FileRead::Ok;
    // Asks about the open descriptor, not the path, so what is checked is what gets read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        error = errnoText();
        kind = FileRead::Failed;
    } else if (S_ISDIR(st.st_mode)) {
        error = std::strerror(EISDIR);
        kind = FileRead::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        error = "not a regular file";
        kind = FileRead::NotSettings;
    } else if (static_cast<uintmax_t>(st.st_size) > maxBytes) {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
        kind = FileRead::NotSettings;
    }
    char buf[4096];
    while (kind == FileRead::Ok) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errnoText();
            kind = FileRead::Failed;
        } else if (out.size() + static_cast<size_t>(n) > maxBytes) {  // grew since fstat
            error = "larger than " + std::to_string(maxBytes) + " bytes";
            kind = FileRead::NotSettings;
        } else {
            out.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    // Drops what was read before a failure, so no caller takes a part for the whole.
    if (kind != FileRead::Ok) out.clear();
    return kind;
}

bool replaceFileAtomically(const std::string& path, std::string_view contents, std::string& error) {
    fs::path target(path);
    fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    // In the target's own folder because rename can't cross file systems. mkostemp overwrites the
    // six X's in place, hence the writable, null-terminated copy.
    std::string name = (folder / temporaryPrefix(target, static_cast<long>(::getpid()))).string() + "XXXXXX";
    std::vector<char> templ(name.begin(), name.end());
    templ.push_back('\0');
    int fd = ::mkostemp(templ.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "cannot create a file in " + folder.string() + ": " + errnoText();
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // empty or partial file.
    bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
    if (!ok) error = "cannot write " + std::string(templ.data()) + ": " + errnoText();
    // close can report a late write error. It always runs, but an earlier error keeps its message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot write " + std::string(templ.data()) + ": " + errnoText();
    }
    if (ok && ::rename(templ.data(), path.c_str()) != 0) {
        ok = false;
        error = "cannot replace " + path + ": " + errnoText();
    }
    if (!ok) {
        ::unlink(templ.data());
        return false;
    }
    // Without this the rename itself may be lost on power failure.
    syncFolder(folder);
    return true;
}

// Call it before this process starts writing the same file: temporaries with its own pid count as
// leftovers too.
void removeStaleTemporaries(const std::string& path) {
    fs::path target(path);
    fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string stem = target.filename().string() + ".tmp-";
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.compare(0, stem.size(), stem) != 0) continue;
        // For "settings.json.tmp-4242-ab12cd" strtol stops at the dash and gives 4242. A name
        // without a number gives 0 and is removed.
        long pid = std::strtol(name.c_str() + stem.size(), nullptr, 10);
        // Signal 0 sends nothing and only tests whether the process exists; EPERM means it does
        // but belongs to another user.
        bool writerAlive = pid > 0 && pid != ::getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
        if (!writerAlive) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

// Takes the first free number: with .broken-1 present the file becomes .broken-2, up to 999.
// Returns the new path, or "" with `error` set.
std::string moveAside(const std::string& path, std::string& error) {
    for (int n = 1; n < 1000; ++n) {
        std::string aside = path + ".broken-" + std::to_string(n);
        struct stat st;
        // lstat, not stat, so a dangling symbolic link also counts as a taken name.
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (::rename(path.c_str(), aside.c_str()) != 0) {
            error = errnoText();
            return "";
        }
        return aside;
    }
    error = "too many broken copies";
    return "";
}

}  // namespace eng
