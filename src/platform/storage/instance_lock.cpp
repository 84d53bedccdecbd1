/*
 * Takes a non-blocking exclusive lock on a file in the data folder and holds it for as long as the
 * object lives. The descriptor is stored only once the lock is won, so a stored descriptor means a
 * held lock; each refusal leaves a message instead.
 */
#include "platform/storage/instance_lock.h"

#include "platform/base/log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hearth {

InstanceLock::InstanceLock(const std::filesystem::path& folder) {
    std::string path = (folder / kFileName).string();
    // flock rather than fcntl locks: those are per process, so a second lock inside one process would pass.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // The file is opened without truncation, as it may hold the process id of the copy that has
    // the lock.
    if (fd < 0) {
        error_ = fmt::format("Cannot create the lock file {}: {}", path, std::strerror(errno));
        log::Error("{}", error_);
        return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because pread and close may change errno.
        int reason = errno;
        char holder[32] = {};
        ssize_t size = pread(fd, holder, sizeof holder - 1, 0);
        close(fd);
        // "4321\n" becomes "4321" after trimming; an empty or unreadable file gives "unknown".
        std::string pid = size > 0 ? std::string(holder, static_cast<std::size_t>(size)) : std::string("unknown");
        while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
        if (reason == EWOULDBLOCK) {
            error_ = fmt::format("Another copy of the game is already running on {} (process {}). Close it first.",
                                 folder.string(), pid);
        } else {
            error_ = fmt::format("Cannot lock {}: {}", path, std::strerror(reason));
        }
        log::Error("{}", error_);
        return;
    }
    // The holder's process id, only to name it in the refusal above.
    std::string pid = fmt::format("{}\n", getpid());
    // Emptying comes first: "87\n" written over "12345\n" would leave "87\n45\n". A failure here
    // only warns, since the lock itself is already held.
    if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        log::Warning("Cannot write the process id into {}: {}", path, std::strerror(errno));
    }
    fd_ = fd;
}

InstanceLock::~InstanceLock() {
    // Closing the descriptor gives up the lock; the file stays in the folder.
    if (fd_ >= 0) close(fd_);
}

}  // namespace hearth
