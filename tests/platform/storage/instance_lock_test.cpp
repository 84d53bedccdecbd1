#include "platform/storage/instance_lock.h"

#include "storage_test_support.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace hearth;
using namespace hearth::test;

namespace {

// Another copy of the game is another process; the lock must hold against it and die with it.
TEST(InstanceLock, RefusesASecondCopyUntilTheFirstDies) {
    TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        InstanceLock lock(dir.Path());
        char held = lock.Held() ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');

    {
        LogRecorder log;
        InstanceLock second(dir.Path());
        EXPECT_FALSE(second.Held());
        EXPECT_NE(second.Error().find("already running"), std::string::npos) << second.Error();
        EXPECT_NE(second.Error().find(std::to_string(first)), std::string::npos) << "names the running copy";
        EXPECT_TRUE(log.Contains("already running"));
    }

    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    InstanceLock after(dir.Path());
    EXPECT_TRUE(after.Held()) << after.Error();
    // Within one process too: a second lock on the same folder is refused while the first is held.
    EXPECT_FALSE(InstanceLock(dir.Path()).Held());
}

TEST(InstanceLock, AFolderThatCannotHoldTheFileIsAClearMessage) {
    TempDir dir;
    WriteBytes(dir / "file", "");
    InstanceLock lock(dir / "file");
    EXPECT_FALSE(lock.Held());
    EXPECT_NE(lock.Error().find("instance.lock"), std::string::npos) << lock.Error();
}

}  // namespace
