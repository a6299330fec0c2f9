#pragma once

#include "devserver/Feature.h"
#include "net/records/AccountRecords.h"

namespace Devaze::DevServer {

struct ReportQuota {
    int day = 0;
    int sent = 0;
};
BOOST_DESCRIBE_STRUCT(ReportQuota, (), (day, sent))

/// Gives each problem report a ticket number and prints it on the console, a few a day for each player.
class ProblemReports final : public Feature {
public:
    static constexpr int kPerDay = 5;

    explicit ProblemReports(Server& server);

private:
    ReportResultDto Report(Account& caller, const ReportRequestDto& request);

    PerAccount<ReportQuota> _quotas{Host, "reportQuotas"};
    Saved<int> _lastTicket{Host.State, "lastReportTicket"};
};

}  // namespace Devaze::DevServer
