#pragma once

#include "app/AppRoot.h"
#include "platform/widgets/InputField.h"
#include "root/StatusLine.h"

namespace Devaze::Game {

/// A full-screen panel of the shell, built hidden. Unlike an overlay it keeps its place among the pages, and the Back
/// key never closes it.
class RootPanel {
public:
    RootPanel(const RootPanel&) = delete;
    RootPanel& operator=(const RootPanel&) = delete;

    bool IsShown() const { return Root->IsActive(); }
    void Hide() const { Root->Hide(); }

protected:
    RootPanel(AppRoot& app, std::string_view name);
    ~RootPanel() = default;

    /// A line across the stage, in the display font.
    Label& AddTitle(std::string_view text, int size, float y, float height, Color color = Lux::GoldLight) const;
    /// White text that wraps, from the top of its area.
    Label& AddParagraph(std::string_view name, int size, float alpha, Rect area) const;
    StatusLine AddStatusLine(int size, Rect area) const;
    /// A field in the middle of the stage, for an e-mail address or a password.
    InputField& MakeField(std::string_view hint, float y, bool password) const;

    AppRoot& App;
    Ref<Image> Root;
    Ref<Node> Stage;
};

}  // namespace Devaze::Game
