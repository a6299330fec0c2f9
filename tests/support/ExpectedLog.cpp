/*
 * Holds one running test or scene to its log: a LogWatch takes the sink, compares each line with
 * the named texts as it arrives, and reports texts still owed when it is destroyed. The list and
 * the lines are shared by the whole program, and constructing a watch empties both, so name texts
 * only after that.
 */
#include "support/ExpectedLog.h"

#include "platform/core/Text.h"

namespace Devaze::Testing {
namespace {

using namespace Platform;

struct NamedWarning {
    std::string part;
    bool stillOwed = false;
};

std::vector<NamedWarning> namedWarnings;
std::vector<std::string> loggedLines;

bool IsExpected(Log::Level level, std::string_view line) {
    bool named = level == Log::Level::Info;
    // The loop goes on after a match, so one line settles every named text it contains, whatever
    // its level.
    for (NamedWarning& warning : namedWarnings) {
        if (!Text::Contains(line, warning.part)) continue;
        named = true;
        warning.stillOwed = false;
    }
    return named;
}

}  // namespace

void ExpectWarning(std::string part) {
    namedWarnings.push_back({std::move(part), true});
}

void AllowWarning(std::string part) {
    namedWarnings.push_back({std::move(part), false});
}

const std::vector<std::string>& LoggedLines() {
    return loggedLines;
}

LogWatch::LogWatch(std::function<void(const std::string&)> fail) : _fail(std::move(fail)) {
    namedWarnings.clear();
    loggedLines.clear();
    _previous = Log::SetSink([this](Log::Level level, std::string_view line) {
        loggedLines.emplace_back(line);
        if (!IsExpected(level, line)) _fail("Unexpected warning: " + loggedLines.back());
    });
}

LogWatch::~LogWatch() {
    Log::SetSink(std::move(_previous));
    for (const NamedWarning& warning : namedWarnings) {
        if (warning.stillOwed) _fail("Expected a warning with: " + warning.part);
    }
}

}  // namespace Devaze::Testing
