#include "net/AppVersionApi.h"
#include "net/StoreApi.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Text.h"
#include "platform/link/Wire.h"

namespace Devaze::Net {

using namespace Platform;

namespace {

struct Document {
    std::optional<std::string> body;  // none when the request did not succeed
    int status = 0;                   // 0 when nothing answered
    std::string failure;
};

/// Fails only when the address is unusable.
Task<Document> GetAsync(std::string baseUrl, std::string path, double timeoutSeconds) {
    while (baseUrl.ends_with('/')) baseUrl.pop_back();
    try {
        const auto response = co_await Wire::FetchAsync({.url = baseUrl + path, .timeoutSeconds = timeoutSeconds});
        if (response.Succeeded()) co_return Document{.body = response.body};
        co_return Document{.status = response.status, .failure = "(erro HTTP)"};
    } catch (const TransportError& error) {
        co_return Document{.failure = error.what()};
    } catch (const TimeoutError& error) {
        co_return Document{.failure = error.what()};
    }
}

}  // namespace

Task<StoreConfigDto> StoreApi::FetchConfigAsync(std::string baseUrl, int timeoutSeconds) {
    const Document document = co_await GetAsync(std::move(baseUrl), "/api/config", timeoutSeconds);
    if (!document.body) throw Error("loja respondeu " + std::to_string(document.status) + " " + document.failure);
    auto config = Json::Read<StoreConfigDto>(*document.body);
    if (config.packages.empty()) throw Error("loja sem pacotes");
    co_return config;
}

Task<std::optional<AppVersionDto>> AppVersionApi::FetchAsync(std::string baseUrl, int timeoutSeconds) {
    try {
        const Document document = co_await GetAsync(std::move(baseUrl), "/api/app-version", timeoutSeconds);
        auto version = Json::Read<AppVersionDto>(document.body.value_or("{}"));
        if (version.latestCode >= 1) co_return version;
    } catch (const std::exception& error) {
        Log::Warning(std::string("Versão do app: ") + error.what());
    }
    co_return std::nullopt;
}

int AppVersionApi::CurrentCode() {
    const std::string info = Resources::LoadText("BuildInfo").value_or("");
    return Text::ParseInt(info.substr(0, info.find(';'))).value_or(0);
}

}  // namespace Devaze::Net
