#pragma once

#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// A round picture in a list, and the ring of the frame that its owner wears.
class Portrait {
public:
    Portrait() = default;
    /// Hidden until it is shown something. The ring reaches `ringMargin` beyond the picture.
    Portrait(const UiKit& app, Node& parent, Rect area, float ringMargin = 9);

    /// The face of an avatar seed. Without a frame there is no ring.
    void ShowFace(int seed, const std::string& frameId = {}) const;
    void ShowPicture(Sprite picture) const;
    void Hide() const;

private:
    const UiKit* _app = nullptr;
    Ref<Image> _picture;
    Ref<Image> _ring;
};

/// A row that stands for a player or a club: a card with a portrait and a name. Its owner adds the rest.
struct PlayerRow {
    struct Layout {
        Rect portrait;
        Rect name;
        int nameSize = 32;
    };

    PlayerRow() = default;
    PlayerRow(const UiKit& app, Node& parent, Rect area, const Layout& layout, bool highlight = false);

    /// Shows a player of any record that has a `userId`, a `name`, an `avatar` and perhaps a `frame`, unmasked.
    template <class Player>
    void Show(const Player& player, std::string_view suffix = {}) const {
        std::string frame;
        if constexpr (requires { player.frame; }) frame = player.frame;
        ShowPlayer(player.userId, player.name, player.avatar, frame, suffix);
    }

    /// It takes taps without changing its look.
    Ref<Button> Card;
    Portrait Face;
    Ref<Label> Name;

private:
    void ShowPlayer(const std::string& userId, const std::string& name, int avatar, const std::string& frame,
                    std::string_view suffix) const;
};

/// A button that removes a friend or leaves a club.
inline constexpr Color kMaroon{0.5f, 0.2f, 0.22f};

/// Follows the name in the player's own row.
inline constexpr std::string_view kYouSuffix = "  (você)";

/// A white label for a name, which shrinks rather than run into what lies beside it.
Label& AddName(const UiKit& app, Node& parent, int size, Rect area);

/// "1.250 pts".
std::string Points(int points);

}  // namespace Devaze::Game
