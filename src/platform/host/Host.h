#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Devaze::Platform {

/// All that the app needs of a desktop: the window and its frames, the stored preferences, the device and the sound
/// card. It must outlive the app:
///
///     return Host::Main(argc, argv, [](Host& host) {
///         AppRoot app;
///         host.Run();
///     });
class Host {
public:
    /// Gives `program` a host and returns the exit status. A failure, such as having no display or no GL, becomes
    /// one line on stderr.
    static int Main(int argc, char** argv, const std::function<void(Host&)>& program);

    /// `arguments` is the command line without the program's name. Throws an `Error` without a display or GL.
    explicit Host(std::vector<std::string> arguments = {});
    ~Host();

    /// One frame, when its turn comes; the first comes at once. False once the app has been told that it quits.
    bool RunFrame();
    /// Runs frames until the player, the app or a signal asks to quit.
    void Run();

    /// Frames in which nothing changed are not drawn, and not counted.
    int FramesDrawn() const;

private:
    struct Parts;

    void Quit();

    std::unique_ptr<Parts> _parts;
    bool _hasQuit = false;
};

}  // namespace Devaze::Platform
