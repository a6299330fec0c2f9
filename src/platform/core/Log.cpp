#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace Devaze::Platform::Log {
namespace {

Sink& CurrentSink() {
    static auto* sink = new Sink;  // never freed: destructors of statics may log
    return *sink;
}

void Write(Level level, const char* tag, std::string_view line) {
    if (const Sink& sink = CurrentSink()) return sink(level, line);
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(line.size()), line.data());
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
