#pragma once

#include "platform/widgets/InputField.h"
#include "social/friends/CodePage.h"

namespace Devaze::Game {

/// Creates a poker table that only those with its code enter, or enters one by its code.
class PrivateTablePage final : public CodePage {
public:
    PrivateTablePage(SocialRoot& app, Overlay& panel, Node& stage, bool& busy);

    /// The first stake, no bots and no table. The typed code stays.
    void OnOpen();
    /// Drops all that it shows of the account.
    void Forget();

private:
    void BuildCreateCard();
    void BuildJoinCard();

    void RefreshTiers();
    void RefreshBots();
    void ShowCreated(std::optional<PrivateTableDto> table);

    Task<> CreateTable();
    void CopyCode() const;
    void EnterCreated() const;
    Task<> JoinByCode();

    std::vector<Ref<Button>> _tierBtns;
    Ref<Label> _tierInfo;
    Ref<Button> _botsBtn;
    CodeStatus _createStatus;
    Ref<Label> _createdCode;
    Ref<Button> _copyBtn;
    Ref<Button> _enterCreated;
    Ref<InputField> _joinInput;
    CodeStatus _joinStatus;

    int _tierIndex = 0;
    bool _bots = false;
    std::optional<PrivateTableDto> _created;
};

}  // namespace Devaze::Game
