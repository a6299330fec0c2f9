#pragma once

#include <optional>
#include <string>

#include "devserver/Feature.h"
#include "net/records/RewardRecords.h"

namespace Devaze::DevServer {

/// One free spin a day.
class LuckyWheel final : public Feature {
public:
    explicit LuckyWheel(Server& server);

    /// For tests: the segment on which every spin stops.
    std::optional<int> FixedSegment;

private:
    struct LastSpin {
        int day = 0;
        std::string segment;
        BOOST_DESCRIBE_CLASS(LastSpin, (), (day, segment), (), ())
    };

    WheelDto View(Account& caller);
    WheelSpinDto Spin(Account& caller);
    int Draw() const;

    PerAccount<LastSpin> _lastSpins{Host, "wheel"};
};

}  // namespace Devaze::DevServer
