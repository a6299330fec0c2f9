#pragma once

#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// The leading rows of a ranking, on which the player's own stands out.
class TopTen {
public:
    TopTen() = default;
    TopTen(const UiKit& app, Node& card, float top, float rowHeight);

    /// Takes any ranking's entries, with the way its scores are written.
    template <class Entry, class ScoreText>
    void Show(const std::vector<Entry>& entries, ScoreText scoreText) const {
        for (int i = 0; i < Count(_rows); ++i) {
            const Entry* entry = ItemAt(entries, i);
            _rows[i].well->SetActive(entry != nullptr);
            if (entry) _rows[i].Fill(entry->rank, entry->name, scoreText(entry->score), entry->isMe);
        }
    }
    void Hide() const;

private:
    struct Row {
        Ref<Image> well;
        Ref<Label> rank;
        Ref<Label> name;
        Ref<Label> score;

        void Fill(int place, std::string_view player, std::string_view points, bool isMe) const;
    };

    std::array<Row, 10> _rows;
};

}  // namespace Devaze::Game
