// A fresh folder under /tmp for a test's data files, removed afterwards.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace dmtest {

struct TempFolder {
    TempFolder() {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array.
        char t[] = "/tmp/dmtest.XXXXXX";
        if (!mkdtemp(t)) throw std::system_error(errno, std::generic_category(), "mkdtemp /tmp/dmtest.XXXXXX");
        path = t;
    }
    ~TempFolder() {
        // The error code overload reports a failed removal here instead of throwing out of the
        // destructor, which would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // A copy would remove the same folder a second time, while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(const char* name) const { return path + "/" + name; }
    void write(const char* name, const std::vector<unsigned char>& bytes) const {
        std::ofstream(file(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::string path;
};

} // namespace dmtest
