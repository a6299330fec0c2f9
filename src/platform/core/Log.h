#pragma once

#include <functional>
#include <string_view>

/// The process log. Lines go to stderr unless a sink takes them. Never log a credential.
///
/// A line may carry a server's text, so no byte of it reaches a terminal as it came: a control character is written
/// as an escape, "\x1b" for those of ASCII and "\u009b" for those beyond, and a byte that is not UTF-8 as U+FFFD.
/// A line is cut at 4,096 UTF-16 units, with "…" after it. Sinks get the line so written.
namespace Devaze::Platform::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

using Sink = std::function<void(Level, std::string_view)>;

/// Sends the lines elsewhere (an empty sink means stderr) and returns the sink that had them.
Sink SetSink(Sink sink);

}  // namespace Devaze::Platform::Log
