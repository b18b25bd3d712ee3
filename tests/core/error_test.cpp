// The error value that carries the system's reason beside a result.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/error.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace orvik::test {
namespace {

using platform::Error;

// Checks the error value by itself: the kind, code and text that each source gives it, a prefix
// added later, and the static setters that write through a pointer. The setters must accept a null
// pointer, which stands for a caller who wants no reason.
TEST(Error, KindCodeAndTextOfEachSource)
{
    struct Case {
        Error error;
        Error::Kind kind;
        long code;
        std::string text;
    };
    const Case cases[] = {
        {Error(), Error::Kind::None, 0, ""},
        {Error::from_errno(EIO), Error::Kind::Errno, EIO, std::strerror(EIO)},
        {Error::from_errno(EROFS), Error::Kind::Errno, EROFS, std::strerror(EROFS)},
        {Error::message("not a regular file"), Error::Kind::Message, 0, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.error.kind(), c.kind);
        // Being set follows from the kind, not the code: a message has code 0 and still counts as
        // set.
        EXPECT_EQ(c.error.is_set(), c.kind != Error::Kind::None);
        EXPECT_EQ(c.error.code(), c.code);
        EXPECT_EQ(c.error.text(), c.text);
    }
}

TEST(Error, APrefixNamesWhatFailed)
{
    Error error = Error::from_errno(EIO);
    error.add_prefix("O-DRIVER.DMP");
    EXPECT_EQ(error.text(), std::string("O-DRIVER.DMP: ") + std::strerror(EIO));
    EXPECT_EQ(error.code(), EIO) << "the code stays the system's";
}

TEST(Error, SettersFillOnlyAnErrorThatIsAskedFor)
{
    Error::set_errno(nullptr, EIO);
    Error::set_message(nullptr, "ignored");
    Error error;
    Error::set_errno(&error, ENOENT);
    EXPECT_EQ(error.code(), ENOENT);
    // The newest error wins: this replaces the ENOENT set above.
    Error::set(&error, Error::message("replaced"));
    EXPECT_EQ(error.text(), "replaced");
}

#ifdef _WIN32
TEST(Error, Win32TextsComeFromTheSystem)
{
    const Error error = Error::from_win32(ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(error.kind(), Error::Kind::Win32);
    EXPECT_EQ(error.code(), ERROR_FILE_NOT_FOUND);
    // Must stop the test, since back() on an empty string is undefined.
    ASSERT_FALSE(error.text().empty());
    EXPECT_EQ(error.text().find("Windows error"), std::string::npos) << error.text();
    // Windows message texts usually end in a full stop and a line break, which have to be trimmed
    // off.
    const char last = error.text().back();
    EXPECT_TRUE(last != '\n' && last != '\r' && last != '.') << "ready to follow a file's name: " << error.text();
}
#endif

}  // namespace
}  // namespace orvik::test
