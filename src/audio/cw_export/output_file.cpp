#include "audio/cw_export/output_file.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace ritmora::audio {

namespace {

constexpr std::array cleanupSignals{SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGXFSZ, SIGPIPE};

// The temporary file a signal handler must remove: its folder and name are set before the file
// is created and cleared once it is renamed or removed, with the signals blocked meanwhile, so
// the handler never removes a file that is not ours. The handler only reads them.
volatile std::sig_atomic_t cleanupArmed = 0;
int cleanupFolder = -1;
std::array<char, 1024> cleanupName{};

extern "C" void removeTemporaryAndDie(int signal) {
    if (cleanupArmed)
        ::unlinkat(cleanupFolder, cleanupName.data(), 0);
    // Dying of the signal itself gives the parent the usual status (128 + signal in a shell).
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Holds the cleanup signals off for its lifetime.
class SignalsBlocked {
public:
    SignalsBlocked() {
        sigset_t set;
        sigemptyset(&set);
        for (int s : cleanupSignals)
            sigaddset(&set, s);
        sigprocmask(SIG_BLOCK, &set, &previous_);
    }
    ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t previous_;
};

std::string message(const std::string& path, int error) {
    return path + ": " + std::strerror(error);
}

// The folder part and the name part of a path: "a/b.wav" gives "a" and "b.wav".
std::pair<std::string, std::string> splitPath(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// ".NAME.N.part", with NAME cut short (on a character boundary) when the whole would pass
// the folder's limit on names.
std::string temporaryName(const std::string& name, std::uint32_t n, std::size_t nameMax) {
    const std::string suffix = "." + std::to_string(n) + ".part";
    std::size_t keep = name.size();
    if (1 + keep + suffix.size() > nameMax) {
        keep = nameMax > 1 + suffix.size() ? nameMax - 1 - suffix.size() : 0;
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep;
    }
    return "." + name.substr(0, keep) + suffix;
}

// Follows symbolic links to the file they finally name (which may not exist yet); each
// relative link is read from the folder that holds it.
std::variant<std::string, int> followLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0)
            return errno == ENOENT ? std::variant<std::string, int>(path) : errno;
        if (!S_ISLNK(st.st_mode))
            return path;
        std::string target(std::size_t(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0)
            return errno;
        target.resize(std::size_t(n));
        if (target.empty())
            return ENOENT;
        path = target.front() == '/' ? target : splitPath(path).first + "/" + target;
    }
    return ELOOP;
}

} // namespace

void prepareProcess() {
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int opened = ::open("/dev/null", O_RDONLY);
            if (opened >= 0 && opened != fd) {
                ::dup2(opened, fd);
                ::close(opened);
            }
        }
    for (int s : cleanupSignals) {
        struct sigaction now {};
        if (::sigaction(s, nullptr, &now) != 0 || now.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = removeTemporaryAndDie;
        sigemptyset(&action.sa_mask);
        for (int other : cleanupSignals)
            sigaddset(&action.sa_mask, other);
        ::sigaction(s, &action, nullptr);
    }
}

void writeErrorLine(const std::string& line) {
    sigset_t pipeSignal;
    sigset_t previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigprocmask(SIG_BLOCK, &pipeSignal, &previous);
    const std::string text = line + "\n";
    std::size_t written = 0;
    bool broken = false;
    while (written < text.size()) {
        const ssize_t n = ::write(STDERR_FILENO, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            broken = n < 0 && errno == EPIPE;
            break;
        }
        written += std::size_t(n);
    }
    // The write left SIGPIPE pending; taken here, it is not delivered when unblocked.
    if (broken) {
        const timespec now{};
        ::sigtimedwait(&pipeSignal, nullptr, &now);
    }
    sigprocmask(SIG_SETMASK, &previous, nullptr);
}

