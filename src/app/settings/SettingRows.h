#pragma once

#include <functional>

#include "ui/Settings.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// What a button says and how it looks.
struct ButtonFace {
    std::string_view label;
    Color color;
    /// Of the size that the button was built with.
    float textScale = 1;
};

/// A stored choice among a few steps, with the face of each. A tap goes on to the next step, and wraps.
struct Choice {
    std::vector<ButtonFace> faces;
    std::function<int()> get;
    std::function<void(int)> set;

    /// "DESLIGADO" is step 0 and "LIGADO" step 1.
    static Choice Switch(std::function<bool()> get, std::function<void(bool)> set);
    static Choice Switch(Settings::Flag flag);
    static Choice Steps(Settings::Step step, std::vector<ButtonFace> faces);
};

/// The setting buttons of one screen, most of them in rows of one shape: a card with a title, a subtitle and the
/// button.
class SettingRows {
public:
    /// A widget's place in its row, and the size of its text.
    struct Cell {
        Rect area;
        int fontSize = 0;
    };

    struct Layout {
        Rect first;  ///< the place of the first row
        float step = 0;
        Cell title;
        Cell subtitle;
        Cell button;
    };

    SettingRows(const UiKit& app, Node& parent, const Layout& layout) : _app(app), _parent(parent), _layout(layout) {}
    SettingRows(const SettingRows&) = delete;
    SettingRows& operator=(const SettingRows&) = delete;

    /// Adds a row below the others. Its card is named "Toggle" and the name, or without one the title.
    void AddRow(std::string_view title, std::string_view subtitle, Choice choice, std::string_view name = {});
    /// Adds a button that stands in no row.
    void AddButton(Node& parent, const Cell& cell, Choice choice);

    /// Reads every setting again: another screen may have changed it.
    void Refresh();

private:
    struct Entry {
        Ref<Button> button;
        int fontSize = 0;
        Choice choice;
        int shownStep = -1;
    };

    const UiKit& _app;
    Ref<Node> _parent;
    Layout _layout;
    int _rowCount = 0;
    std::vector<Entry> _entries;
};

}  // namespace Devaze::Game
