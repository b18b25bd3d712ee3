// The system's reason for a failed call, carried beside the call's result so
// that a front end can say why, not only that, something failed.
#pragma once

#include <string>

namespace orvik::platform {

class Error {
public:
    enum class Kind {
        None,
        Errno,    // code is an errno value
        Win32,    // code is a GetLastError value
        Message,  // no system code, only the text
    };

    Error() = default;
    static Error from_errno(int code);
    static Error from_win32(unsigned long code);
    static Error message(std::string text);

    // Each fills *error when error is not null, so callers that do not care
    // pass nothing.
    static void set_errno(Error* error, int code);
    static void set_win32(Error* error, unsigned long code);
    static void set_message(Error* error, std::string text);
    static void set(Error* error, const Error& reason);

    bool is_set() const { return kind_ != Kind::None; }
    Kind kind() const { return kind_; }
    long code() const { return code_; }
    // What a person reads: strerror's or FormatMessage's text, with any prefixes.
    const std::string& text() const { return text_; }

    // Puts "prefix: " in front of the text ("O-DRIVER.DMP: Input/output error").
    void add_prefix(const std::string& prefix);

private:
    Error(Kind kind, long code, std::string text);

    Kind kind_ = Kind::None;
    long code_ = 0;
    std::string text_;
};

}  // namespace orvik::platform
