// The data files when something else stands in their place, when they cannot
// be read, when a write fails, and when the writer is killed in the middle of
// a write.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>

#include <fcntl.h>
#include <signal.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

#include "posix_store/data_files.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

using namespace dm;
using dmtest::Rig;

namespace {

const char* const kFiles[] = {"USER.DAT", "NAME.DAT", "KAKO.DAT"};

Bytes slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What stands at a path: its type as lstat sees it and, for a link, where it points.
std::string what_is(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return "nothing";
    if (S_ISLNK(st.st_mode)) {
        char to[4096];
        ssize_t n = ::readlink(path.c_str(), to, sizeof to - 1);
        return "link to " + std::string(to, n < 0 ? 0 : static_cast<std::size_t>(n));
    }
    if (S_ISDIR(st.st_mode)) return "folder";
    if (S_ISFIFO(st.st_mode)) return "fifo";
    if (S_ISSOCK(st.st_mode)) return "socket";
    if (S_ISREG(st.st_mode)) return "file of " + std::to_string(st.st_size);
    return "other";
}

void make_socket(const std::string& path) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0) << path;
    ::close(fd);   // the socket file stays
}

// Something other than a readable data file, standing in a data file's place.
struct Special {
    const char* what;
    std::function<void(const std::string&)> make;
    bool unreadable = false;   // a regular file only root can read: root tries it as another user
};

const Special kSpecials[] = {
    {"folder", [](const std::string& p) { ::mkdir(p.c_str(), 0755); }},
    {"fifo", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }},
    {"link to /dev/zero", [](const std::string& p) { ::symlink("/dev/zero", p.c_str()); }},
    {"dangling link", [](const std::string& p) { ::symlink("nowhere/at/all", p.c_str()); }},
    {"link to a folder", [](const std::string& p) { ::symlink("/", p.c_str()); }},
    {"socket", [](const std::string& p) { make_socket(p); }},
    // Opens, and its first read fails with EIO.
    {"link to a file that fails to read", [](const std::string& p) { ::symlink("/proc/self/mem", p.c_str()); }},
    {"unreadable file",
     [](const std::string& p) {
         std::ofstream(p) << std::string(800, '\x33');
         ::chmod(p.c_str(), 0);
     },
     true},
};

bool all_zero(const Bytes& b) {
    for (unsigned char c : b)
        if (c) return false;
    return true;
}

