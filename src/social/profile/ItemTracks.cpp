/*
 * Turns an item's track and level into the texts and the colour that tell how to get it. Tag,
 * colour and hint come from one table row, so a further track needs no more than a further row
 * unless its wording also depends on the kind of item.
 */
#include "social/profile/ItemTracks.h"

#include <fmt/core.h>

#include "ui/Formats.h"
#include "ui/kit/Palette.h"

namespace Devaze::Game::ItemTracks {
namespace {

/// In the tag and the hint, {0} is the item's level and {1} that many friends.
struct Track {
    std::string_view id;
    std::string_view tag;
    std::string_view hint;
    Color color = Lux::Muted;
};

constexpr Track kFreePass{"free", "NV {0}", "desbloqueie no Passe grátis, nível {0}"};
constexpr Track kTracks[] = {
    {"shop", "VITRINE", "compre com fichas na Loja › Vitrine de estilo"},
    {"album", "ÁLBUM", "complete páginas do Álbum (Perfil › Álbum)"},
    {"season", "TEMPORADA", "prêmio do fim da temporada (Ranking › Temporada)", Lux::GoldLight},
    {"weekly", "SEMANA", "prêmio do torneio da semana (pódio)"},
    {"streak", "SEQUÊNCIA", "entre no jogo vários dias seguidos"},
    {"premium", "NV {0}", "desbloqueie no Passe Premium, nível {0}", Lux::GoldLight},
    {"campaign", "CAMPANHA", "avance na Campanha contra os chefes"},
    {"referral", "INDIQUE {0}", "indique {1} (toque em Indicar amigos no menu)", Lux::GoldLight},
    {"achievement", "CONQUISTA", "desbloqueie nas Conquistas"},
};

const Track& TrackOf(const ItemViewDto& item) {
    const Track* track = FindBy(kTracks, &Track::id, item.track);
    return track ? *track : kFreePass;
}

// The pattern is known only at run time, so fmt checks it when it is used, not when it is
// compiled. Both arguments are passed for every pattern, and a pattern may leave them out.
std::string Fill(std::string_view pattern, int level) {
    return fmt::format(fmt::runtime(pattern), level, PageStyle::Counted(level, "amigo", "amigos"));
}

}  // namespace

std::string TrackTag(const ItemViewDto& item, bool titleList) {
    // A premium item of level 12 reads "PREMIUM NV 12" among the titles and "NV 12" on other
    // cells.
    return (titleList && item.track == "premium" ? "PREMIUM " : "") + Fill(TrackOf(item).tag, item.level);
}

Color TagColor(const ItemViewDto& item) {
    return TrackOf(item).color;
}

std::string TrackHint(std::string_view kind, const ItemViewDto& item) {
    // Depends on the kind as well as the track, so the table cannot express it.
    if (kind == "avatar" && item.track == "season") {
        return "ganhe com 100 pontos no mês em que ele for o prêmio (Ranking › Temporada)";
    }
    return Fill(TrackOf(item).hint, item.level);
}

}  // namespace Devaze::Game::ItemTracks
