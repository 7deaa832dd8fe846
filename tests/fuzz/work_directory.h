#pragma once
// The directory of a fuzz target's own, in which the program writes its files: made once at
// start, entered for each input and left again for the directory libFuzzer started in, whose
// paths its own files are relative to.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace velmar::fuzz {

inline std::filesystem::path& WorkDirectory() {
    static std::filesystem::path dir;
    return dir;
}

// A fresh "<temporary folder>/<prefix>XXXXXX" as WorkDirectory(); aborts where none can be made.
inline void MakeWorkDirectory(const char* prefix) {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / (std::string(prefix) + "XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("velmar fuzz: no working directory");
        std::abort();
    }
    WorkDirectory() = pattern;
}

class InWorkDirectory {
public:
    InWorkDirectory() : started_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (started_ < 0 || chdir(WorkDirectory().c_str()) != 0) {
            std::perror("velmar fuzz: cannot enter the working directory");
            std::abort();
        }
    }
    ~InWorkDirectory() {
        if (fchdir(started_) != 0) std::abort();
        close(started_);
    }
    InWorkDirectory(const InWorkDirectory&) = delete;
    InWorkDirectory& operator=(const InWorkDirectory&) = delete;

private:
    int started_;
};

}  // namespace velmar::fuzz
