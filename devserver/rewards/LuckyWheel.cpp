#include "devserver/rewards/LuckyWheel.h"

#include "devserver/core/Calendar.h"
#include "devserver/player/Items.h"
#include "platform/core/Math.h"

namespace Devaze::DevServer {
namespace {

const std::vector<WheelSegmentDto> kSegments{
    {"c500", "chips", 500, "", "500 fichas", 0.3f},
    {"c1000", "chips", 1000, "", "1.000 fichas", 0.22f},
    {"c2000", "chips", 2000, "", "2.000 fichas", 0.125f},
    {"c5000", "chips", 5000, "", "5.000 fichas", 0.06f},
    {"c10000", "chips", 10'000, "", "10.000 fichas", 0.02f},
    {"c50000", "chips", 50'000, "", "50.000 fichas", 0.005f},
    {"xp50", "xp", 50, "", "50 XP", 0.16f},
    {"xp150", "xp", 150, "", "150 XP", 0.08f},
    {"t_prata", "ticket", 1, "prata", "Ingresso Prata", 0.03f},
};

}  // namespace

LuckyWheel::LuckyWheel(Server& server) : Feature(server) {
    Serve("get_wheel", &LuckyWheel::View);
    Serve("spin_wheel", &LuckyWheel::Spin);
}

WheelDto LuckyWheel::View(Account& caller) {
    const LastSpin& last = _lastSpins[caller];
    const bool available = last.day != Calendar::Day(Host.NowMs());
    return {.available = available,
            .nextInMs = available ? 0 : Calendar::MsToNextDay(Host.NowMs()),
            .lastSegment = last.segment,
            .segments = kSegments};
}

int LuckyWheel::Draw() const {
    int thousandths = Host.Dice.Int(0, 1000);
    for (int index = 0; index < Count(kSegments) - 1; ++index) {
        thousandths -= RoundToInt(kSegments[index].chance * 1000);
        if (thousandths < 0) return index;
    }
    return Count(kSegments) - 1;
}

WheelSpinDto LuckyWheel::Spin(Account& caller) {
    if (!View(caller).available) return {.error = "Você já girou hoje", .wheel = View(caller)};

    const int index = FixedSegment ? *FixedSegment : Draw();
    const WheelSegmentDto& won = kSegments.at(index);
    _lastSpins[caller] = {Calendar::Day(Host.NowMs()), won.id};
    if (won.kind == "chips") caller.Credit(won.amount);
    if (won.kind == "xp") caller.xp += won.amount;
    if (won.kind == "ticket") Host.Get<Items>().Grant(caller, "ticket", won.ticket, won.amount);

    const WheelPrizeDto prize{won.id, won.kind, won.amount, won.ticket, won.label};
    return {.ok = true, .index = index, .prize = prize, .wheel = View(caller)};
}

}  // namespace Devaze::DevServer