std::variant<std::unique_ptr<OutputFile>, std::string> OutputFile::open(const std::string& path) {
    std::unique_ptr<OutputFile> out(new OutputFile);
    out->path_ = path;
    if (path == "-") {
        if (::isatty(STDOUT_FILENO))
            return "standard output is a terminal; redirect it to a file or a program";
        out->fd_ = STDOUT_FILENO;
        return out;
    }
    // A name that ends in "/" can only be a folder's.
    if (path.back() == '/') {
        struct stat st {};
        const int error = ::stat(path.c_str(), &st) != 0 && errno == ENOTDIR ? ENOTDIR : EISDIR;
        return message(path, error);
    }
    const auto followed = followLinks(path);
    if (const int* error = std::get_if<int>(&followed))
        return message(path, *error);
    const std::string& target = std::get<std::string>(followed);

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT)
        return message(path, errno);
    if (exists && S_ISDIR(st.st_mode))
        return message(path, EISDIR);
    if (exists && S_ISREG(st.st_mode) && st.st_nlink > 1)
        return path + ": the file has other hard links, which replacing it would break; "
                      "remove it first or write to another name";
    if (exists && !S_ISREG(st.st_mode)) {
        // A device or a FIFO: replacing it would replace the node itself.
        out->fd_ = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (out->fd_ < 0)
            return message(path, errno);
        out->ownsFd_ = true;
        return out;
    }

    const auto [folder, name] = splitPath(target);
    if (name == "." || name == "..")
        return message(path, EISDIR);
    out->folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (out->folder_ < 0)
        return message(path, errno);
    const long limit = ::fpathconf(out->folder_, _PC_NAME_MAX);
    const std::size_t nameMax =
        std::min<std::size_t>(limit > 0 ? std::size_t(limit) : 255, cleanupName.size() - 1);
    if (name.size() > nameMax)
        return message(path, ENAMETOOLONG);
    out->targetName_ = name;

    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = temporaryName(name, random(), nameMax);
        const SignalsBlocked blocked;
        const int fd = ::openat(out->folder_, temporary.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return message(path, errno);
        out->fd_ = fd;
        out->ownsFd_ = true;
        out->temporary_ = temporary;
        cleanupFolder = out->folder_;
        std::memcpy(cleanupName.data(), temporary.c_str(), temporary.size() + 1);
        cleanupArmed = 1;
        // Set before any byte is written, so a private file's sound is never readable by
        // others, not even under its temporary name.
        if (exists && ::fchmod(fd, st.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) != 0)
            return message(path, errno); // the destructor removes the temporary file
        return out;
    }
    return message(path, EEXIST);
}

OutputFile::~OutputFile() {
    if (ownsFd_ && fd_ >= 0)
        ::close(fd_);
    if (!temporary_.empty()) {
        const SignalsBlocked blocked;
        ::unlinkat(folder_, temporary_.c_str(), 0);
        cleanupArmed = 0;
    }
    if (folder_ >= 0)
        ::close(folder_);
}

bool OutputFile::write(std::span<const unsigned char> bytes) {
    if (error_)
        return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error_ = message(path_ == "-" ? "standard output" : path_, n < 0 ? errno : EIO);
            return false;
        }
        bytes = bytes.subspan(std::size_t(n));
    }
    return true;
}

bool OutputFile::writeAt(std::uint64_t offset, std::span<const unsigned char> bytes) {
    if (error_)
        return false;
    if (!rewritable()) {
        error_ = message(path_, ESPIPE);
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error_ = message(path_, n < 0 ? errno : EIO);
            return false;
        }
        bytes = bytes.subspan(std::size_t(n));
        offset += std::uint64_t(n);
    }
    return true;
}

std::optional<std::string> OutputFile::commit() {
    if (error_)
        return error_;
    if (ownsFd_) {
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0)
            return error_ = message(path_, errno);
    }
    if (temporary_.empty())
        return std::nullopt;
    const SignalsBlocked blocked;
    if (::renameat(folder_, temporary_.c_str(), folder_, targetName_.c_str()) != 0)
        return error_ = message(path_, errno); // the destructor removes the temporary file
    temporary_.clear();
    cleanupArmed = 0;
    return std::nullopt;
}

} // namespace ritmora::audio
