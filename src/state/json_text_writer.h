#pragma once
// Writes JSON text straight into a string, for the large records whose every change is written
// at once: building a JSON tree first costs several times more than the text itself. Text
// values are escaped as JSON requires; invalid UTF-8 is replaced by U+FFFD.

#include <string>
#include <string_view>

namespace ritmora::state {

class JsonTextWriter {
public:
    explicit JsonTextWriter(std::size_t reserve = 0) { out_.reserve(reserve); }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // The name of the next member of the current object.
    void key(std::string_view name);

    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(bool flag);
    void value(int number);
    // Whole values without a fraction, others in their shortest exact form; NaN and the
    // infinities, which JSON cannot hold, as null.
    void value(double number);
    void null();

    std::string take() { return std::move(out_); }

private:
    void open(char bracket);
    void close(char bracket);
    void separate(); // the comma before every element but the first

    std::string out_;
    bool first_ = true;
    bool afterKey_ = false;
};

} // namespace ritmora::state
