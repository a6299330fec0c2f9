#include <optional>

#include <gmock/gmock.h>

#include "platform/core/Prefs.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "platform/core/Task.h"
#include "support/ExpectedLog.h"

namespace Devaze::Testing {
namespace {

using namespace Platform;

/// Starts every test as a fresh process would start, and holds it to its log.
class Housekeeper : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        _log.emplace([](const std::string& problem) { ADD_FAILURE() << problem; });
        Prefs() = {};
        ProcessState::ResetAll();
        Random::Seed(1);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        Tasks::EndAll();
        _log.reset();
    }

    std::optional<LogWatch> _log;
};

}  // namespace
}  // namespace Devaze::Testing

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Devaze::Testing::Housekeeper);

    const int status = RUN_ALL_TESTS();
    // A filter that matches nothing is a misnamed suite, not a pass.
    return testing::UnitTest::GetInstance()->test_to_run_count() > 0 ? status : 1;
}
