// Running a piece of a test as a user whose file and folder permissions
// count, also under root (as in a container), who may write anywhere.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace talvo::test {

// Runs `body` and returns what it returned: as it is for a plain user; under
// root in a child process as "nobody", to whom `tree` is handed first.
// nullopt when the user cannot be switched; a text saying so when the child
// died before it returned. The body must not use EXPECT: a
// child's failures would be lost.
inline std::optional<std::string> AsPlainUser(const std::string& tree,
                                              const std::function<std::string()>& body) {
    if (::geteuid() != 0) return body();
    const passwd* nobody = ::getpwnam("nobody");
    const uid_t uid = nobody != nullptr ? nobody->pw_uid : 65534;
    const gid_t gid = nobody != nullptr ? nobody->pw_gid : 65534;
    if (::lchown(tree.c_str(), uid, gid) != 0) return std::nullopt;
    for (const auto& e : std::filesystem::recursive_directory_iterator(tree))
        if (::lchown(e.path().c_str(), uid, gid) != 0) return std::nullopt;
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(fds[0]);
        std::string out = "-";
        if (::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0)
            out = "+" + body();
        for (std::string_view rest = out; !rest.empty();) {
            const ssize_t n = ::write(fds[1], rest.data(), rest.size());
            if (n <= 0) break;
            rest.remove_prefix(static_cast<std::size_t>(n));
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that died on the way said nothing: that is a result to fail
    // on, not a user that cannot be switched to.
    if (out.empty()) {
        return "(the plain user's run did not end: " +
               (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                    : "status " + std::to_string(status)) +
               ")";
    }
    if (out[0] != '+') return std::nullopt;
    return out.substr(1);
}

}  // namespace talvo::test
