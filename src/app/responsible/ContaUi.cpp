/*
 * The account panels get their money and date texts and their text fields here, so that all of
 * them read and look alike. Amounts are whole cents and are split with integer arithmetic, so no
 * rounding takes place.
 */
#include "app/responsible/ContaUi.h"

#include <fmt/core.h>

#include "platform/core/Clock.h"
#include "ui/Formats.h"
#include "ui/kit/ExtraInput.h"

namespace Devaze::Game::ContaUi {

std::string Money(int cents) {
    const std::string reais = "R$ " + PageStyle::Chips(cents / 100);
    // 1250 cents splits into 12 and 50, giving "R$ 12,50". 1205 keeps its zero as "R$ 12,05", and
    // 1200 drops the decimals.
    return cents % 100 == 0 ? reais : fmt::format("{},{:02}", reais, cents % 100);
}

std::string DateBr(int64_t unixMs) {
    constexpr int64_t kBehindUtcMs = 3 * 3'600'000LL;
    // A negative time counts as 0. The shift comes before the split into day and month, so 01:00
    // UTC on the 10th is still the 9th here.
    const DateTime date = DateTime::FromMs(std::max<int64_t>(unixMs, 0) - kBehindUtcMs);
    return fmt::format("{:02}/{:02}", date.day, date.month);
}

InputField& MakeInput(const UiKit& app, Node& parent, std::string_view hint, Rect area, int fontSize, bool multiline) {
    const ExtraInput::Look look{.textSize = fontSize,
                                .hintSize = fontSize,
                                .align = multiline ? Align::UpperLeft : Align::Left,
                                .hintColor = kWhite.WithAlpha(0.5f),
                                .padding = Insets::Sides(24, 14)};
    InputField& field = ExtraInput::Make(app, parent, hint, area, 0, look)
                            .SetContent(InputField::Content::Standard)
                            .SetMultiline(multiline);
    // The typed text wraps only with several lines, since one line scrolls sideways to the caret.
    field.Placeholder().SetWrap();
    return field;
}

}  // namespace Devaze::Game::ContaUi
