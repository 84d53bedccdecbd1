#include "platform/net/open_url.h"

#include "platform/base/log.h"
#include "platform/net/web_url.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>

extern char** environ;

namespace hearth {

namespace {

UrlOpener& CurrentOpener() {
    static UrlOpener opener;
    return opener;
}

}  // namespace

bool OpenUrl(std::string_view url) {
    if (std::string why = WebUrlError(url); !why.empty()) {
        log::Warning("Not opening '{}': {}", url.substr(0, 200), why);
        return false;
    }
    UrlOpener& opener = CurrentOpener();
    bool started = opener ? opener(url) : OpenUrlInSystemBrowser(url);
    if (!started) log::Warning("Could not open '{}'", url);
    return started;
}

void SetUrlOpener(UrlOpener opener) { CurrentOpener() = std::move(opener); }

bool OpenUrlInSystemBrowser(std::string_view url) {
    std::string program = "xdg-open";
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return false;
    }
    // The browser must not read the game's terminal, nor keep its files and sockets open.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // Nor inherit the game's blocked or ignored signals, nor die with its terminal session.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        log::Warning("Could not start xdg-open: {}", std::strerror(error));
        return false;
    }
    // xdg-open may live as long as the browser; reap it off the frame so that it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace hearth
