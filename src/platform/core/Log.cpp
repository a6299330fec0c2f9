#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "platform/core/Text.h"

namespace Devaze::Platform::Log {
namespace {

Sink& CurrentSink() {
    static auto* sink = new Sink;  // never freed: destructors of statics may log
    return *sink;
}

bool IsPlainAscii(std::string_view line) {
    return std::ranges::all_of(line, [](char byte) { return byte >= ' ' && byte <= '~'; });
}

std::string Printable(std::string_view line) {
    if (IsPlainAscii(line)) return std::string(line);
    std::string printable;
    printable.reserve(line.size());
    while (!line.empty()) {
        const std::string_view rest = line;
        const char32_t character = Text::TakeFirst(line);
        if (!Text::IsControl(character)) {
            // A byte that is not UTF-8 reads as U+FFFD, which is written as such.
            const std::string_view bytes = rest.substr(0, rest.size() - line.size());
            printable += character == 0xFFFD ? Text::Encode({&character, 1}) : std::string(bytes);
        } else {
            const auto code = static_cast<uint32_t>(character);
            printable += code < 0x80 ? fmt::format("\\x{:02x}", code) : fmt::format("\\u{:04x}", code);
        }
    }
    return printable;
}

/// A line may carry a whole reply of the server, up to a mebibyte: past this many UTF-16 units it is cut, and "…"
/// says so.
constexpr int kLongestLine = 4096;

void Write(Level level, const char* tag, std::string_view text) {
    const std::string kept = Text::Cut(text, kLongestLine);
    std::string line = Printable(kept);
    if (kept.size() < text.size()) line += "…";
    if (const Sink& sink = CurrentSink()) return sink(level, line);
    std::fprintf(stderr, "[%s] %s\n", tag, line.c_str());
}

}  // namespace

void Info(std::string_view line) {
    Write(Level::Info, "info", line);
}

void Warning(std::string_view line) {
    Write(Level::Warning, "warning", line);
}

void Error(std::string_view line) {
    Write(Level::Error, "error", line);
}

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

}  // namespace Devaze::Platform::Log
