// The fuzz input as a data file in a folder of the fuzzer's own, so that each
// target runs the real reader: the checks on the file, the bounded read and
// the parse.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "posix_store/data_files.h"

namespace dmfuzz {

// Removed at exit; a plain array, so that it outlives the exit handler.
inline const char* folder() {
    static char path[] = "/tmp/dmfuzz.XXXXXX";
    static const bool made = [] {
        if (!mkdtemp(path)) std::abort();
        std::atexit([] {
            for (const char* n : {"USER.DAT", "NAME.DAT", "KAKO.DAT"})
                ::unlink((std::string(path) + "/" + n).c_str());
            ::rmdir(path);
        });
        return true;
    }();
    (void)made;
    return path;
}

inline dm::DataFiles files_with(const char* name, const std::uint8_t* data, std::size_t size) {
    const std::string path = std::string(folder()) + "/" + name;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) std::abort();
    for (std::size_t done = 0; done < size;) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return dm::DataFiles(folder());
}

// The input's first bytes as a record of the given length, the rest zeros.
inline dm::Bytes record_of(const std::uint8_t* data, std::size_t size, std::size_t length) {
    dm::Bytes b(length, 0);
    for (std::size_t i = 0; i < size && i < length; ++i) b[i] = data[i];
    return b;
}

#define DMFUZZ_CHECK(cond) \
    do { \
        if (!(cond)) { \
            std::fprintf(stderr, "check failed: %s\n", #cond); \
            std::abort(); \
        } \
    } while (0)

} // namespace dmfuzz
