#pragma once

#include "devserver/Feature.h"

namespace Devaze::DevServer {

/// Plain answers for what the home page asks. It is the first feature, so any other replaces them.
class Placeholders final : public Feature {
public:
    explicit Placeholders(Server& server) : Feature(server) {
        for (const char* id : {
                 "get_wheel",
                 "get_welcome_back",
             }) {
            Serve(id, [](Account&) { return Json::Raw{"{}"}; });
        }
    }
};

}  // namespace Devaze::DevServer
