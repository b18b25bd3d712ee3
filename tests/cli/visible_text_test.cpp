// Log entries turned into text by orvik-cart, against the window's own log
// showing the same entries.
#include <gtest/gtest.h>

#include "device/board_signature.h"
#include "log/device_text.h"
#include "tests/cli/window_text.h"
#include "ui/console.h"

namespace orvik::test {
namespace {

// Both renderings are held against the same expected lines, so a change to either the terminal
// text or the window's log shows up as a difference.
TEST(VisibleLines, ReadAsTheWindowShowsThem)
{
    const QString rule = cli::kRuleLine;
    const struct {
        const char* name;
        // Plain entries keep their spaces and ampersands as typed, while entries with markup have
        // their tags and known entities resolved. Text passed through withDeviceText() must come
        // out literally: tags in it are shown, not acted on, and a newline in it starts another
        // line.
        QString entry;
        QStringList lines;
    } cases[] = {
        {"plain", "Open device...", {"Open device..."}},
        {"empty", "", {""}},
        {"plain with a newline at its end", "Can not detected cartridge info\n", {"Can not detected cartridge info", ""}},
        {"plain keeps its spaces and a lone ampersand", "A  &amp B", {"A  &amp B"}},
        {"separator", "<hr><br>", {"", rule, "", ""}},
        {"board line", device::kBoardSignatures[0].board_line, {"PCB TYPE is:Varnel V2"}},
        {"success verdict", "<p>>Success!</p>", {">Success!"}},
        {"failure verdict", "<p>>Failure!</p>", {">Failure!"}},
        {"device text with markup", withDeviceText("Title: ", "<b>A&B</b>  \"q\" 'x'"),
         {"Title: <b>A&B</b>  \"q\" 'x'"}},
        {"device text with markup and a newline", withDeviceText("Device: ", "N<G\nP&"), {"Device: N<G", "P&"}},
        {"numeric entities", "<b>&#65;&#x42;&#X43;</b>", {"ABC"}},
        {"unknown entity", "<b>a &bogus; b</b>", {"a &bogus; b"}},
        {"white space collapses outside pre-wrap", "<b>x</b>   y\n z", {"x y z"}},
        {"line break", "a<br>b", {"a", "b"}},
        {"paragraphs", "a<p>b</p>c", {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cli::visible_lines(c.entry), c.lines);
        // A new log for each case: shown_lines() reads the whole document, so an earlier entry
        // would add its lines to this one.
        Console log;
        log.appendLine(c.entry);
        EXPECT_EQ(shown_lines(*log.document()), c.lines) << "the window shows it so";
    }
}

}  // namespace
}  // namespace orvik::test
