/*
 * Checks that a process killed at a random moment of its saving loses neither the stored identity
 * nor a completed save. The parent stores the identity, then repeatedly forks a child that saves
 * to the same path, waits for its byte, kills it and reads the path through a new store.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "support/TempFolder.h"

namespace Devaze::Platform {
namespace {

/// Saves without end, and writes one byte to the pipe after the first save.
[[noreturn]] void KeepSaving(const std::string& path, int pipe) {
    PrefStore store(path);
    store.SetString("ballast", std::string(20'000, 'x'));
    for (bool first = true;; first = false) {
        store.SetInt("saves", store.GetInt("saves") + 1);
        store.Save();
        if (first && write(pipe, "!", 1) != 1) _exit(EXIT_FAILURE);
    }
}

TEST(KilledSaveTest, TheIdentityIsNeverLost) {
    constexpr int kKills = 60;
    const Testing::TempFolder folder;
    const std::string path = folder / "preferences";
    PrefStore first(path);
    first.SetString("device_id", "the only credential");
    first.Save();

    for (int kills = 1; kills <= kKills; ++kills) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) KeepSaving(path, ends[1]);

        // With the parent's copy closed, the read below returns 0 instead of blocking if the child
        // dies before its first save.
        close(ends[1]);
        char byte = 0;
        EXPECT_EQ(read(ends[0], &byte, 1), 1);
        close(ends[0]);
        usleep(Random::Int(0, 20'000));  // not a wait for anything: it picks the moment of the kill
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const PrefStore after(path);
        ASSERT_EQ(after.GetString("device_id"), "the only credential");
        // The byte follows a save, and the next child counts on from what it loads, so after kill
        // 3 the count is at least 3.
        ASSERT_GE(after.GetInt("saves"), kills);
    }
}

}  // namespace
}  // namespace Devaze::Platform
