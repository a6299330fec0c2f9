#include "net/records/CoringaRecords.h"
#include "net/records/TrucoRecords.h"
#include "platform/core/Json.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Devaze::Net {
namespace {

using namespace Platform;

template <class View>
std::optional<View> ReadOrWarn(std::string_view json, const std::string& warning) {
    try {
        return Json::Read<std::optional<View>>(json);
    } catch (const Error& error) {
        Log::Warning(warning + error.what());
        return std::nullopt;
    }
}

}  // namespace

const TrucoSeatDto* TrucoViewDto::SeatOf(int seat) const {
    return FindBy(seats, &TrucoSeatDto::seat, seat);
}

std::string TrucoViewDto::Sanitize(std::string_view json) {
    if (json.empty()) return "{}";
    const std::string text = Text::Replace(json, R"("partnerHand":null)", R"("partnerHand":[])");

    std::string repaired;
    std::string_view rest = text;
    while (true) {
        const size_t open = rest.find(R"("cards":[)");
        const size_t close = rest.find(']', open);
        if (close == std::string_view::npos) return repaired.append(rest);
        repaired += rest.substr(0, open);
        repaired += Text::Replace(rest.substr(open, close - open), "null", R"({"r":-1,"s":-1})");
        rest.remove_prefix(close);
    }
}

std::optional<TrucoViewDto> TrucoViewDto::Parse(std::string_view data) {
    return ReadOrWarn<TrucoViewDto>(Sanitize(data), "Estado do truco ilegível: ");
}

const CoringaSeatDto* CoringaViewDto::SeatOf(int seat) const {
    return FindBy(seats, &CoringaSeatDto::seat, seat);
}

std::optional<CoringaViewDto> CoringaViewDto::Parse(std::string_view data) {
    if (data.empty()) return std::nullopt;
    return ReadOrWarn<CoringaViewDto>(data, "Estado do coringa ilegível: ");
}

}  // namespace Devaze::Net