// Runs f in a child process that may not outlive a few seconds; returns its exit code.
int in_child(const std::function<int()>& f) {
    std::fflush(nullptr);   // or the child writes out the parent's buffered output again
    pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(20);
        const int rc = f();
        std::fflush(nullptr);
        ::_exit(rc);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs a case as a user to whom the special is what it says: root reads a
// file of mode 000, so as root the case runs in a child process that has
// given up root for the user nobody, in folders of that user's own. The
// child's failed checks are reported there and fail the test here.
void as_its_reader(const Special& sp, const std::function<void()>& run) {
    if (!sp.unreadable || ::geteuid() != 0) {
        run();
        return;
    }
    constexpr int kNobody = 65534;
    constexpr int kNoDrop = 99;
    const int rc = in_child([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 ||
            ::geteuid() == 0)
            return kNoDrop;
        run();
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_NE(rc, kNoDrop) << "root could not become user " << kNobody;
    EXPECT_EQ(rc, 0) << sp.what;
}

} // namespace

TEST(HostileFiles, SpecialFilesReadAsMissingAndStayAsTheyAre) {
    ::alarm(30);   // a read that waits fails the test instead of hanging it
    for (const Special& sp : kSpecials) {
        for (const char* name : kFiles) {
            SCOPED_TRACE(std::string(sp.what) + " as " + name);
            as_its_reader(sp, [&] {
                dmtest::TempFolder f;
                const std::string p = f.file(name);
                sp.make(p);
                const std::string before = what_is(p);
                DataFiles files(f.path);

                bool is_new = false;
                const SettingsRec s = files.read_settings(&is_new);
                const NameRec n = files.read_names();
                const KakoRec k = files.read_kako();
                const std::string file = name;
                if (file == "USER.DAT") {
                    EXPECT_TRUE(is_new);
                    EXPECT_EQ(to_bytes(s), to_bytes(SettingsRec::fresh()));
                }
                if (file == "NAME.DAT") {
                    EXPECT_TRUE(all_zero(to_bytes(n)));
                }
                if (file == "KAKO.DAT") {
                    EXPECT_TRUE(all_zero(to_bytes(k)));
                }

                // No write replaces it either, and none leaves a temporary file.
                EXPECT_FALSE(file == "USER.DAT"   ? files.write_settings(s)
                             : file == "NAME.DAT" ? files.write_names(n)
                                                  : files.write_kako(k));
                EXPECT_FALSE(write_file_atomic(p, Bytes(18, 7)));
                EXPECT_EQ(what_is(p), before);
                EXPECT_EQ(what_is(p + ".tmp"), "nothing");
                EXPECT_EQ(what_is(f.file("nowhere")), "nothing");
            });
        }
    }
    ::alarm(0);
}

TEST(HostileFiles, ReadsAtMostTheRecordFromAHugeFileAndFollowsALinkToAFile) {
    dmtest::TempFolder f;
    {
        std::ofstream(f.file("big")).put('\x05');
    }
    ASSERT_EQ(::truncate(f.file("big").c_str(), 1LL << 32), 0);   // sparse: no disk used
    const auto t0 = std::chrono::steady_clock::now();
    const Bytes b = read_file(f.file("big"), KakoRec::kBytes);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
    ASSERT_EQ(b.size(), 362u);
    EXPECT_EQ(b[0], 5);

    // A link to a regular file is read, and a write goes to its target.
    ::mkdir(f.file("real").c_str(), 0755);
    KakoRec k;
    k.money = 321;
    ASSERT_TRUE(DataFiles(f.file("real")).write_kako(k));
    ASSERT_EQ(::symlink("real/KAKO.DAT", f.file("KAKO.DAT").c_str()), 0);
    DataFiles files(f.path);
    EXPECT_EQ(files.read_kako().money, 321);
    k.money = 654;
    ASSERT_TRUE(files.write_kako(k));
    EXPECT_EQ(what_is(f.file("KAKO.DAT")), "link to real/KAKO.DAT");
    EXPECT_EQ(DataFiles(f.file("real")).read_kako().money, 654);
    EXPECT_EQ(what_is(f.file("real/KAKO.DAT.tmp")), "nothing");
}

TEST(HostileFiles, ADrawRunsToItsEndWithSpecialFilesInPlace) {
    for (const Special& sp : kSpecials) {
        for (const char* name : kFiles) {
            SCOPED_TRACE(std::string(sp.what) + " as " + name);
            as_its_reader(sp, [&] {
                Rig r;
                const std::string p = r.dir.file(name);
                sp.make(p);
                const std::string before = what_is(p);
                r.game.load_files();
                r.game.syoki_g();
                ASSERT_TRUE(r.run_draw());
                r.game.save_settings();   // as at exit, twice: told once
                r.game.save_settings();
                r.game.save_names();      // as the settings dialog does
                EXPECT_EQ(what_is(p), before);
                const std::string file = name;
                std::vector<DataFile> expect;
                if (file == "KAKO.DAT") expect.push_back(DataFile::kako);
                if (file == "USER.DAT") expect.push_back(DataFile::user);
                if (file == "NAME.DAT") expect.push_back(DataFile::name);
                EXPECT_EQ(r.shell.unsaved, expect);
                if (file != "KAKO.DAT") {
                    EXPECT_EQ(DataFiles(r.folder).read_kako().recent[0], r.game.cur_p);
                }
            });
        }
    }
}

TEST(HostileFiles, AFailedWriteKeepsTheOldBytesIsToldOnceAndTheNextWriteTriesAgain) {
    Rig r(4, 0, 0);
    KakoRec old;
    old.hit_count(2, 4) = 31;
    old.money = 77;
    ASSERT_TRUE(r.game.files.write_kako(old));
    ASSERT_TRUE(r.game.files.write_settings(r.game.settings));
    const Bytes old_bytes = slurp(r.dir.file("KAKO.DAT"));
    r.game.load_files();
    r.game.syoki_g();

    // A folder where the temporary file goes stops root as well.
    ASSERT_EQ(::mkdir(r.dir.file("KAKO.DAT.tmp").c_str(), 0755), 0);
    ASSERT_TRUE(r.run_draw());
    r.game.board_click();   // clears the board
    ASSERT_TRUE(r.run_draw());
    EXPECT_EQ(slurp(r.dir.file("KAKO.DAT")), old_bytes);
    EXPECT_EQ(r.shell.unsaved, std::vector<DataFile>{DataFile::kako});

    ASSERT_EQ(::rmdir(r.dir.file("KAKO.DAT.tmp").c_str()), 0);
    r.game.board_click();
    ASSERT_TRUE(r.run_draw());
    KakoRec now = DataFiles(r.folder).read_kako();
    int sum = 0;
    for (int p = 1; p <= 4; ++p) sum += now.hit_count(p, 4);
    EXPECT_EQ(sum, 31 + 3);   // all three draws, kept in memory meanwhile
    EXPECT_EQ(now.money, 77);
    EXPECT_EQ(r.shell.unsaved.size(), 1u);
}

TEST(HostileFiles, AFullFilesystemKeepsTheOldBytesAndIsToldOnce) {
    // A small filesystem of its own, mounted in a private mount namespace of a
    // child process, so nothing outside sees it.
    const int rc = in_child([] {
        Rig r(3, 0, 0);
        KakoRec old;
        old.money = 55;
        SettingsRec s = SettingsRec::fresh();
        s.players = 3;
        s.hap_level = 0;
        s.speed = 0;
        if (::unshare(CLONE_NEWNS) != 0) return 77;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 77;
        if (::mount("dmtest", r.folder.c_str(), "tmpfs", 0, "size=16k") != 0) return 77;
        if (!r.game.files.write_kako(old) || !r.game.files.write_settings(s)) return 1;
        const Bytes kako = slurp(r.dir.file("KAKO.DAT")), user = slurp(r.dir.file("USER.DAT"));
        {
            std::ofstream fill(r.dir.file("filler"), std::ios::binary);
            const std::string block(4096, 'x');
            for (int i = 0; i < 16 && fill; ++i) fill << block << std::flush;
        }
        r.game.load_files();
        r.game.syoki_g();
        for (int i = 0; i < 2; ++i) {
            if (!r.run_draw()) return 2;
            r.game.board_click();
        }
        r.game.save_settings();
        r.game.save_settings();
        if (slurp(r.dir.file("KAKO.DAT")) != kako || slurp(r.dir.file("USER.DAT")) != user) return 3;
        if (r.shell.unsaved != std::vector<DataFile>{DataFile::kako, DataFile::user}) return 4;
        if (what_is(r.dir.file("KAKO.DAT.tmp")) != "nothing") return 5;
        ::umount(r.folder.c_str());
        return 0;
    });
    if (rc == 77) GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(rc, 0);
}

TEST(HostileFiles, AWriterKilledAtAnyMomentLeavesNoFileOrAWholeRecord) {
    dmtest::TempFolder f;
    const std::string kako = f.file("KAKO.DAT");
    // Every written record carries one value in each of its 181 fields.
    auto record = [](int v) {
        KakoRec k;
        for (auto& row : k.hit)
            for (i16& c : row) c = static_cast<i16>(v);
        k.recent.fill(static_cast<i16>(v));
        k.money = static_cast<i16>(v);
        return k;
    };
    std::mt19937 gen(20261226);
    std::uniform_int_distribution<int> delay_us(0, 4000);
    int last = 0, kills = 0, whole = 0;
    const auto t0 = std::chrono::steady_clock::now();
    while (kills < 300 && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(3)) {
        pid_t pid = ::fork();
        if (pid == 0) {
            ::alarm(5);
            DataFiles files(f.path);
            for (int v = last + 1;; v = v % 30000 + 1) files.write_kako(record(v));
        }
        ::usleep(static_cast<useconds_t>(delay_us(gen)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ++kills;

        const Bytes b = slurp(kako);
        if (b.empty() && what_is(kako) == "nothing") continue;
        ASSERT_EQ(b.size(), 362u) << "after kill " << kills;
        const KakoRec k = kako_from(b);
        ASSERT_EQ(to_bytes(k), to_bytes(record(k.money))) << "after kill " << kills;
        last = k.money;
        ++whole;
    }
    EXPECT_GE(kills, 100);
    EXPECT_GT(whole, 0);
    // A temporary file a kill left behind is replaced by the next write.
    ASSERT_TRUE(DataFiles(f.path).write_kako(record(9)));
    EXPECT_EQ(DataFiles(f.path).read_kako().money, 9);
    EXPECT_EQ(what_is(kako + ".tmp"), "nothing");
}

TEST(HostileFiles, AStaleTemporaryFileOfAnyKindButAFolderIsReplaced) {
    const Special* specials[] = {&kSpecials[1], &kSpecials[2], &kSpecials[3]};   // fifo, links
    for (const Special* sp : specials) {
        SCOPED_TRACE(sp->what);
        dmtest::TempFolder f;
        sp->make(f.file("USER.DAT.tmp"));
        ASSERT_TRUE(DataFiles(f.path).write_settings(SettingsRec::fresh()));
        EXPECT_EQ(what_is(f.file("USER.DAT")), "file of 18");
        EXPECT_EQ(what_is(f.file("USER.DAT.tmp")), "nothing");
    }
    dmtest::TempFolder f;
    std::ofstream(f.file("USER.DAT.tmp")) << "left by a crash, longer than a record";
    ASSERT_TRUE(DataFiles(f.path).write_settings(SettingsRec::fresh()));
    EXPECT_EQ(what_is(f.file("USER.DAT")), "file of 18");
}
