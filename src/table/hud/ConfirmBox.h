#pragma once

#include "table/hud/TableWidgets.h"

namespace Devaze::Game {

/// A question over the whole table, with a way back and a red way on. Either button closes it.
class ConfirmBox {
public:
    struct Look {
        std::string_view name;
        /// With markup.
        std::string_view message;
        int messageSize = 0;
        TableWidgets::Fractions box, messageArea;
        /// The buttons' top, as a fraction of the box.
        float buttonsTop = 0;
        std::string_view cancel;
        Color cancelColor;
        std::string_view confirm;
    };

    ConfirmBox(const UiKit& kit, Node& parent, const Look& look);

    void Show();
    void Hide() { _veil->Hide(); }

    Event<> Confirmed;

private:
    Ref<Image> _veil;
};

}  // namespace Devaze::Game
