/*
 * Serves the store page and carries out the purchase that its form submits. A GET shows the form
 * for the chosen item; a POST signs the buyer in, runs the sale and shows either the chips
 * delivered or the reason for refusal. `Sell` makes its checks first, then books the spending,
 * adds bonuses or unlocks the pass, credits the account and notifies the player. The spending
 * record decides both the monthly limit and the bonus on a first purchase.
 */
#include "devserver/store/Checkout.h"

#include <fmt/core.h>

#include "devserver/account/ResponsibleGaming.h"
#include "devserver/core/Calendar.h"
#include "devserver/core/Secrets.h"
#include "devserver/store/OfferEvents.h"
#include "devserver/store/SeasonPass.h"
#include "devserver/web/WebDocuments.h"
#include "net/records/MessageRecords.h"

namespace Devaze::DevServer {
namespace {

constexpr int kPurchaseDelivered = 100;

// Escapes `message` but inserts `formHtml` as it is, so whoever builds the form must escape the
// values in it, as `Form` does.
HttpResponse StorePage(int status, std::string_view message, std::string_view formHtml = {}) {
    HttpResponse page = HtmlPage(fmt::format(R"(<!doctype html>
<html lang="pt-BR"><meta charset="utf-8"><title>Loja de teste</title>
<h1>Loja de teste</h1>
<p>O pagamento é de mentira: ninguém é cobrado.</p>
<p><strong>{}</strong></p>
{}</html>
)",
                                             EscapeHtml(message), formHtml));
    page.status = status;
    return page;
}

// The price is split into whole units and two digits of cents: 1905 becomes "19,05".
std::string Form(const StorePackDto& item, std::string_view email) {
    return fmt::format(R"(<h2>{}: {} fichas por R$ {},{:02}</h2>
<form method="post" action="/">
<input type="hidden" name="pacote" value="{}">
<p><label>E-mail <input type="email" name="email" value="{}" required></label></p>
<p><label>Senha <input type="password" name="senha" required></label></p>
<button>Comprar</button>
</form>
)",
                       EscapeHtml(item.name), item.chips, item.priceCents / 100, item.priceCents % 100,
                       EscapeHtml(item.id), EscapeHtml(email));
}

}  // namespace

Checkout::Checkout(Server& server) : Feature(server) {
    Host.WebPort->Route("GET", "/", [this](const WebRequest& request) { return Page(request, false); });
    Host.WebPort->Route("POST", "/", [this](const WebRequest& request) { return Page(request, true); });
}

// Turning the pass into a pack lets `Page` and `Sell` work with one type. Its bonus fields keep
// their defaults.
std::optional<StorePackDto> Checkout::Find(const std::string& itemId) const {
    const StoreConfigDto& store = Host.Get<WebDocuments>().Store;
    if (const StorePackDto* pack = FindBy(store.packages, &StorePackDto::id, itemId)) return *pack;
    if (itemId != store.pass.id) return std::nullopt;
    return StorePackDto{store.pass.id, store.pass.name, store.pass.bonusChips, store.pass.priceCents};
}

HttpResponse Checkout::Page(const WebRequest& request, bool submitted) {
    const auto item = Find(request.Field("pacote"));
    if (!item) return StorePage(404, "Esse pacote não existe. Escolha um na loja do aplicativo.");

    // Built before the sale because a refusal shows it again, with the e-mail filled in and the
    // password empty.
    const std::string form = Form(*item, request.Field("email"));
    if (!submitted) return StorePage(200, "Entre com o e-mail e a senha da sua conta.", form);
    try {
        const int chips = Sell(SignIn(request), *item);
        return StorePage(200, fmt::format("Compra entregue: +{} fichas. Pode voltar ao jogo.", chips));
    } catch (const Refusal& refusal) {
        return StorePage(refusal.Status(), refusal.what(), form);
    }
}

Account& Checkout::SignIn(const WebRequest& request) const {
    Account* account = Host.Accounts.FindByEmail(request.Field("email"));
    // An unknown e-mail and a wrong password get the same answer, so the page doesn't tell which
    // of them failed.
    if (!account || !Secrets::PasswordMatches(request.Field("senha"), account->passwordHash)) {
        throw Refusal("E-mail ou senha incorretos.", 403);
    }
    return *account;
}

int Checkout::Sell(Account& buyer, const StorePackDto& item) {
    SeasonPass& pass = Host.Get<SeasonPass>();
    const bool isPass = item.id == Host.Get<WebDocuments>().Store.pass.id;
    if (isPass && pass.IsPremium(buyer)) throw Refusal("Você já tem o passe premium.");
    if (Host.Get<ResponsibleGaming>().IsPaused(buyer)) throw Refusal("A sua conta está em pausa voluntária.");
    // Must stay the last check: it books the amount, and a refusal after it would count money for
    // a purchase that didn't happen.
    CountSpending(buyer, item.priceCents);

    int chips = item.chips;
    if (isPass) {
        pass.UnlockPremium(buyer);
    } else {
        // The bonus has to be worked out before `boughtChips` is set, or the first purchase would
        // lose its `firstBonus`. Buying the pass doesn't set the flag, so that bonus remains for a
        // later pack.
        chips += BonusOn(buyer, item);
        _spending[buyer].boughtChips = true;
    }
    buyer.Credit(chips);
    Notify(buyer.id, kPurchaseDelivered, NoticeDto{.kind = isPass ? "pass" : "chips", .chips = chips});
    return chips;
}

void Checkout::CountSpending(Account& buyer, int cents) {
    const DateTime today = DateTime::FromMs(Host.NowMs() - Calendar::kBehindUtcMs);
    // Gives each month of each year its own number, so May of one year isn't taken for May of the
    // next.
    const int month = today.year * 12 + today.month;
    Spending& spending = _spending[buyer];
    // Stores the new month and compares the old one in a single step. The sum restarts even if the
    // limit then refuses the purchase.
    if (std::exchange(spending.month, month) != month) spending.cents = 0;

    const int limit = Host.Get<ResponsibleGaming>().View(buyer).limitCents;
    // A limit of zero means none, and reaching it exactly is allowed: with 3000 of 5000 cents
    // spent, 2000 more pass and 2001 don't.
    if (limit > 0 && spending.cents + cents > limit) throw Refusal("Essa compra passa do seu limite do mês.");
    spending.cents += cents;
}

int Checkout::BonusOn(const Account& buyer, const StorePackDto& pack) {
    int bonus = pack.dealBonus + (_spending[buyer].boughtChips ? 0 : pack.firstBonus);
    if (const auto offer = Host.Get<OfferEvents>().Current(); offer.packageId == pack.id) bonus += offer.bonusChips;
    // The cap applies to the sum of all bonuses: for 1,000 chips, bonuses of 200, 500 and 1,000
    // add up to 1,700 and are cut to 1,500.
    return std::min(bonus, pack.chips + pack.chips / 2);  // the offer's rules promise at most 150 %
}

}  // namespace Devaze::DevServer
