/*
 * Keeps one on/off number for each kind of reminder in the preferences and supplies the kind's
 * texts. Get and Set build the same key from the kind's id, and the id and both texts come from a
 * single table.
 */
#include "app/reminders/NotifyPrefs.h"

#include <algorithm>
#include <string>

#include "platform/core/Prefs.h"

namespace Devaze::Game::NotifyPrefs {
namespace {

using Platform::Prefs;

struct KindTexts {
    std::string_view id;
    std::string_view title;
    std::string_view sub;
};

const KindTexts& TextsOf(NotifyKind kind) {
    // Indexed by the enum's value, so the rows must follow the order of NotifyKind. Being static,
    // the table outlives the returned reference.
    static constexpr std::array<KindTexts, All.size()> kByKind{{
        {"bonus", "Bônus diário pronto", "Avisa quando dá para resgatar as fichas do dia"},
        {"roleta", "Roleta liberada", "Avisa quando a roleta da sorte pode girar de novo"},
        {"freeroll", "Freeroll do dia", "Avisa quando o freeroll volta a ficar disponível"},
        {"torneio", "Torneio relâmpago", "Avisa 10 minutos antes do próximo torneio agendado"},
        {"sequencia", "Sequência em risco", "Avisa antes de você perder os dias seguidos de login"},
    }};
    return kByKind[static_cast<size_t>(kind)];
}

std::string KeyOf(NotifyKind kind) {
    // The wheel's key is "notif_roleta". Changing an id would orphan the saved choice and bring
    // back the default.
    return std::string("notif_").append(Id(kind));
}

}  // namespace

bool Get(NotifyKind kind) {
    // The comparison supplies the default as 1 or 0; a stored number other than 1 reads as off.
    return Prefs().GetInt(KeyOf(kind), kind != NotifyKind::Flash) == 1;
}

void Set(NotifyKind kind, bool on) {
    Prefs().SetInt(KeyOf(kind), on);
    Prefs().Save();
}

bool AnyOn() {
    return std::ranges::any_of(All, Get);
}

std::string_view Id(NotifyKind kind) {
    return TextsOf(kind).id;
}

std::string_view Title(NotifyKind kind) {
    return TextsOf(kind).title;
}

std::string_view Sub(NotifyKind kind) {
    return TextsOf(kind).sub;
}

}  // namespace Devaze::Game::NotifyPrefs
