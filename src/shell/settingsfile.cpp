#include "shell/settingsfile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <vector>

#include "shell/fileio.h"

namespace talvo {

std::string UserSettingsFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (config != nullptr && config[0] == '/') {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] != '/') return std::string();
        base = std::string(home) + "/.config";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/Talvo-SI/" + kSettingsFileName;
}

bool FolderTakesFiles(const std::string& folder) {
    // W_OK and X_OK together: a file is made in a folder that may be written
    // and searched. The effective ids decide, as they do for the making; a
    // read-only mount answers EROFS.
    return ::faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) ==
           0;
}

namespace {

// Whether the user's own settings file exists (anything under its name: what
// is no file is the reader's and the writer's to name).
bool UserFileExists(const std::string& user) {
    std::error_code ec;
    return !user.empty() && std::filesystem::exists(std::filesystem::symlink_status(user, ec));
}

}  // namespace

std::string SettingsFileToRead(const std::string& programFolder) {
    const std::string user = UserSettingsFile();
    if (UserFileExists(user)) return user;
    return FindSettingsFile(programFolder);
}

std::string SettingsFileToKeep(const std::string& programFolder) {
    const std::string own = FindSettingsFile(programFolder);
    const std::string user = UserSettingsFile();
    if (UserFileExists(user)) return user;
    if (user.empty() || FolderTakesFiles(programFolder)) return own;
    // The folders are the user's alone, as the convention asks.
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(user).parent_path();
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) return own;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    // Whether there is an installed file to start from: a look at its first
    // byte. The copy itself is whole, however large the file: a copy cut
    // short would be a damaged file of the user's from the first start.
    const FileReadResult installed = ReadFileBounded(own, 0);
    if ((installed.status == FileReadStatus::Ok || installed.status == FileReadStatus::TooLarge) &&
        !CopyFileWhole(own, user).empty())
        return own;
    return user;
}

namespace {

// Whether `name` is that of a copy KeepDamagedSettings makes of the file
// named `base`: base, ".", eight digits, "-", six digits, optionally "-" and
// digits, ".bak".
bool IsCopyName(std::string_view name, std::string_view base) {
    auto digits = [](std::string_view s) {
        return !s.empty() &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (name.substr(0, base.size() + 1) != std::string(base) + ".") return false;
    name.remove_prefix(base.size() + 1);
    constexpr std::string_view kBak = ".bak";
    if (name.size() < 15 + kBak.size() || name.substr(name.size() - kBak.size()) != kBak)
        return false;
    name.remove_suffix(kBak.size());
    if (!digits(name.substr(0, 8)) || name[8] != '-' || !digits(name.substr(9, 6))) return false;
    name.remove_prefix(15);
    return name.empty() || (name.front() == '-' && digits(name.substr(1)));
}

// Removes the hidden temporary files of copies that a start killed half way
// left in `folder` (".<copy name>.tmp<pid>_<n>", the temporaries of
// CopyFileWhole), when the process that made one runs no more. Each copy has
// a name of its own, so no later copy's save finds them: left, each would
// hold a damaged file's size for good.
void RemoveLeftoverCopies(const std::string& folder, std::string_view base) {
    auto digits = [](std::string_view s) {
        return !s.empty() &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::string_view rest = name;
        if (rest.empty() || rest.front() != '.') continue;
        rest.remove_prefix(1);
        const std::size_t tmp = rest.rfind(".tmp");
        if (tmp == std::string_view::npos || !IsCopyName(rest.substr(0, tmp), base)) continue;
        const std::string_view owner = rest.substr(tmp + 4);
        const std::size_t underscore = owner.find('_');
        if (underscore == std::string_view::npos || !digits(owner.substr(0, underscore)) ||
            !digits(owner.substr(underscore + 1)) || underscore > 9)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(std::string(owner.substr(0, underscore))));
        // A process of another user counts as running (EPERM).
        if (pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH)) continue;
        std::error_code rec;
        if (it->is_regular_file(rec) && !it->is_symlink(rec))
            std::filesystem::remove(it->path(), rec);
    }
}

