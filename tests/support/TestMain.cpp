#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "platform/core/Task.h"
#include "platform/core/Text.h"
#include "support/ExpectedLog.h"

namespace Devaze::Testing {
namespace {

using namespace Platform;

struct NamedWarning {
    std::string part;
    bool stillOwed = false;
};

std::vector<NamedWarning> namedWarnings;
std::vector<std::string> loggedLines;

void Judge(Log::Level level, std::string_view line) {
    loggedLines.emplace_back(line);
    bool named = level == Log::Level::Info;
    for (NamedWarning& warning : namedWarnings) {
        if (!Text::Contains(line, warning.part)) continue;
        named = true;
        warning.stillOwed = false;
    }
    if (!named) ADD_FAILURE() << "Unexpected warning: " << line;
}

/// Starts every test as a fresh process would start, and holds it to its log.
class Housekeeper : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        namedWarnings.clear();
        loggedLines.clear();
        Prefs() = {};
        ProcessState::ResetAll();
        Random::Seed(1);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        Tasks::EndAll();
        for (const NamedWarning& warning : namedWarnings) {
            if (warning.stillOwed) ADD_FAILURE() << "Expected a warning with: " << warning.part;
        }
    }
};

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

}  // namespace Devaze::Testing

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Devaze::Platform::Log::SetSink(Devaze::Testing::Judge);
    testing::UnitTest::GetInstance()->listeners().Append(new Devaze::Testing::Housekeeper);

    const int status = RUN_ALL_TESTS();
    // A filter that matches nothing is a misnamed suite, not a pass.
    return testing::UnitTest::GetInstance()->test_to_run_count() > 0 ? status : 1;
}
