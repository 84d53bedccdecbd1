#include "platform/net/open_url.h"

#include "platform/base/log.h"
#include "platform/net/web_url.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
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
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    // The browser must not read the game's terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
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
