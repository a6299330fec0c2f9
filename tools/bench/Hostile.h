#pragma once

namespace Devaze::Testing {

/// The worst frame, in milliseconds, while the app takes in and draws the longest texts that a socket message or a
/// reply may carry: a chat line, a refused move's status and a showdown's hand name, each one letter with half a
/// million accents, and a friends list as long as a reply may be.
double MeasureHostileWorstMs();

}  // namespace Devaze::Testing
