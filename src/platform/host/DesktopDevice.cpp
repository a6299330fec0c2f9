/*
 * Backs the device with SDL and a preference file that mirrors the list of scheduled notices.
 * Scheduling, cancelling and showing each change `_notices` first and then rewrite the file. The
 * constructor reads the file back, and from then on each scheduler poll hands over at most one due
 * notice.
 */
#include "platform/host/DesktopDevice.h"

#include <algorithm>

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Text.h"

namespace Devaze::Platform {
namespace {

std::string Key(int notice, std::string_view field) {
    return fmt::format("{}.{}", notice, field);
}

bool IsDue(const ScheduledNotice& notice) {
    return notice.atUtcMs <= Clock::UtcMs();
}

DeviceFacts ReadFacts() {
    DeviceFacts facts;
    facts.model = Text::Or(Text::Trim(Files::Read("/sys/class/dmi/id/product_name").value_or("")), "PC");
    if (utsname system{}; uname(&system) == 0) {
        facts.operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine);
    }
    if (SDL_GetDisplayDPI(0, &facts.dpi, nullptr, nullptr) != 0) facts.dpi = 0;
    return facts;
}

}  // namespace

DesktopDevice::DesktopDevice(const std::string& noticeFile, std::function<void(const ScheduledNotice&)> show)
    : _noticeStore(noticeFile),
      _show(std::move(show)),
      _polling(Scheduler::Polling().Subscribe([this] { ShowDueNotice(); })) {
    Facts = ReadFacts();
    LoadNotices();
}

std::string DesktopDevice::Clipboard() const {
    // SDL allocates the text, so it has to go back through `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void DesktopDevice::Browse(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning(fmt::format("Não foi possível abrir o navegador: {}", SDL_GetError()));
}

void DesktopDevice::Schedule(ScheduledNotice notice) {
    Device::Schedule(std::move(notice));
    SaveNotices();
}

void DesktopDevice::CancelNotices() {
    Device::CancelNotices();
    SaveNotices();
}

void DesktopDevice::LoadNotices() {
    // A notice counts as stored when its "at" key exists, and reading stops at the first gap, so
    // indexes must run from 0 without holes.
    for (int i = 0; _noticeStore.HasKey(Key(i, "at")); ++i) {
        const auto field = [&](std::string_view name) { return _noticeStore.GetString(Key(i, name)); };
        _notices.push_back(
            {field("channel"), field("title"), field("text"), Text::ParseInt64(field("at")).value_or(0)});
    }
    // A time that cannot be parsed was read as 0, so it goes here with the overdue ones.
    std::erase_if(_notices, IsDue);
}

void DesktopDevice::SaveNotices() {
    int count = 0;
    for (const ScheduledNotice& notice : _notices) {
        _noticeStore.SetString(Key(count, "channel"), notice.channel);
        _noticeStore.SetString(Key(count, "title"), notice.title);
        _noticeStore.SetString(Key(count, "text"), notice.text);
        _noticeStore.SetString(Key(count++, "at"), std::to_string(notice.atUtcMs));
    }
    // When three notices shrink to two, the keys of index 2 remain from the last save; left there,
    // they would load again at the next start.
    for (int stale = count; _noticeStore.HasKey(Key(stale, "at")); ++stale) {
        for (const char* field : {"channel", "title", "text", "at"}) _noticeStore.DeleteKey(Key(stale, field));
    }
    _noticeStore.Save();
}

void DesktopDevice::ShowDueNotice() {
    const auto due = std::ranges::find_if(_notices, IsDue);
    if (due == _notices.end()) return;
    // Taken out before the erase, which invalidates the iterator, and saved as gone before `_show`
    // runs, so that a crash there does not show it again at the next start.
    const ScheduledNotice notice = std::move(*due);
    _notices.erase(due);
    SaveNotices();
    _show(notice);
}

}  // namespace Devaze::Platform
