#pragma once

#include "devserver/Feature.h"
#include "net/records/AccountRecords.h"
#include "net/records/StoreRecords.h"

namespace Devaze::DevServer {

/// The two documents that the app reads from the web host. Tests may change them.
class WebDocuments final : public Feature {
public:
    explicit WebDocuments(Server& server);

    StoreConfigDto Store;
    AppVersionDto Version;
};

}  // namespace Devaze::DevServer
