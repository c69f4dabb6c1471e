/*
 * Probes two folders next to the program file and otherwise returns the fallback unchecked.
 */
#include "desktop/ResourceFolder.h"

#include <system_error>

namespace fs = std::filesystem;

std::string findResourceFolder(const fs::path& program, const std::string& fallback) {
    if (!program.empty()) {
        fs::path folder = program.parent_path();
        for (const fs::path& candidate : {folder / "resources", folder / ".." / "share" / "trinketta" / "resources"}) {
            std::error_code ec;
            // Resolves the ".." step: a program in /opt/t/bin gives
            // /opt/t/share/trinketta/resources. Probe errors land in ec, so an unreadable
            // candidate is passed over.
            if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec).string();
        }
    }
    return fallback;
}

fs::path runningProgram() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}
