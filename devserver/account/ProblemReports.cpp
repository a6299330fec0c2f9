/*
 * Checks a player's problem report, counts it against a daily quota and prints it under a new
 * ticket number.
 */
#include "devserver/account/ProblemReports.h"

#include <fmt/core.h>

#include "devserver/core/Calendar.h"

namespace Devaze::DevServer {

ProblemReports::ProblemReports(Server& server) : Feature(server) {
    Serve("report_problem", &ProblemReports::Report);
}

ReportResultDto ProblemReports::Report(Account& caller, const ReportRequestDto& request) {
    const int length = Text::Length(Text::Trim(request.message));
    // Rejected before the quota is touched, so a report of the wrong length does not use one up.
    if (length < 10 || length > 1000) return {.error = "Descreva o problema com 10 a 1000 caracteres."};

    ReportQuota& quota = _quotas[caller];
    // The first report on another day resets `sent` to 0, so five sent yesterday do not count
    // today.
    if (const int today = Calendar::Day(Host.NowMs()); quota.day != today) quota = {.day = today};
    if (quota.sent >= kPerDay) throw Refusal("limite de envios atingido", 429);
    ++quota.sent;

    // Four digits is a minimum: 7 gives R-0007 and 12345 gives R-12345.
    const std::string ticket = fmt::format("R-{:04}", ++*_lastTicket);
    // As JSON, the player's text cannot put control characters on the console.
    Host.Printed.Raise(fmt::format("Problem report {} from {}: {}", ticket, caller.id, Json::Write(request)));
    return {.ok = true, .ticket = ticket};
}

}  // namespace Devaze::DevServer
