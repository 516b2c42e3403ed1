/*
 * Checks that a store of named values keeps them through reopening, damage, a full disk and a
 * killed process. Values set on a Store are pushed to disk by flush(), while Saved writes to the
 * shared store at once, or at the end of the enclosing SavedTogether. Recent writes may still be
 * in the "-wal" file beside the main one, so tests that look at the disk look there too.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/SavedTogether.h"
#include "support/StageTest.h"

namespace {

using enum Store::OpenResult;

class StoreTest : public StageTest {
protected:
    const std::string path = home() + "store.db";
    Store store;

    // The reset must come first, because a file that is still open is refused with InUse. A failed
    // ASSERT here leaves only this function, and the calling test goes on.
    void reopen() {
        store.reset();
        ASSERT_EQ(store.open(path), Opened);
    }
};

TEST_F(StoreTest, EveryKindOfValueSurvivesReopening) {
    // Must be carried into the file by open(); it is the ninth of the values counted below.
    store.setInt("set before opening", 1);
    ASSERT_EQ(store.open(path), Opened);
    store.setBool("flag", true);
    store.setInt("count", -7);
    store.setFloat("ratio", 0.1f);
    store.setDouble("time", 1797422400.123456);
    store.setString("'); DROP TABLE store; --", std::string("a\0\xff", 3));
    store.setString("empty", "");
    store.setBytes("bytes", {0, 255});
    store.setBytes("no bytes", {});
    store.setInt("gone", 1);
    // Flushed first, so that remove() has to take away a value already on disk.
    store.flush();
    store.remove("gone");

    const Store::Values before = store.values();
    reopen();
    EXPECT_EQ(store.values(), before);
    EXPECT_EQ(before.size(), 9u);
    EXPECT_EQ(store.getFloat("ratio"), 0.1f);
}

TEST_F(StoreTest, NumbersConvertAndOtherKindsGiveTheFallback) {
    store.setInt("two", 2);
    store.setDouble("huge", 1e300);
    store.setString("text", "5");
    EXPECT_TRUE(store.getBool("two"));
    EXPECT_EQ(store.getDouble("two"), 2.0);
    EXPECT_EQ(store.getInt("huge", 9), 9);
    EXPECT_EQ(store.getInt("text", 9), 9);
    EXPECT_EQ(store.getString("two", "none"), "none");
    EXPECT_TRUE(store.getBool("absent", true));
}

TEST_F(StoreTest, ASavedValueIsOnDiskAsSoonAsItIsSet) {
    constexpr Saved<int> kHints{"hints", 5};
    ASSERT_EQ(Store::shared().open(path), Opened);
    EXPECT_EQ(kHints.add(2), 7);

    // The shared store still holds the original open, so the copy shows what is on disk without
    // closing that store, which could itself write something out.
    for (const char* suffix : {"", "-wal"}) Files::write(path + "2" + suffix, Files::read(path + suffix));
    ASSERT_EQ(store.open(path + "2"), Opened);
    EXPECT_EQ(store.getInt("hints"), 7);
}

TEST_F(StoreTest, WhatIsSavedTogetherReachesTheDiskAtTheEndOfItsStep) {
    ASSERT_EQ(Store::shared().open(path), Opened);
    const std::string before = Files::read(path + "-wal");
    {
        const SavedTogether step;
        Saved<int>{"coins"}.set(80);
        Saved<int>{"hints"}.set(3);
        EXPECT_TRUE(Files::read(path + "-wal") == before);
    }
    EXPECT_FALSE(Files::read(path + "-wal") == before);
}

TEST_F(StoreTest, RefusesAFileInUseAndAMissingFolder) {
    ASSERT_EQ(store.open(path), Opened);
    reopen();
    EXPECT_EQ(Store().open(path), InUse);
    EXPECT_EQ(Store().open(home() + "no/such/folder/store.db"), Failed);
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndItsValuesComeFromTheSpare) {
    reopen();
    store.setString("long", std::string(50'000, 'x'));
    const Store::Values saved = store.values();
    store.reset();
    std::string torn = Files::read(path);
    std::string flipped = torn;
    // Turns one x into a y and leaves the file's structure whole, so only a check of the contents
    // can notice.
    flipped[flipped.rfind("xxx")] ^= 1;
    // The first 4096 bytes stay as they were, so the file still begins correctly.
    torn.replace(4096, 8192, 8192, '\x7f');
    const std::string foreign(500, '?');

    for (const std::string& damaged : {torn, foreign, flipped, std::string()}) {
        store.reset();
        Files::write(path, damaged);
        ASSERT_EQ(store.open(path), Replaced);
        EXPECT_TRUE(store.values() == saved);
    }
    // The first file set aside gets the plain suffix and the next a number, so neither overwrites
    // the other.
    EXPECT_TRUE(Files::read(path + ".damaged") == torn);
    EXPECT_EQ(Files::read(path + ".damaged2"), foreign);
    store.setInt("new", 1);
    reopen();
    EXPECT_EQ(store.getInt("new"), 1);
}

TEST_F(StoreTest, AFullDiskLosesNothingAndWritingResumesWhenThereIsRoom) {
    reopen();
    store.setInt("old", 1);
    store.flush();
    Files::write("file", "old");
    const std::string large(1'000'000, 'x');

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit is lowered, so the process may raise it again afterwards.
    const rlimit full{100'000, roomy.rlim_max};
    // By default this signal ends the process. Ignored, it lets a write past the limit fail with
    // an error, as on a full disk.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.setString("new", large);
    const bool flushed = store.flush();
    const bool written = Files::write("file", large);
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(flushed);
    EXPECT_FALSE(written);
    EXPECT_EQ(Files::read(home() + "file"), "old");
    // The large value could not be flushed but is still held in memory, and has room to be written
    // now.
    reopen();
    EXPECT_EQ(store.getInt("old"), 1);
    EXPECT_EQ(store.getString("new").size(), large.size());
}

// Raises two values together for ever, and writes each count to the pipe once it is flushed.
[[noreturn]] void countUntilKilled(const std::string& path, int pipe) {
    Store store;
    if (store.open(path) != Opened) _exit(1);
    for (int count = store.getInt("count") + 1;; ++count) {
        store.setInt("count", count);
        // The padding changes the record's length from one flush to the next: count 7 gives "7"
        // and seven spaces. std::stoi stops at the first space when the test reads it back.
        store.setString("twin", std::to_string(count) + std::string(count % 9000, ' '));
        // The count is sent only after its flush, so whatever the parent hears must already be on
        // disk.
        if (!store.flush() || write(pipe, &count, sizeof count) < 0) _exit(1);
    }
}

TEST_F(StoreTest, AWriterKilledAtAnyMomentKeepsEveryFlushWhole) {
    for (int round = 0; round < 25; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) countUntilKilled(path, ends[1]);
        // While the parent kept this end open, reading would never come to an end after the
        // writer's death.
        close(ends[1]);

        int flushed = 0;
        const auto hearOne = [&] { return read(ends[0], &flushed, sizeof flushed) > 0; };
        // Every other writer may be hit while it still opens the file.
        if (round % 2 == 0) hearOne();
        usleep(randomInt(0, round % 2 == 0 ? 20'000 : 2'000));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        while (hearOne()) continue;
        close(ends[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        ASSERT_EQ(store.open(path), Opened);
        // The writer may die between a flush and its report, so the stored count can be ahead of
        // the last one heard, but not behind it.
        ASSERT_GE(store.getInt("count"), flushed);
        ASSERT_EQ(std::stoi(store.getString("twin")), store.getInt("count"));
        store.reset();
    }
}

}  // namespace