// Whether two ordinary files hold the same bytes, read block by block.
bool SameBytes(const std::string& a, const std::string& b) {
    const int fa = ::open(a.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    const int fb = fa < 0 ? -1 : ::open(b.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    bool same = fa >= 0 && fb >= 0;
    auto fill = [](int fd, char* buf, std::size_t size) {
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n = ::read(fd, buf + got, size - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return static_cast<ssize_t>(-1);
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        return static_cast<ssize_t>(got);
    };
    std::vector<char> bufA(65536), bufB(65536);
    while (same) {
        const ssize_t na = fill(fa, bufA.data(), bufA.size());
        const ssize_t nb = fill(fb, bufB.data(), bufB.size());
        if (na < 0 || nb < 0 || na != nb ||
            !std::equal(bufA.data(), bufA.data() + na, bufB.data())) {
            same = false;
        } else if (na == 0) {
            break;
        }
    }
    if (fa >= 0) ::close(fa);
    if (fb >= 0) ::close(fb);
    return same;
}

// An earlier copy of the file at `path` that holds its very bytes, or "".
std::string EarlierCopy(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::string();
    const std::filesystem::path p(path);
    const std::string base = p.filename().string();
    std::error_code ec;
    // The names in order, so that of several alike the first made is named.
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator it(p.has_parent_path() ? p.parent_path() : ".", ec),
         end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsCopyName(name, base)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    const std::string folder = p.has_parent_path() ? p.parent_path().string() + "/" : "";
    for (const std::string& name : names) {
        const std::string copy = folder + name;
        struct stat cs {};
        // A copy is an ordinary file of its own, never a link.
        if (::lstat(copy.c_str(), &cs) != 0 || !S_ISREG(cs.st_mode) || cs.st_size != st.st_size)
            continue;
        if (SameBytes(path, copy)) return copy;
    }
    return std::string();
}

}  // namespace

void RemoveLeftoverSettingsCopies(const std::string& path) {
    const std::filesystem::path p(path);
    RemoveLeftoverCopies(p.has_parent_path() ? p.parent_path().string() : ".",
                         p.filename().string());
}

DamagedCopy KeepDamagedSettings(const std::string& path) {
    DamagedCopy kept;
    kept.path = EarlierCopy(path);
    if (!kept.path.empty()) {
        kept.earlier = true;
        return kept;
    }
    // Named by the moment of the start that found the damage, so that a copy
    // of an earlier start is never written over.
    char stamp[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // Byte for byte, however long: the copy is what the engineer may want
    // to mend by hand. Another start in the same second may be copying
    // as well, its own damaged content or this one: a name it took is never
    // written over, and a copy of the same bytes is named, not made twice.
    auto nameFor = [&path, &stamp](int n) {
        if (n >= 100) return std::string();
        return path + "." + stamp + (n > 1 ? "-" + std::to_string(n) : std::string()) + ".bak";
    };
    int first = 1;
    std::error_code ec;
    while (first < 100 &&
           std::filesystem::exists(std::filesystem::symlink_status(nameFor(first), ec)))
        ++first;
    ReplaceFailure failure{ReplaceStep::Rename, EEXIST};
    CopyName taken;
    if (first < 100 &&
        CopyFileUnderFreeName(
            path, [&nameFor, first](int n) { return nameFor(n + first - 1); }, &taken, &failure)
            .empty()) {
        kept.path = taken.path;
        kept.earlier = taken.sameThere;
    } else {
        kept.error = SystemReason(failure.err);
    }
    return kept;
}

std::string FindSettingsFile(const std::string& folder) {
    auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    const std::string want = lower(kSettingsFileName);
    std::string prefix = folder;
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';

    // The exact name wins; of other spellings the first in name order, so
    // that the choice does not depend on the order of the folder listing.
    std::string found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (lower(name) != want) continue;
        std::error_code fec;
        if (!it->is_regular_file(fec)) continue;
        if (name == kSettingsFileName) return prefix + name;
        if (found.empty() || name < found) found = name;
    }
    return prefix + (found.empty() ? std::string(kSettingsFileName) : found);
}

}  // namespace talvo
