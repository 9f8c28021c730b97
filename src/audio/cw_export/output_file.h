#pragma once
// Where ritmora-cw writes its sound file, whatever its format, by what -o names (POSIX: file
// kinds, signals and descriptors):
// - a new or existing regular file: written under a hidden temporary name in the same folder
//   (".NAME.N.part", shortened to fit the folder's name limit) and renamed over it at the end,
//   so that no partial file is left, neither after a failure nor after SIGHUP, SIGINT,
//   SIGQUIT, SIGTERM, SIGXFSZ or SIGPIPE, whose handler removes the temporary file before the
//   program dies of the signal. An existing file's permission bits carry over to the new one;
//   a file with other hard links is refused, since renaming over it would split them and
//   writing it in place could leave it half written;
// - a symbolic link: followed, and its target replaced the same way in the target's folder;
// - any other kind of file but a folder (a device, a FIFO): written in place;
// - "-": standard output (never a terminal).
// A Windows port needs its own version of this file.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace ritmora::audio {

// Run first in main. A standard stream that is closed is opened on /dev/null for reading
// only, so that no file the program opens takes its number: reading it gives nothing and
// writing to it fails, as with the closed stream. Then the signal handlers above are set,
// except for signals the program was started with ignored.
void prepareProcess();

// Writes `line` and a line end on standard error. A closed pipe there makes the write fail
// instead of raising SIGPIPE, so the program goes on and still removes its temporary file.
void writeErrorLine(const std::string& line);

class OutputFile {
public:
    // Opens what `path` names, or gives the line to print: the path and the system's
    // message, "out: Is a directory" for a folder.
    static std::variant<std::unique_ptr<OutputFile>, std::string> open(const std::string& path);
    ~OutputFile(); // removes the temporary file unless committed

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Writes all of `bytes`; false from the first failure on.
    bool write(std::span<const unsigned char> bytes);
    // True when bytes already written can be written over: a regular file, under its
    // temporary name. Standard output, a device or a FIFO only goes forward.
    bool rewritable() const { return !temporary_.empty(); }
    // Writes `bytes` over what was written at `offset` (only when rewritable), leaving the
    // position of `write` where it was; false from the first failure on.
    bool writeAt(std::uint64_t offset, std::span<const unsigned char> bytes);
    // The line to print for the first failed write.
    const std::optional<std::string>& error() const { return error_; }

    // Completes the file: closes it and puts the temporary file in place. The line to print
    // when that fails (the temporary file is then removed).
    std::optional<std::string> commit();

private:
    OutputFile() = default;

    std::string path_;       // as given, for messages
    int fd_ = -1;            // -1 once closed
    bool ownsFd_ = false;    // false for standard output
    int folder_ = -1;        // the folder of the temporary file, when there is one
    std::string temporary_;  // its name in that folder
    std::string targetName_; // the name it gets at the end
    std::optional<std::string> error_;
};

} // namespace ritmora::audio
