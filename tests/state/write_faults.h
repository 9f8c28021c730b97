#pragma once
// Real conditions under which the database refuses writes, for the store's tests.
//
// ReadOnlyFile: the program runs as a user who may read the database file but not write it,
// as after a restore or a run with sudo left it owned by root. Run as root (where file modes
// stop nothing), the test process takes the identity of "nobody" (uid 65534) for the fixture's
// life, over a file root owns and a folder nobody owns; as anyone else, the file's mode
// becomes 0444.
//
// FullDisk: a small tmpfs mounted over a folder, which a filler file then fills to the last
// byte. Mounting needs root; `mounted()` says whether it could be made.

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ritmora::state::testing {

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::filesystem::path& file)
        : file_(file) {
        namespace fs = std::filesystem;
        if (geteuid() == 0) {
            const fs::path folder = file.parent_path();
            asRoot_ = chown(folder.c_str(), nobody, nobody) == 0 &&
                      chmod(file.c_str(), 0644) == 0 && seteuid(nobody) == 0;
        } else {
            fs::permissions(file,
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
    }
    ~ReadOnlyFile() {
        if (asRoot_) {
            [[maybe_unused]] const int back = seteuid(0);
        } else {
            std::filesystem::permissions(file_, std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_write);
        }
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // Whether this process can no longer open the file for writing.
    bool inPlace() const {
        std::ofstream probe(file_, std::ios::app);
        return !probe;
    }

private:
    static constexpr uid_t nobody = 65534;
    std::filesystem::path file_;
    bool asRoot_ = false;
};

class FullDisk {
public:
    FullDisk(const std::filesystem::path& folder, const char* size)
        : folder_(folder) {
        std::filesystem::create_directories(folder);
        const std::string options = std::string("size=") + size + ",mode=0700";
        mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~FullDisk() {
        if (mounted_)
            umount2(folder_.c_str(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Writes a filler file until the disk refuses another byte.
    void fill() {
        std::FILE* filler = std::fopen((folder_ / "filler").c_str(), "wb");
        const std::string block(4096, 'f');
        while (filler && std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        // The last bytes of a block that did not fit.
        while (filler && std::fputc('f', filler) != EOF && std::fflush(filler) == 0) {
        }
        if (filler)
            std::fclose(filler);
    }
    void makeRoom() { std::filesystem::remove(folder_ / "filler"); }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

} // namespace ritmora::state::testing
