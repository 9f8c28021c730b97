#pragma once
// The text ritmora-cw renders, read twice: once to measure the sound (so that the WAV header
// is right before the first sample is written), once to render it. Text from standard input
// is copied to an anonymous temporary file as it is first read, so neither reading holds the
// whole text in memory and both see the same bytes.

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace ritmora::audio {

class TextInput {
public:
    // The text given on the command line.
    static TextInput fromText(std::string text);
    // A stream read to its end, such as standard input; `name` is used in messages.
    static TextInput fromStream(std::FILE* stream, std::string name);

    // Up to `size` bytes of the text; 0 at its end or after a failure.
    std::size_t read(char* buffer, std::size_t size);
    // Back to the start for the second reading.
    bool rewind();
    // Why the text could not be read: "standard input: Is a directory".
    const std::optional<std::string>& error() const { return error_; }
    // True when the failure was the stream's own (nothing could be read), false when it was
    // the temporary copy's.
    bool unreadable() const { return unreadable_; }

private:
    struct CloseFile {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    std::string text_;
    std::size_t position_ = 0;
    std::FILE* stream_ = nullptr;
    std::string name_;
    std::unique_ptr<std::FILE, CloseFile> copy_;
    bool fromCopy_ = false;
    std::optional<std::string> error_;
    bool unreadable_ = false;
};

} // namespace ritmora::audio
