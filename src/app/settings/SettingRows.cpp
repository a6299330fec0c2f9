/*
 * Turns stored settings into buttons that step through their values. A tap writes the next step
 * through the Choice and then calls Refresh, which reads all settings back and repaints the
 * buttons whose step differs from the one shown.
 */
#include "app/settings/SettingRows.h"

namespace Devaze::Game {

Choice Choice::Switch(std::function<bool()> get, std::function<void(bool)> set) {
    // The faces are indexed by the bool itself: false reads as 0 and true as 1, so "DESLIGADO" has
    // to come first.
    return {{{"DESLIGADO", kSwitchOff}, {"LIGADO", kSwitchOn}}, std::move(get), std::move(set)};
}

Choice Choice::Switch(Settings::Flag flag) {
    return Switch(flag, [flag](bool on) { flag.Set(on); });
}

Choice Choice::Steps(Settings::Step step, std::vector<ButtonFace> faces) {
    return {std::move(faces), step, [step](int value) { step.Set(value); }};
}

void SettingRows::AddRow(std::string_view title, std::string_view subtitle, Choice choice, std::string_view name) {
    Rect area = _layout.first;
    // With a first row at 130 and a step of 108, the third lands at 130 + 2 * 108 = 346.
    area.y += _layout.step * static_cast<float>(_rowCount++);
    Image& card = Place(_app.Card(_parent, std::string("Toggle").append(name.empty() ? title : name)), area);

    Place(_app.T(card, "Title", _layout.title.fontSize, Align::Left, kWhite), _layout.title.area).SetText(title);
    Place(_app.T(card, "Sub", _layout.subtitle.fontSize, Align::Left, kWhite.WithAlpha(0.55f)), _layout.subtitle.area)
        .SetText(subtitle);
    AddButton(card, _layout.button, std::move(choice));
}

void SettingRows::AddButton(Node& parent, const Cell& cell, Choice choice) {
    Button& button = Place(_app.Btn(parent, "Choice", kSwitchOff, cell.fontSize), cell.area);
    // The handler takes its own copy of the choice, as the original is moved into _entries below.
    // It also holds this object's address, so the rows must stay where they were built.
    button.OnClick([this, choice] {
        // With three faces, step 2 goes to 3 % 3 = 0.
        choice.set((choice.get() + 1) % Count(choice.faces));
        Refresh();
    });
    // Remembers the size as built, so that scales apply to it and don't add up over several taps.
    _entries.push_back({button, button.Caption().FontSize(), std::move(choice)});
}

void SettingRows::Refresh() {
    for (auto& [button, fontSize, choice, shownStep] : _entries) {
        const int step = choice.get();
        // shownStep starts at -1, which is no step, so the first Refresh paints every button.
        if (std::exchange(shownStep, step) == step) continue;

        const ButtonFace& face = choice.faces.at(step);
        Lux::Recolor(button->SetText(face.label), face.color);
        button->Caption().SetFontSize(RoundToInt(static_cast<float>(fontSize) * face.textScale));
    }
}

}  // namespace Devaze::Game
