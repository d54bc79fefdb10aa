/*
 * Checks that a local store keeps its data on disk through flushes, failures and kills. Each test
 * opens the store in one scope, changes it, and writes it with flush() or by clearing the scope;
 * opening it again then reads what the disk holds. The tests put damaged files, links, full disks
 * or read-only folders in the way, and look at the files themselves as well as at the values. All
 * of it happens inside a temporary folder that belongs to the fixture.
 */
#include "runtime/storage/LocalStore.hpp"
#include "runtime/core/Context.hpp"
#include "runtime/core/TemporaryFolder.hpp"
#include "tests/support/BadDisks.hpp"
#include "tests/support/Files.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <set>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::contentsOf;
using test::putFile;

// The order of the members matters: the context needs the folder's path, and the file's path needs
// the context. They are destroyed in reverse, so the scope ends while the context and the folder
// still exist.
struct LocalStoreTest : testing::Test {
    TemporaryFolder folder;
    Platform platform;
    Context context{platform, {.dataFolder = folder.path() + "/data"}};
    Scope module{"taxiroo"};
    const std::string path = LocalStore::pathOf(context.dataFolder(), "taxiroo", "1278");

    LocalStore& store() { return LocalStore::open("1278", module); }
    LocalStore& reopened() {
        // Clearing the scope writes and closes its stores, so the next open has to read the file.
        module.clear();
        return store();
    }
    std::set<fs::path> files() const {
        std::set<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            if (entry.is_regular_file()) {
                found.insert(entry);
            }
        }
        return found;
    }
};

TEST_F(LocalStoreTest, SharedListsAreWrittenAtAFlushAndWhenTheScopeIsCleared) {
    const Value scores = Value::repeated(2, 0);
    store().set("scores", scores);
    EXPECT_TRUE(files().empty());
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(contentsOf(path), "{\"scores\":[0,0]}\n");

    struct Game : Object {
        using Object::Object;
        // Runs while the scope is being cleared. What an object stores in its destructor must
        // still reach the file, as the expected "left" shows.
        ~Game() override { LocalStore::open("1278", scope()).set("left", true); }
    };
    const Ref<Game> game = make<Game>(module);
    // The store is not told of this change. It holds the same list as the test does, so it has to
    // notice the new value when it writes.
    scores.set(1, 40);
    EXPECT_EQ(reopened().data().toJson(), R"({"left":true,"scores":[0,40]})");
}

TEST_F(LocalStoreTest, EachScopeAndNameHasAFileOfItsOwnInsideTheFolder) {
    // Some of these would climb out of the folder if used as they are, and "/a" and "%2Fa" would
    // meet in one file if only the slash were escaped. The last is two bytes long, an a and a zero
    // byte, and must not be cut to "a".
    const std::vector<std::string> names{"a",          "A",  "",     "..",
                                         "../../../a", "/a", "%2Fa", {"a\0", 2}};
    Scope other("..");
    for (const std::string& name : names) {
        for (Scope* scope : {&module, &other}) {
            EXPECT_EQ(LocalStore::open(name, *scope).data().size(), 0) << name;
            LocalStore::open(name, *scope).set("used", true);
            scope->clear();
        }
    }
    // Eight names in two scopes make 16 files; fewer would mean that two names share one.
    EXPECT_EQ(files().size(), 2 * names.size());
    for (const fs::path& file : files()) {
        EXPECT_EQ(file.parent_path().parent_path(), context.dataFolder() + "/stores");
    }
}

TEST_F(LocalStoreTest, UnreadableFilesAreSetAsideAndAllKept) {
    // Valid brackets, but 200,000 deep: reading them by plain recursion could exhaust the stack.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    const std::set<std::string> broken{
        "", R"({"level":)", "[1,2]", "7", "{}x", std::string(64, '\0'), R"({"a":)" + deep + "}"};
    for (const std::string& bytes : broken) {
        module.clear();
        putFile(path, bytes);
        EXPECT_EQ(store().data().size(), 0);
        store().set("level", 1);
        EXPECT_EQ(reopened().get("level"), 1);
    }
    std::set<std::string> kept;
    for (const fs::path& file : files()) {
        if (file != path) {
            kept.insert(contentsOf(file));
        }
    }
    // The contents all differ, so a file set aside over an earlier one would be missing from the
    // set.
    EXPECT_TRUE(kept == broken);
}

TEST_F(LocalStoreTest, AFullDiskLeavesTheOldFileAndOneLine) {
    putFile(path, R"({"level":1})");
    store().set("notes", std::string(9000, 'x'));
    testing::internal::CaptureStderr();
    std::optional<test::FullDisk> full(4096);
    const bool flushed = store().flush();
    // The disk has room again before the checks, because reopening the store at the end has to
    // write the 9000 characters.
    full.reset();

    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
    EXPECT_FALSE(flushed);
    EXPECT_EQ(contentsOf(path), R"({"level":1})");
    // No half-written file may stay beside the old one.
    EXPECT_EQ(files().size(), 1u);
    EXPECT_EQ(reopened().get("notes").asString().size(), 9000u) << "it is tried again at the end";
}

