/*
 * Checks how text is escaped and shortened on its way into the log. One table of lines goes
 * through twice, first as warnings that the support code collects, then as errors read back from
 * stderr while no sink is set. Comparing both outputs with the same expected column shows that the
 * escaping does not depend on the sink.
 */
#include "platform/core/Log.h"

#include <gmock/gmock.h>

#include "support/ExpectedLog.h"

namespace Devaze::Platform {
namespace {

using namespace std::string_literals;

struct Line {
    std::string logged;
    // An undecodable byte gives its own U+FFFD, so the cut-off pair E2 82 becomes two of them.
    std::string written;
};

// Whatever a server sends may be logged, so no byte of it may drive the terminal.
const Line kLines[] = {
    {"Olá, ação às 10h — São Paulo ♠ 😀 \\x1b \"x\" %s", "Olá, ação às 10h — São Paulo ♠ 😀 \\x1b \"x\" %s"},
    {"h\x1B]0;título\x07: \x1B[31mvermelho\x1B[0m", "h\\x1b]0;título\\x07: \\x1b[31mvermelho\\x1b[0m"},
    {"a\rb\nc\td\x7F"s + '\0' + "e", "a\\x0db\\x0ac\\x09d\\x7f\\x00e"},
    {"\xC2\x9B"
     "2J\xC2\x85 \xC2\xA0",
     "\\u009b2J\\u0085 \xC2\xA0"},
    {"\xFF\xC3(\xE2\x82", "\uFFFD\uFFFD(\uFFFD\uFFFD"},
};

TEST(LogTest, ControlCharactersAndBrokenUtf8AreWrittenVisiblyAndTheRestAsItIs) {
    Testing::AllowWarning("Falha ao conectar em");
    for (const Line& line : kLines) Log::Warning("Falha ao conectar em " + line.logged);
    ASSERT_EQ(Testing::LoggedLines().size(), std::size(kLines));
    for (size_t at = 0; at < std::size(kLines); ++at) {
        EXPECT_EQ(Testing::LoggedLines()[at], "Falha ao conectar em " + kLines[at].written);
    }

    // SetSink returns the sink it replaces. It goes back in place after the capture, so that later
    // lines are collected again.
    const Log::Sink watch = Log::SetSink({});
    testing::internal::CaptureStderr();
    for (const Line& line : kLines) Log::Error(line.logged);
    const std::string written = testing::internal::GetCapturedStderr();
    Log::SetSink(watch);
    std::string expected;
    for (const Line& line : kLines) expected += "[error] " + line.written + "\n";
    EXPECT_EQ(written, expected);
}

TEST(LogTest, ALineIsCutAtItsLongestAndSaysSo) {
    Testing::AllowWarning("Recusado: ");
    const std::string reply(1 << 20, 'x');
    // "Recusado: " is 10 bytes, so with 4086 more the second line has 4096 and is kept whole. The
    // first is cut to those same 4096 bytes and gains an ellipsis.
    for (const std::string& line : {"Recusado: " + reply, "Recusado: " + reply.substr(0, 4086)}) Log::Warning(line);
    ASSERT_EQ(Testing::LoggedLines().size(), 2u);
    EXPECT_EQ(Testing::LoggedLines()[0], "Recusado: " + reply.substr(0, 4086) + "…");
    EXPECT_EQ(Testing::LoggedLines()[1], "Recusado: " + reply.substr(0, 4086));
}

}  // namespace
}  // namespace Devaze::Platform
