#pragma once
// One running copy of the game per data folder: an advisory lock on a lock file in that folder. The system drops the
// lock when the process ends, however it ends, so a crash never leaves a stale lock behind.

#include <filesystem>
#include <string>

namespace hearth {

class InstanceLock {
public:
    static constexpr const char* kFileName = "instance.lock";

    /// Tries to take the lock at once, without waiting. Check Held(); a refusal is logged with the reason.
    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    /// Why not held, for the player: another copy is running (with its process id), or the file cannot be made.
    const std::string& Error() const { return error_; }

private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace hearth