TEST_F(LocalStoreTest, AFileSizeLimitFailsTheWriteAndNotTheProcess) {
    putFile(path, R"({"level":1})");
    store().set("notes", std::string(9000, 'x'));
    const auto flushUnderALimit = [this] {
        const rlimit limit{.rlim_cur = 4096, .rlim_max = 4096};
        // EXPECT_EXIT runs this in a child process, so the lowered limit does not reach the other
        // tests. Writing past it raises SIGXFSZ, which by default ends the process; here flush()
        // has to return false instead, and the exit code is 0 only if the old file is whole too.
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool flushed = store().flush();
        std::_Exit(!flushed && contentsOf(path) == R"({"level":1})" ? 0 : 1);
    };
    EXPECT_EXIT(flushUnderALimit(), testing::ExitedWithCode(0),
                "cannot write .*1278.json: File too large");
}

TEST_F(LocalStoreTest, NoLinkInsideTheDataFolderIsFollowed) {
    const std::string outside = folder.path() + "/outside";
    fs::create_directories(outside);
    putFile(outside + "/1278.json", R"({"secret":1})");
    const std::string links[] = {context.dataFolder() + "/stores", fs::path(path).parent_path(),
                                 path};
    for (const std::string& link : links) {
        // Cleared before the folder is removed, or the value left from the last round would be
        // written into the new one. remove_all() deletes a link itself and not what it points to,
        // so the outside folder survives each round.
        module.clear();
        fs::remove_all(context.dataFolder());
        fs::create_directories(fs::path(link).parent_path());
        fs::create_symlink(link == path ? outside + "/1278.json" : outside, link);
        testing::internal::CaptureStderr();
        EXPECT_EQ(store().data().size(), 0) << link;
        store().set("level", 2);
        EXPECT_FALSE(store().flush());
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::HasSubstr(link + " is a symbolic link"));
        EXPECT_EQ(contentsOf(outside + "/1278.json"), R"({"secret":1})");
        // The outside folder still holds its one file, so nothing was created through the link
        // either.
        EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
    }
    // The data folder itself may be a link: that is the player's own choice.
    module.clear();
    fs::remove_all(context.dataFolder());
    fs::create_symlink(outside, context.dataFolder());
    store().set("level", 3);
    EXPECT_TRUE(store().flush());
    EXPECT_TRUE(fs::exists(outside + "/stores"));
}

TEST_F(LocalStoreTest, AReadOnlyFolderIsPlayedFromAndLosesNothing) {
    for (const auto& [bytes, level] : {std::pair(R"({"level":4})", 4), std::pair("{broken", 0)}) {
        module.clear();
        putFile(path, bytes);
        {
            const test::ReadOnlyFolder readOnly(folder.path());
            EXPECT_EQ(store().get("level").asInt(), level);
            store().set("level", 5);
            EXPECT_FALSE(store().flush());
            EXPECT_EQ(contentsOf(path), bytes);
        }
        // The folder can be written again once the block has ended, and the value that could not
        // be flushed is written now.
        EXPECT_EQ(reopened().get("level"), 5);
    }
    EXPECT_EQ(contentsOf(path + ".unreadable-1"), "{broken");
}

// A child flushes under ptrace, and is killed on entering or leaving its nth system call.
TEST_F(LocalStoreTest, AKillAtAnyStepOfAFlushLeavesTheOldOrTheNewState) {
    const Value oldState = std::string(100, 'o');
    const Value newState = std::string(50'000, 'n');
    // One letter for each round, and its length says how many stops the next child may pass. With
    // "oo" the third child passes two stops and is killed at the next.
    std::string outcomes;
    for (bool finished = false; !finished;) {
        store().set("state", oldState);
        ASSERT_TRUE(store().flush());
        const pid_t child = fork();
        if (child == 0) {
            // Set before tracing begins, so that the steps counted are those of the flush. The
            // fork has its own memory, and the parent's store keeps the old state.
            store().set("state", newState);
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) {
                raise(SIGSTOP);
                store().flush();
            }
            // Leaves without running destructors, which would remove the folder that the parent
            // still uses.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFSTOPPED(status)) {
            GTEST_SKIP() << "this machine forbids ptrace";
        }
        for (std::size_t step = 0; step < outcomes.size() && WIFSTOPPED(status); ++step) {
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
            waitpid(child, &status, 0);
        }
        // A child that ended by itself had fewer steps than it was allowed, so every step has been
        // tried. Its flush was complete, which is why the last letter must be n.
        finished = !WIFSTOPPED(status);
        if (!finished) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        // The parent has nothing unsaved, so clearing its scope leaves the file as the child left
        // it.
        const Value found = reopened().get("state");
        outcomes += found == oldState ? 'o' : found == newState ? 'n' : '?';
    }
    // The two may mix where they meet: the allocator's system calls differ from child to child.
    EXPECT_EQ(outcomes.find('?'), std::string::npos) << outcomes;
    EXPECT_GE(outcomes.find('n'), 8u) << outcomes;
    EXPECT_EQ(outcomes.back(), 'n');
    EXPECT_EQ(files().size(), 1u);
}

} // namespace
} // namespace tv
