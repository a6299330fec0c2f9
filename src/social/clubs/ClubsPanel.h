/*
 * Declares the clubs overlay, whose code is split between requests and drawing. The request side
 * keeps the busy flag and the armed state of the leave button, and hands the data it receives to
 * Render. Render fills widgets that were built once and creates the list rows anew.
 */
#pragma once

#include "platform/widgets/InputField.h"
#include "root/TapAgain.h"
#include "social/SocialRoot.h"
#include "ui/kit/Overlay.h"
#include "ui/kit/ScrollList.h"

namespace Devaze::Game {

/// The player's club, or the invitation to create one, beside the season's best clubs.
class ClubsPanel : public OverlayOf<SocialRoot> {
public:
    explicit ClubsPanel(SocialRoot& app);

    void Tick() override;

private:
    static constexpr const char* kLeaveLabel = "SAIR DO CLUBE";
    static constexpr const char* kCreateLabel = "CRIAR CLUBE";

    /// What the status line says about one kind of change.
    struct ChangeTexts {
        // Shown while the request runs.
        const char* working;
        const char* success;
        // Shown when no usable reply came. A refusal shows the server's own text instead, if there
        // is one.
        const char* failure;
    };

    void BuildMinePage(Node& card);
    void BuildCreatePage(Node& card);

    void OnOpen() override;
    void Forget();
    void DisarmLeave();
    Task<> Load();
    void Create();
    void Join(const std::string& id);
    void Leave();
    Task<> Change(std::function<Task<ClubResultDto>(PokerClient&)> request, ChangeTexts texts);
    void Apply(const ClubResultDto& result, std::string_view success);

    // ClubsView.cpp
    void Render(const ClubsDto& data);
    void ShowMine(const ClubMineDto& club);
    void ShowTop(const ClubsDto& data);
    void BuildMember(const ClubMemberDto& member, float y);
    // `data` tells whether the player has a club, which one it is, and how many members a club may
    // hold.
    void BuildClub(const ClubSummaryDto& club, float y, const ClubsDto& data);

    Ref<Node> _minePage;
    Ref<Label> _mineName;
    Ref<Label> _mineInfo;
    ScrollList _members;
    Ref<Button> _leaveBtn;

    Ref<Node> _createPage;
    Ref<Label> _createInfo;
    Ref<InputField> _nameInput;
    Ref<Button> _createBtn;

    ScrollList _top;
    Ref<Label> _status;
    Ref<Label> _rules;

    // Handed to BeginCall by Change, and tested by Create and Leave before they start.
    bool _busy = false;
    // Whether a first tap on the leave button is waiting for its second.
    TapAgain _leave;
    Subscription _accountReset;
};

}  // namespace Devaze::Game
