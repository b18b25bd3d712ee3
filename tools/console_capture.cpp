// orvik-console-capture: runs a program in a console of its own, as a person
// runs it in a Command Prompt window, and writes the characters that console
// then shows, row by row, as UTF-8. For the Windows release's checks, which
// compare what a person reads, character by character, not the bytes the
// program wrote.
//   orvik-console-capture OUTPUT PROGRAM [ARGUMENT...]
// It exits with the program's exit code (255 when it could not run it).
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Wide enough that no line of the tool's reports wraps.
constexpr SHORT kColumns = 400;
constexpr SHORT kRows = 1000;

// An argument quoted so that the program's CommandLineToArgvW gets it back.
std::wstring quoted(const std::wstring& argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are escaped, and so is the quote.
        text.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    text.append(2 * backslashes, L'\\');
    return text + L"\"";
}

std::string utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    return bytes;
}

int fail(const char* what)
{
    std::fprintf(stderr, "orvik-console-capture: %s failed (error %lu)\n", what, GetLastError());
    return 255;
}

}  // namespace

int main()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count < 3) {
        std::fprintf(stderr, "usage: orvik-console-capture OUTPUT PROGRAM [ARGUMENT...]\n");
        return 255;
    }
    std::wstring command_line;
    for (int i = 2; i < count; ++i)
        command_line += (i > 2 ? L" " : L"") + quoted(arguments[i]);

    FreeConsole();
    if (!AllocConsole())
        return fail("AllocConsole");
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      &inherited, OPEN_EXISTING, 0, nullptr);
    const HANDLE keyboard = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        &inherited, OPEN_EXISTING, 0, nullptr);
    if (screen == INVALID_HANDLE_VALUE || keyboard == INVALID_HANDLE_VALUE)
        return fail("opening the console");
    if (!SetConsoleScreenBufferSize(screen, COORD{kColumns, kRows}))
        return fail("SetConsoleScreenBufferSize");

    // The program's standard streams are the console itself, as in a
    // Command Prompt window.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = keyboard;
    startup.hStdOutput = screen;
    startup.hStdError = screen;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process))
        return fail("CreateProcess");
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exit_code = 255;
    GetExitCodeProcess(process.hProcess, &exit_code);

    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(screen, &info))
        return fail("GetConsoleScreenBufferInfo");
    // Every row up to the cursor's, and the cursor's when something is on it.
    const SHORT rows = static_cast<SHORT>(info.dwCursorPosition.Y + (info.dwCursorPosition.X > 0 ? 1 : 0));
    std::string shown;
    std::vector<wchar_t> row(static_cast<std::size_t>(info.dwSize.X));
    for (SHORT y = 0; y < rows; ++y) {
        DWORD read = 0;
        if (!ReadConsoleOutputCharacterW(screen, row.data(), static_cast<DWORD>(row.size()), COORD{0, y}, &read))
            return fail("ReadConsoleOutputCharacter");
        std::wstring text(row.data(), read);
        text.erase(text.find_last_not_of(L' ') + 1);
        shown += utf8(text) + '\n';
    }
    std::FILE* output = _wfopen(arguments[1], L"wb");
    if (output == nullptr || std::fwrite(shown.data(), 1, shown.size(), output) != shown.size()
        || std::fclose(output) != 0)
        return fail("writing OUTPUT");
    return static_cast<int>(exit_code);
}
