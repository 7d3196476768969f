#include "posix_store/data_files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dm {

Bytes read_file(const std::string& path, std::size_t max, bool* unreadable) noexcept {
    if (unreadable) *unreadable = false;
    auto fail = [unreadable] {
        if (unreadable) *unreadable = true;
    };
    try {
        struct stat st;
        if (::stat(path.c_str(), &st) != 0) {
            // Only a free name is created: O_EXCL neither follows nor replaces a
            // dangling link. A name that stat cannot see (a folder on the way
            // that may not be searched) may well be a file.
            if (errno == ENOENT) {
                int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
                if (fd >= 0) ::close(fd);
            } else {
                fail();
            }
            return {};
        }
        if (!S_ISREG(st.st_mode)) return {};
        // Non-blocking, so that a FIFO put in its place after the check cannot
        // make the open wait; fstat then checks what was opened.
        int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            fail();
            return {};
        }
        Bytes buf(max);
        std::size_t got = 0;
        if (::fstat(fd, &st) != 0) {
            fail();
        } else if (S_ISREG(st.st_mode)) {
            while (got < max) {
                ssize_t n = ::read(fd, buf.data() + got, max - got);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) {
                    fail();
                    got = 0;
                }
                if (n <= 0) break;
                got += static_cast<std::size_t>(n);
            }
        }
        ::close(fd);
        // Exactly as long as what was read, so that the sanitizers see a parse
        // that runs past the end.
        return Bytes(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(got));
    } catch (...) {
        fail();
        return {};
    }
}

bool write_file_atomic(const std::string& path, const Bytes& bytes) noexcept {
    try {
        std::string target = path;
        struct stat st;
        if (::lstat(path.c_str(), &st) == 0) {
            if (S_ISLNK(st.st_mode)) {
                // Through a link its target is replaced, and the link stays.
                if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
                char* real = ::realpath(path.c_str(), nullptr);
                if (!real) return false;
                target = real;
                std::free(real);
            } else if (!S_ISREG(st.st_mode)) {
                return false;   // a folder, FIFO, device or socket stays as it is
            }
            // A file this program may not read is not its to replace.
            int rfd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (rfd < 0) return false;
            ::close(rfd);
        } else if (errno != ENOENT) {
            return false;
        }

        const std::string tmp = target + ".tmp";
        // A temporary file left by a crash is simply replaced; a folder or the
        // like by that name makes the write fail.
        ::unlink(tmp.c_str());
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        std::size_t done = 0;
        bool ok = true;
        while (ok && done < bytes.size()) {
            ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) ok = false; else done += static_cast<std::size_t>(n);
        }
        if (ok && ::fsync(fd) != 0) ok = false;
        if (::close(fd) != 0) ok = false;
        if (ok && std::rename(tmp.c_str(), target.c_str()) != 0) ok = false;
        if (!ok) {
            ::unlink(tmp.c_str());
            return false;
        }
        // The rename lasts through a power cut only once the folder is synced.
        // The new file is in place either way, so the write counts as done.
        const auto slash = target.rfind('/');
        const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
        int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
        return true;
    } catch (...) {
        return false;
    }
}

DataFiles::DataFiles(std::string folder) : folder_(std::move(folder)) {}

std::string DataFiles::path(const char* name) const {
    return folder_.empty() ? std::string(name) : folder_ + "/" + name;
}

Bytes DataFiles::read(Which file, const char* name, std::size_t max) {
    bool unreadable = false;
    Bytes b = read_file(path(name), max, &unreadable);
    // Once unreadable, for the rest of the run: the record in memory did not
    // start from the file's bytes, whatever a later read finds.
    if (unreadable) unreadable_[file] = true;
    return b;
}

bool DataFiles::write(Which file, const char* name, const Bytes& bytes) {
    return !unreadable_[file] && write_file_atomic(path(name), bytes);
}

SettingsRec DataFiles::read_settings(bool* is_new) {
    return settings_as_read(read(user_dat, "USER.DAT", SettingsRec::kBytes), is_new);
}
NameRec DataFiles::read_names() { return names_as_read(read(name_dat, "NAME.DAT", NameRec::kBytes)); }
KakoRec DataFiles::read_kako() { return kako_from(read(kako_dat, "KAKO.DAT", KakoRec::kBytes)); }

bool DataFiles::write_settings(const SettingsRec& s) { return write(user_dat, "USER.DAT", to_bytes(s)); }
bool DataFiles::write_names(const NameRec& n) { return write(name_dat, "NAME.DAT", to_bytes(n)); }
bool DataFiles::write_kako(const KakoRec& k) { return write(kako_dat, "KAKO.DAT", to_bytes(k)); }

} // namespace dm
