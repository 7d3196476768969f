// A fresh folder under /tmp for a test's data files, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace dmtest {

struct TempFolder {
    TempFolder() {
        char t[] = "/tmp/dmtest.XXXXXX";
        path = mkdtemp(t);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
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
