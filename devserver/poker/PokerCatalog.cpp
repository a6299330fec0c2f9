/*
 * Holds the poker lobby's fixed offer and finds its entries by id. Each list is built at its first
 * call and kept until the program ends, so the references handed out stay valid. Tournaments are
 * written once as formats and multiplied by the stakes. The lookups throw for an unknown id, so a
 * caller need not check the result. Presets name their tier or tournament by id, so a renamed
 * entry has to be renamed there too.
 */
#include "devserver/poker/PokerCatalog.h"

namespace Devaze::DevServer::PokerCatalog {
namespace {

// One price level: `factor` multiplies the entry fee and the bounty, and `level` is the least
// strength of the bots.
struct Stake {
    const char* idEnding;
    const char* nameEnding;
    int factor;
    BotLevel level;
};

// The position is handed out as `Stake`, so a row put in the middle renumbers those after it.
constexpr Stake kStakes[] = {
    {"", "", 1, BotLevel::Intermediate},
    {"_alto", " Alto", 10, BotLevel::Advanced},
    {"_vip", " VIP", 50, BotLevel::Expert},
    {"_diamante", " Diamante", 250, BotLevel::Expert},
};

// Gives every format at the first stake, then every format at the next: 11 formats at 4 stakes
// make 44 tournaments. "bounty", with a fee of 2000 and a bounty of 500, becomes "bounty_alto"
// with 20'000 and 5000; its starting stack stays the same.
std::vector<TournamentRules> AtEveryStake(const std::vector<TournamentRules>& formats) {
    std::vector<TournamentRules> all;
    for (int index = 0; index < Count(kStakes); ++index) {
        const Stake& stake = kStakes[index];
        // Taken by value, because each stake must multiply the written prices and not those of the
        // stake before.
        for (TournamentRules rules : formats) {
            rules.Id += stake.idEnding;
            rules.Name += stake.nameEnding;
            rules.EntryFee *= stake.factor;
            rules.Bounty *= stake.factor;
            rules.Stake = index;
            // A format may ask for stronger bots than its stake: "turbo" is Advanced even at the
            // lowest, and Expert from "_vip" on. This relies on BotLevel rising with strength.
            rules.Level = std::max(rules.Level, stake.level);
            all.push_back(std::move(rules));
        }
    }
    return all;
}

template <class Item>
const Item& Required(const Item* item, const char* refusal) {
    if (!item) throw Refusal(refusal, 404);
    return *item;
}

}  // namespace

const std::vector<CashRules>& Tiers() {
    // Each buy-in is 100 big blinds, such as 5000 at 25/50.
    static const std::vector<CashRules> tiers = {
        {"iniciante", "Iniciante", {5, 10}, 1000, BotLevel::Beginner},
        {"amador", "Amador", {25, 50}, 5000, BotLevel::Intermediate},
        {"pro", "Profissional", {100, 200}, 20'000, BotLevel::Advanced},
        {"elite", "Elite", {1000, 2000}, 200'000, BotLevel::Expert},
        {"lenda", "Lenda", {5000, 10'000}, 1'000'000, BotLevel::Expert},
    };
    return tiers;
}

const std::vector<CashRules>& OmahaTiers() {
    // Ids and names must differ from those in Tiers(): Poker counts players by tier id and picks a
    // table by name, over the cash tables of both games.
    static const std::vector<CashRules> tiers = {
        {"plo_iniciante", "Omaha Iniciante", {5, 10}, 1000, BotLevel::Beginner, Game::Omaha},
        {"plo_amador", "Omaha Amador", {25, 50}, 5000, BotLevel::Intermediate, Game::Omaha},
        {"plo_pro", "Omaha Profissional", {100, 200}, 20'000, BotLevel::Advanced, Game::Omaha},
    };
    return tiers;
}

const std::vector<TournamentRules>& Tournaments() {
    // Prices are those of the lowest stake. "bronze" and "prata" are also the ids in kTicketKinds,
    // so these change together.
    static const std::vector<TournamentRules> tournaments = AtEveryStake({
        {.Id = "bronze", .Name = "Sit & Go Bronze", .EntryFee = 500},
        {.Id = "turbo", .Name = "Turbo", .EntryFee = 1000, .Turbo = true, .Level = BotLevel::Advanced},
        {.Id = "duelo", .Name = "Duelo", .EntryFee = 1000, .Seats = 2, .Turbo = true},
        {.Id = "prata", .Name = "Sit & Go Prata", .EntryFee = 2000},
        {.Id = "ouro", .Name = "Sit & Go Ouro", .EntryFee = 5000, .Seats = 9, .StartStack = 3000},
        {.Id = "spin", .Name = "Spin", .EntryFee = 500, .Seats = 3, .StartStack = 500, .Spin = true},
        {.Id = "super_spin", .Name = "Super Spin", .EntryFee = 2000, .Seats = 3, .StartStack = 500, .Spin = true},
        {.Id = "bounty", .Name = "Caça-Cabeças", .EntryFee = 2000, .Bounty = 500},
        {.Id = "recompra", .Name = "Segunda Chance", .EntryFee = 1000, .Rebuys = 2},
        {.Id = "pontual", .Name = "Pontual", .EntryFee = 1500, .ScheduleMinutes = 5},
        {.Id = "gala", .Name = "Gala", .EntryFee = 4000, .Seats = 9, .StartStack = 3000, .ScheduleMinutes = 30},
    });
    return tournaments;
}

const std::vector<Preset>& Presets() {
    // Each preset fills either the tier or the tournament. A cash preset's name must be unlike
    // that of any tier or other preset, or JoinCash would mix their tables. The last two numbers,
    // the hands to win and the chips to have, may be left out when nothing is asked.
    static const std::vector<Preset> presets = {
        {"mesa_iniciante", "Mesa Iniciante", "Apostas baixas e bots tranquilos para aprender o jogo.", "iniciante", "",
         "", "classico", 4},
        {"cassino_classico", "Cassino Clássico", "Feltro verde, mesa cheia e bots que já sabem jogar.", "amador", "",
         "verde", "cassino", 6, 10},
        {"salao_vinho", "Salão Vinho", "Mesa profissional em clima de salão, com bots afiados.", "pro", "", "vinho",
         "veludo", 6, 30},
        {"high_roller", "High Roller", "Apostas altíssimas, feltro ouro negro e bots experts.", "elite", "",
         "ouro_negro", "ouro", 6, 100, 200'000},
        {"torneio_turbo", "Torneio Turbo", "Sit & Go de 6 jogadores com blinds que sobem a cada nível.", "", "turbo",
         "grafite", "torneio", 6, 5},
    };
    return presets;
}

// Searches the plain tiers alone: "plo_pro" is unknown here and found by OmahaTier.
const CashRules& Tier(const std::string& id) {
    return Required(FindBy(Tiers(), &CashRules::TierId, id), "nível desconhecido");
}

const CashRules& OmahaTier(const std::string& id) {
    return Required(FindBy(OmahaTiers(), &CashRules::TierId, id), "nível desconhecido");
}

const TournamentRules& Tournament(const std::string& id) {
    return Required(FindBy(Tournaments(), &TournamentRules::Id, id), "torneio desconhecido");
}

const Preset& PresetNamed(const std::string& id) {
    return Required(FindBy(Presets(), &Preset::Id, id), "campo desconhecido");
}

std::string NameOf(BotLevel level) {
    // Indexed by the value of the enum, so the names keep its order, and a new level needs its
    // name here or the read runs past the end.
    constexpr const char* kNames[] = {"iniciante", "intermediario", "avancado", "expert"};
    return kNames[static_cast<int>(level)];
}

}  // namespace Devaze::DevServer::PokerCatalog
