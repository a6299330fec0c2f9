/*
 * Keeps two timed bubbles for one seat and lets only one be seen: showing either hides the other
 * first, then raises its own to the front. Each hides itself when its time is up, 2.3 seconds for
 * a reaction and 3 for a chat message.
 */
#include "casino/widgets/CasinoBubbles.h"

#include "table/Reactions.h"
#include "table/TableChat.h"

namespace Devaze::Game {

CasinoBubbles::CasinoBubbles(UiKit& app, Node& parent, Vec2 reactionAt, Vec2 chatAt)
    : _reaction(TimedText::Bubble(app, parent, "Reaction", {reactionAt.x, reactionAt.y, 220, 56}, 26)),
      _chat(TimedText::Bubble(app, parent, "Chat", {chatAt.x, chatAt.y, 252, 92}, 21)) {
    Stretch(*_chat.Text, Insets::Sides(14, 6)).SetWrap();
}

void CasinoBubbles::ShowReaction(std::string_view id) {
    const Reactions::Def look = Reactions::Of(id);
    _chat.Hide();
    _reaction.Text->SetColor(look.color);
    _reaction.Show(look.label, 2.3);
    _reaction.Root->BringToFront();
}

void CasinoBubbles::ShowChat(std::string_view text) {
    _reaction.Hide();
    _chat.Show(TableChat::Short(text), 3);
    _chat.Root->BringToFront();
}

void CasinoBubbles::Hide() {
    _reaction.Hide();
    _chat.Hide();
}

}  // namespace Devaze::Game
