#pragma once

#include "platform/core/Text.h"
#include "root/StatusLine.h"
#include "social/SocialRoot.h"
#include "ui/Formats.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

/// The line on which a tab tells how its operation went. Its red follows the colour-blind setting.
class CodeStatus {
public:
    CodeStatus() = default;
    CodeStatus(const UiKit& app, Node& parent, Rect area);

    void Working(std::string_view text) const { _line.Show(text, Lux::Muted); }
    void Done(std::string_view text) const { _line.Show(text, Lux::Mint); }
    void Fail(std::string_view text) const { _line.Show(text, ExtraFmt::Bad()); }
    void Clear() const { _line.Clear(); }

    /// Whether the server said yes. Otherwise the line tells why not, with `fallback` for a refusal without a text.
    template <class Record>
    bool Accepted(const Reply<Record>& reply, std::string_view fallback) const {
        if (reply && reply->ok) return true;
        Fail(reply ? Text::Or(reply->error, fallback) : "Não foi possível agora. Tente de novo.");
        return false;
    }

private:
    StatusLine _line;
};

/// What the two tabs of the friends panel share: each shows a code to hand out, takes one in, and leads to a table.
class CodePage {
public:
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    Ref<Node> Root;

protected:
    static constexpr int kCodeLength = 6;
    static constexpr const char* kEnterFailed = "Não foi possível entrar na mesa";

    /// `busy` is the panel's one flag.
    CodePage(SocialRoot& app, Overlay& panel, Node& stage, bool& busy, std::string_view name);
    ~CodePage() = default;

    void AddHeading(Node& card, std::string_view text, int size, Rect area) const;
    void AddNote(Node& parent, std::string_view text, Rect area) const;
    /// A well, and the label in it that shows a code.
    Label& AddCodeWell(Node& card, int size, Rect area) const;

    /// Closes the panel and takes a seat at that match.
    void EnterTable(const std::string& matchId, const std::string& code, const std::string& loadingText) const;

    SocialRoot& App;
    Overlay& Panel;
    bool& Busy;
};

}  // namespace Devaze::Game
