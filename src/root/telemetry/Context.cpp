/*
 * Builds the JSON context that goes with a batch of telemetry events, and makes random ids.
 * BuildContext reads the device facts, reduces the platform and the device to a few fixed words,
 * filters the free text, and adds the visitor's id from the preferences. NewId serves that visitor
 * id, and the event queue uses it for event ids too.
 */
#include "root/telemetry/Context.h"

#include <cmath>

#include "net/Payload.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/gfx/Screen.h"
#include "platform/host/Device.h"
#include "ui/Prelude.h"

namespace Devaze::Game::Telemetry {
namespace {

constexpr const char* kVisitorKey = "tm_vid";
constexpr float kTabletInches = 7;

// An empty stored value counts as no id yet. The new one is saved at once, so later calls and
// later runs read the same visitor.
std::string Visitor() {
    if (Prefs().GetString(kVisitorKey).empty()) {
        Prefs().SetString(kVisitorKey, NewId('v'));
        Prefs().Save();
    }
    return Prefs().GetString(kVisitorKey);
}

std::string PlatformName(const DeviceFacts& facts) {
    const std::string name = Text::Lower(facts.platform);
    return name == "android" || name == "ios" || name == "web" ? name : "desktop";
}

std::string DeviceKind(const DeviceFacts& facts) {
    const std::string platform = PlatformName(facts);
    if (platform == "ios") return facts.model.starts_with("iPad") ? "tablet" : "iphone";
    if (platform != "android") return "desktop";
    // The screen's diagonal in inches: 2000x1200 at 240 dpi gives about 9.7, a tablet, while
    // 2400x1080 at 400 dpi gives about 6.6, a phone. The dpi test comes first to avoid a division
    // by zero, so an unknown density counts as a phone.
    const bool large = facts.dpi > 0 && std::hypot(Screen::Width(), Screen::Height()) / facts.dpi >= kTabletInches;
    return large ? "tablet" : "android";
}

// Works on whole characters, so accented letters survive. The cut comes last, so dropped
// characters do not use up the limit: "Android 14 (x/y)" becomes "Android 14 xy".
std::string Clean(std::string_view text, int limit) {
    std::u32string kept = Text::Decode(text);
    std::erase_if(kept, [](char32_t character) {
        return !Text::IsLetterOrDigit(character) && std::u32string_view(U" -._").find(character) == std::string::npos;
    });
    return Text::Cut(Text::Encode(kept), limit);
}

}  // namespace

std::string NewId(char prefix) {
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string id(1, prefix);
    for (int i = 0; i < 12; ++i) id += kAlphabet[Random::Int(0, Count(kAlphabet))];
    return id;
}

std::string BuildContext(const std::string& session) {
    const DeviceFacts& facts = Device::Current().Facts;
    return Payload("visitor", Visitor(), "session", session, "platform", PlatformName(facts), "device",
                   DeviceKind(facts), "os", Clean(facts.operatingSystem, 24), "version",
                   Clean(BuildSettings::kVersion, 16), "utm_source", "", "utm_medium", "", "utm_campaign", "",
                   "referrer", "");
}

}  // namespace Devaze::Game::Telemetry
