#include "devserver/account/PasswordReset.h"
#include "devserver/chat/Chat.h"
#include "devserver/web/WebDocuments.h"

namespace Devaze::DevServer {

void AddFeatures(Server& server) {
    server.Add<PasswordReset>();
    server.Add<Chat>();
    server.Add<WebDocuments>();
}

}  // namespace Devaze::DevServer
