/*
 * Gives players a code to share, pays whoever redeems one, and pays the code's owner once that
 * friend finishes a hand. The two payments are linked only by the stored record: Redeem notes
 * `invitedBy`, and RewardInviter, called for finished hands, acts on it once and sets `counted`.
 * Prizes builds the one list that both View and RewardInviter read, so what is shown and what is
 * granted agree.
 */
#include "devserver/player/Referrals.h"

#include <algorithm>

#include "devserver/player/Items.h"

namespace Devaze::DevServer {
namespace {

constexpr int kCodeLength = 6;
constexpr int kXpPerFriend = 100;

/// By the number of friends that they take.
std::vector<Item> Prizes() {
    std::vector<Item> prizes{{"ticket", "bronze", "Ingresso Bronze", "referral", 2},
                             {"ticket", "prata", "Ingresso Prata", "referral", 7}};
    for (const Item& item : AllItems()) {
        if (item.Track == "referral") prizes.push_back(item);
    }
    // View needs the ascending order to find the next prize. The sort is stable, so for equal
    // numbers of friends a ticket stays ahead of a catalogue item.
    std::ranges::stable_sort(prizes, {}, &Item::Level);
    return prizes;
}

}  // namespace

Referrals::Referrals(Server& server) : Feature(server) {
    Serve("get_referral", &Referrals::View);
    Serve("redeem_referral", &Referrals::Redeem);
    Hear(Host.HandFinished, [this](Account& player, const Outcome&) { RewardInviter(player); });
}

const std::string& Referrals::CodeOf(const Account& player) {
    // A reference into the stored record, so the assignment below keeps the code. The loop draws
    // again while someone already has the one drawn.
    std::string& code = _referrals[player].code;
    while (code.empty()) {
        const std::string drawn = Host.Dice.Code(kCodeLength);
        if (!FindByCode(drawn)) code = drawn;
    }
    return code;
}

Account* Referrals::FindByCode(std::string_view code) {
    const std::string wanted = Text::Upper(Text::Trim(code));
    // Records exist before their code is drawn, so an empty search would otherwise match one of
    // those.
    if (wanted.empty()) return nullptr;
    for (const auto& [userId, referral] : _referrals.All()) {
        if (referral.code == wanted) return Host.Accounts.Find(userId);
    }
    return nullptr;
}

ReferralDto Referrals::View(Account& caller) {
    ReferralDto view{.code = CodeOf(caller), .count = _referrals[caller].friends};
    for (const Item& prize : Prizes()) {
        const std::string label(prize.Name);
        const bool reached = view.count >= prize.Level;
        view.milestones.push_back({prize.Level, label, reached});
        // A count of 0 means that none is chosen yet, so the first prize out of reach wins. With 3
        // friends and no catalogue prize before 7, that is the one at 7, with 4 to go.
        if (!reached && view.nextMilestone.count == 0)
            view.nextMilestone = {prize.Level, prize.Level - view.count, label};
    }
    return view;
}

ReferralRedeemDto Referrals::Redeem(Account& caller, const RedeemReferralRequest& request) {
    Referral& referral = _referrals[caller];
    if (!referral.invitedBy.empty()) return {.error = "Você já usou o código de um amigo."};
    const Account* inviter = FindByCode(request.code);
    if (!inviter) return {.error = "Código não encontrado."};
    if (inviter == &caller) return {.error = "Esse é o seu próprio código."};

    // Only noted here. The inviter is paid at the caller's next finished hand, even if the caller
    // had played before redeeming.
    referral.invitedBy = inviter->id;
    caller.Credit(kWelcomeChips);
    return {.ok = true, .granted = kWelcomeChips};
}

void Referrals::RewardInviter(const Account& player) {
    Referral& referral = _referrals[player];
    Account* inviter = Host.Accounts.Find(referral.invitedBy);
    if (!inviter || referral.counted) return;

    referral.counted = true;
    inviter->Credit(kChipsPerFriend);
    inviter->xp += kXpPerFriend;
    const int friends = ++_referrals[*inviter].friends;
    for (const Item& prize : Prizes()) {
        // Equal, not at least: the count rises by one per friend and passes each level once.
        // Otherwise the ticket for 2 friends would be granted again with the third.
        if (prize.Level == friends) Host.Get<Items>().Grant(*inviter, prize.Kind, prize.Id);
    }
}

}  // namespace Devaze::DevServer
