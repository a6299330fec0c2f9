/*
 * Holds the fixed table of cosmetic items and the ways to search it. An item is found either by
 * what it is, its kind and id, or by how it is earned, its kind, track and level. The table lives
 * as long as the program, so the span and pointers handed out stay valid and can be kept.
 */
#include "devserver/player/ItemCatalog.h"

namespace Devaze::DevServer {
namespace {

// Ids are unique only within a kind: "ouro" is both a frame and a card back. Shop rows spell out
// level 0 to reach the price behind it, while rows such as "achievement" leave both out. The shop
// lists its items in the order of these rows.
constexpr Item kItems[] = {
    {"frame", "bronze", "Moldura Bronze", "free", 5},
    {"frame", "prata", "Moldura Prata", "free", 15},
    {"frame", "esmeralda", "Moldura Esmeralda", "premium", 5},
    {"frame", "ouro", "Moldura Ouro", "premium", 15},
    {"frame", "rubi", "Moldura Rubi", "premium", 25},
    {"frame", "safira", "Moldura Safira", "achievement"},
    {"frame", "diamante", "Moldura Diamante", "premium", 30},
    {"frame", "convite", "Moldura Convite", "referral", 3},
    {"frame", "neon", "Moldura Neon", "shop", 0, 4'000},
    {"frame", "jade", "Moldura Jade", "shop", 0, 8'000},
    {"frame", "platina", "Moldura Platina", "shop", 0, 15'000},
    {"frame", "obsidiana", "Moldura Obsidiana", "shop", 0, 30'000},
    {"frame", "album_ouro", "Moldura Álbum", "album"},

    {"cardback", "vinho", "Verso Vinho", "free", 10},
    {"cardback", "esmeralda", "Verso Esmeralda", "free", 25},
    {"cardback", "ouro", "Verso Ouro", "premium", 10},
    {"cardback", "preto", "Verso Preto", "achievement"},
    {"cardback", "royal", "Verso Royal", "premium", 20},
    {"cardback", "diamante", "Verso Diamante", "referral", 10},
    {"cardback", "neon", "Verso Neon", "shop", 0, 3'000},
    {"cardback", "marmore", "Verso Mármore", "shop", 0, 6'000},
    {"cardback", "carbono", "Verso Carbono", "shop", 0, 12'000},
    {"cardback", "aurora", "Verso Aurora", "shop", 0, 25'000},

    {"felt", "verde", "Verde Cassino", "shop", 0, 2'000},
    {"felt", "vinho", "Vinho", "shop", 0, 4'000},
    {"felt", "roxo", "Ametista", "shop", 0, 6'000},
    {"felt", "grafite", "Grafite", "shop", 0, 8'000},
    {"felt", "oceano", "Oceano", "shop", 0, 15'000},
    {"felt", "ouro_negro", "Ouro Negro", "shop", 0, 50'000},

    {"avatar", "13", "Avatar 13", "free", 20},
    {"avatar", "14", "Avatar 14", "premium", 3},
    {"avatar", "15", "Avatar 15", "premium", 12},
    {"avatar", "16", "Avatar 16", "premium", 22},
    {"avatar", "17", "Avatar 17", "referral", 5},
    {"avatar", "18", "Avatar 18", "season"},

    {"title", "veterano", "Veterano", "free", 30},
    {"title", "vip", "VIP", "premium", 1},
    {"title", "tubarao", "Tubarão", "achievement"},
    {"title", "embaixador", "Embaixador", "referral", 1},
    {"title", "assiduo", "Assíduo", "streak", 14},
    {"title", "incansavel", "Incansável", "streak", 30},
    {"title", "cacador", "Caçador de Chefes", "campaign", 5},
    {"title", "lenda", "Lenda do Feltro", "campaign", 10},
    {"title", "semana_ouro", "Campeão da Semana", "weekly", 1},
    {"title", "semana_prata", "Vice da Semana", "weekly", 2},
    {"title", "semana_bronze", "Pódio da Semana", "weekly", 3},
    {"title", "clube_campeao", "Clube Campeão", "season"},
    {"title", "colecionador", "Colecionador", "album"},
};

}  // namespace

std::span<const Item> AllItems() {
    return kItems;
}

// Both parts must match exactly, including case. "frame" with "ouro" finds Moldura Ouro,
// "cardback" with "ouro" finds Verso Ouro, and an unknown pair gives null, which the caller has to
// check.
const Item* FindItem(std::string_view kind, std::string_view id) {
    for (const Item& item : kItems) {
        if (item.Kind == kind && item.Id == id) return &item;
    }
    return nullptr;
}

// The level must be equal, not merely reached: "title", "streak" and 14 find "assiduo", but 15
// finds nothing. The first match wins, so two rewards of one kind on the same track need different
// levels, or the later row is never returned.
const Item* FindReward(std::string_view kind, std::string_view track, int level) {
    for (const Item& item : kItems) {
        if (item.Kind == kind && item.Track == track && item.Level == level) return &item;
    }
    return nullptr;
}

}  // namespace Devaze::DevServer
