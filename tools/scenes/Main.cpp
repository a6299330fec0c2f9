/*
 * Parses a request from the command line, validates it and hands it to one of the scene commands.
 * Serve tries the actions in a fixed order: list, show, shoot, and otherwise check. Bad input and
 * setup errors surface as exceptions that main prints, while failed scenes come back as false;
 * either way the exit status is a failure.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/core/Text.h"
#include "tools/scenes/Commands.h"

using namespace Devaze::Testing;

namespace {

constexpr int kLargestSide = 8192;

struct Request {
    bool list = false;
    std::string shown;
    std::string folder;
    std::string size;
    std::string prefix;
    std::string shard = "1/1";
};

/// Two whole numbers from 1 to `most`, with a separator between them.
std::pair<int, int> ParsePair(const std::string& text, char separator, int most) {
    const auto parts = Text::Split(text, separator);
    const auto number = [&](size_t index) {
        // Anything but exactly two parts, or a part that is no number, becomes 0 and so fails the
        // range check below: "1x2x3", "x720" and "0x720" end in the same error.
        const int value = parts.size() == 2 ? Text::ParseInt(parts[index]).value_or(0) : 0;
        if (value < 1 || value > most) throw Error(fmt::format("\"{}\" is not of the form N{}N", text, separator));
        return value;
    };
    return {number(0), number(1)};
}

SceneSetup SetupOfSize(const std::string& size) {
    const auto [width, height] = ParsePair(size, 'x', kLargestSide);
    return {.width = width, .height = height};
}

/// Neighbours by name share their pictures, so a shard is a run of them.
std::vector<const Scene*> Chosen(const Request& request) {
    const auto scenes = Scene::All(request.prefix);
    if (scenes.empty()) throw Error("No scene's name starts with \"" + request.prefix + "\"");
    const auto [number, shards] = ParsePair(request.shard, '/', INT16_MAX);
    if (number > shards) throw Error("There is no shard " + request.shard);
    // Multiplying before dividing makes neighbouring shards meet without gaps or overlaps: 10
    // scenes in 3 shards give 0 to 3, 3 to 6 and 6 to 10, the end left out. With more shards than
    // scenes some come out empty, and an empty shard passes.
    return {scenes.begin() + scenes.size() * (number - 1) / shards, scenes.begin() + scenes.size() * number / shards};
}

bool Serve(const Request& request) {
    if (request.list) {
        for (const Scene* scene : Chosen(request)) fmt::print("{}\n", scene->Name());
        return true;
    }
    if (!request.shown.empty()) {
        const Scene* scene = Scene::Find(request.shown);
        if (!scene) throw Error("No scene is named \"" + request.shown + "\"");
        // The default size depends on the action, so it is filled in here and not in Request.
        ShowScene(*scene, SetupOfSize(Text::Or(request.size, "1280x720")));
        return true;
    }
    const SceneSetup setup = SetupOfSize(Text::Or(request.size, "1920x1080"));
    return request.folder.empty() ? CheckScenes(Chosen(request), setup)
                                  : ShootScenes(Chosen(request), setup, request.folder);
}

}  // namespace

int main(int argc, char** argv) try {
    Request request;
    CLI::App options("Drives the app to a named state, to watch it or to take its picture.");
    CLI::App& action = *options.add_option_group("Actions")->require_option(1);
    action.add_flag("--list", request.list, "Print the scenes' names");
    action.add_option("--show", request.shown, "Open a scene in a window")->type_name("NAME");
    action.add_option("--shoot", request.folder, "Write each scene's picture and texts")->type_name("DIR");
    // Bound to no variable: the group demands exactly one action, so when the other three are
    // unset Serve falls through to the check.
    action.add_flag("--check")->description("Run the scenes without GL, and count their draw calls");
    options.add_option("--size", request.size, "The screen: 1920x1080, or 1280x720 for --show")->type_name("WxH");
    options.add_option("--shard", request.shard, "Only the K-th of N shares of the scenes")->type_name("K/N");
    options.add_option("PREFIX", request.prefix, "Only the scenes whose names start with this");
    CLI11_PARSE(options, argc, argv);

    return Serve(request) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "pindorel-scenes: {}\n", failure.what());
    return EXIT_FAILURE;
}
