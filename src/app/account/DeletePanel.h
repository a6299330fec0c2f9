#pragma once

#include "app/RootPanel.h"

namespace Devaze::Game {

/// Deletes the account, once the player has typed "EXCLUIR".
class DeletePanel : public RootPanel {
public:
    explicit DeletePanel(AppRoot& app);

    void Open() const;

private:
    bool DeleteTextOk() const;
    void RefreshDeletePanel() const;
    void CloseDeletePanel() const;
    Task<> ConfirmDeleteAsync();

    Ref<InputField> _deleteInput;
    StatusLine _deleteMessage;
    Ref<Button> _deleteConfirm;
};

}  // namespace Devaze::Game
