/*
 * Serves text from a string, from a stream, or from the temporary copy of that stream, chosen by
 * the object's state. On the stream, each piece handed out is first stored in the copy; rewind
 * then turns later reads to it. The copy holds only what was read before, so the first reading
 * must reach the end. After an error both calls refuse.
 */
#include "audio/cw_export/text_input.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ritmora::audio {

TextInput TextInput::fromText(std::string text) {
    TextInput input;
    input.text_ = std::move(text);
    return input;
}

TextInput TextInput::fromStream(std::FILE* stream, std::string name) {
    TextInput input;
    input.stream_ = stream;
    input.name_ = std::move(name);
    return input;
}

std::size_t TextInput::read(char* buffer, std::size_t size) {
    if (error_)
        return 0;
    if (!stream_) {
        const std::size_t n = std::min(size, text_.size() - position_);
        std::memcpy(buffer, text_.data() + position_, n);
        position_ += n;
        return n;
    }
    const auto fail = [&](const std::string& what, int error) {
        error_ = what + ": " + std::strerror(error);
        return std::size_t(0);
    };
    if (fromCopy_) {
        const std::size_t n = std::fread(buffer, 1, size, copy_.get());
        if (n < size && std::ferror(copy_.get()))
            return fail("temporary copy of " + name_, errno);
        return n;
    }
    if (!copy_) {
        // Cleared so that a failure that sets no errno is reported as EIO, not with a stale
        // reason.
        errno = 0;
        copy_.reset(std::tmpfile());
        if (!copy_)
            return fail("temporary copy of " + name_, errno ? errno : EIO);
    }
    errno = 0;
    const std::size_t n = std::fread(buffer, 1, size, stream_);
    // A short count may just be the end of the stream; only ferror makes it a failure, and then
    // the bytes of this call are dropped.
    if (n < size && std::ferror(stream_)) {
        unreadable_ = true;
        return fail(name_, errno ? errno : EIO);
    }
    if (n > 0 && std::fwrite(buffer, 1, n, copy_.get()) != n)
        return fail("temporary copy of " + name_, errno ? errno : EIO);
    return n;
}

bool TextInput::rewind() {
    if (error_)
        return false;
    if (!stream_) {
        position_ = 0;
        return true;
    }
    if (!copy_) {
        // Never read: the second reading starts at the stream's start too.
        return true;
    }
    // Flushing brings out write errors still held in the buffer, and the seek is required between
    // writing and reading one FILE.
    if (std::fflush(copy_.get()) != 0 || std::fseek(copy_.get(), 0, SEEK_SET) != 0) {
        error_ = "temporary copy of " + name_ + ": " + std::strerror(errno);
        return false;
    }
    fromCopy_ = true;
    return true;
}

} // namespace ritmora::audio
