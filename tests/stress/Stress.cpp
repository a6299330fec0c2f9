/*
 * Runs prepared scenes, hands their drivers to a test's abuse, and offers the checks that follow
 * it. AbuseScenes picks scenes and seeds from the environment, and Abuse runs one scene, then
 * turns logged errors into test failures while the callback works. ExpectTheWayHome heals the
 * server and network and taps its way to the menu. The picture functions turn the screen into
 * lines of text, which ExpectSame compares as sorted lists.
 */
#include "stress/Stress.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/core/Text.h"
#include "platform/gfx/DrawList.h"
#include "platform/gfx/Drawable3D.h"
#include "platform/gfx/Scene3D.h"
#include "platform/host/Frame.h"
#include "support/ExpectedLog.h"
#include "support/ui/Sight.h"
#include "tools/scenes/Scene.h"

namespace Devaze::Testing {
namespace {

constexpr int kSampleStride = 6;
constexpr int kMostStepsHome = 120;
/// Longer than any time-out, and than the client tries to reconnect.
constexpr double kSettleSeconds = 70;

/// Contact sheets have no app. The others are meant to have no way home; the locked build's server does not exist.
constexpr std::array kLeftOut{"art/", "platform/", "app/update-forced", "app/connect-panel-locked"};

std::vector<Control*> ControlsInSight() {
    const Sight sight;
    std::vector<Control*> controls;
    for (Node* node : sight.Nodes()) {
        auto* control = dynamic_cast<Control*>(node);
        if (!control || !control->IsEnabled()) continue;
        // Taps land on a control's centre, so the hit test there must lead back to this very
        // control. One that is covered at its centre, or has another control nested there, is left
        // out.
        if (Enclosing<Control>(Input::NodeAt(control->ScreenRect().Center())) == control) controls.push_back(control);
    }
    return controls;
}

bool LeadsOut(Control& control) {
    const Label* caption = control.Find<Label>();
    const auto says = [&](const char* word) { return Text::ContainsIgnoreCase(caption->Text(), word); };
    // The caption is tested before any word is, since the lambda dereferences it. The words mean
    // leave, back, close, guest and skip, and may stand anywhere in the text, as in "Voltar ao
    // jogo".
    return caption && std::ranges::any_of(std::array{"sair", "voltar", "fechar", "convidado", "pular"}, says);
}

bool IsHome(const AppDriver& app) {
    return app.App().MenuVisible() && !app.App().AnyOverlayOpen() && !app.App().IsBusy() && app.Sees("ROLETA DA SORTE");
}

/// The player said they are under age, after which the gate only offers to quit.
bool IsTurnedAway(const AppDriver& app) {
    return app.Sees("ANTES DE COMEÇAR") && !app.Sees("CONTINUAR");
}

void Abuse(const Scene& scene, int seed, const Abuses& abuses) {
    SCOPED_TRACE(scene.Name() + ", seed " + std::to_string(seed));
    const LogWatch sceneLog([](const std::string&) {});  // the scenes' own run judges what they log
    // Declared before the driver so that it outlives it, since the frame hook draws into it by
    // reference.
    DrawList list;
    const auto driver = scene.Run({.afterFrame = [&] {
        if (Clock::FrameCount() % kFramesPerDraw == 0) Frame::Draw(list);
    }});
    auto* app = dynamic_cast<AppDriver*>(driver.get());
    auto* table = dynamic_cast<TableRig*>(driver.get());
    // The driver's type decides which callback fits; a scene without a matching one ends here,
    // before the log is touched.
    if (!(app && abuses.app) && !(table && abuses.table)) return;

    // Set after the scene has run, so that errors from its preparation do not count as failures of
    // the abuse.
    const Log::Sink before = Log::SetSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) ADD_FAILURE() << line;
    });
    const ScopeExit restoreLog([&] { Log::SetSink(before); });
    // The name is mixed in so that scenes sharing a seed do not all replay the same draws.
    Dice dice(std::hash<std::string>()(scene.Name()) + seed);
    if (app) {
        abuses.app(*app, dice);
    } else {
        abuses.table(*table, dice);
    }
}

void CollectTexts(const Object3D& object, std::vector<std::string>& texts) {
    // A hidden object hides its whole subtree, even children that are themselves marked as shown.
    if (!object.IsShown()) return;
    if (const auto* text = dynamic_cast<const TextMesh*>(&object)) texts.push_back(text->Text());
    for (const auto& child : object.Children()) CollectTexts(*child, texts);
}

void CollectShown(const Object3D& object, const std::string& path, std::vector<std::string>& lines) {
    if (!object.IsShown()) return;
    const auto* text = dynamic_cast<const TextMesh*>(&object);
    lines.push_back(text ? path + " \"" + text->Text() + "\"" : path);
    for (const auto& child : object.Children()) CollectShown(*child, path + "/" + child->Name(), lines);
}

}  // namespace

void AbuseScenes(const Abuses& abuses) {
    const char* longRun = std::getenv("PINDOREL_STRESS");
    const char* prefix = std::getenv("PINDOREL_STRESS_SCENE");
    const auto seeds = Text::Split(longRun ? longRun : "1", '-');

    auto scenes = Scene::All(prefix ? prefix : "");
    std::erase_if(scenes, [](const Scene* scene) {
        return std::ranges::any_of(kLeftOut, [&](const char* start) { return scene->Name().starts_with(start); });
    });
    // "3-7" runs seeds 3 to 7. A single number is both front and back of the split, so "5" runs
    // seed 5 once, and an unset variable runs seed 1.
    for (int seed = std::stoi(seeds.front()); seed <= std::stoi(seeds.back()); ++seed) {
        // Without the long run, 20 scenes would give indices 0, 6, 12 and 18.
        for (int i = 0; i < Count(scenes); i += longRun ? 1 : kSampleStride) Abuse(*scenes[i], seed, abuses);
    }
}

bool AllAreas() {
    return !std::getenv("PINDOREL_STRESS_SCENE");
}

bool ExpectTheWayHome(AppDriver& app, Dice& dice) {
    // The faults must go before the wait below, or the app could still be busy or offline when it
    // is judged. Removing BeforeCall also stops the handler from adding new faults after
    // RestoreAll.
    app.Server.Controls.BeforeCall = nullptr;
    app.Server.Controls.Tamper = nullptr;
    app.Server.Controls.RestoreAll();
    app.Network.SetCondition(MemoryWire::Condition::Healthy);
    app.SetScreen(1920, 1080);
    app.Wait(kSettleSeconds);
    EXPECT_FALSE(app.App().IsBusy());

    for (int step = 0; step < kMostStepsHome && !IsHome(app); ++step) {
        // Being turned away is a legitimate end, so it returns false without failing the test.
        if (IsTurnedAway(app)) return false;
        app.Back();
        if (IsHome(app)) break;
        // A way out, but now and then any control: some screens want another answer first.
        auto ways = ControlsInSight();
        std::erase_if(ways, [](Control* control) { return !LeadsOut(*control); });
        // With no way out in sight the chance is not drawn, as the first condition already
        // decides.
        if (ways.empty() || dice.Chance(0.25)) {
            TapAnyControl(app, dice);
        } else {
            app.Tap(dice.Pick(ways)->ScreenRect().Center());
        }
        app.Wait(0.6);
    }
    EXPECT_TRUE(IsHome(app)) << "Stuck at: " << Text::Join(app.VisibleTexts(), " | ");
    return IsHome(app);
}

void TapAnyControl(UiDriver& ui, Dice& dice) {
    const auto controls = ControlsInSight();
    // With nothing to tap, the action passes without input.
    if (!controls.empty()) ui.Tap(dice.Pick(controls)->ScreenRect().Center());
}

void ShowAfresh(TableRig& rig, const Net::TableViewDto& state) {
    // Size, entry and waiting time are fixed here, so that two pictures of one state can be
    // compared whatever the screen was before.
    rig.SetScreen(1920, 1080);
    rig.Enter();
    rig.Show(state);
    rig.Client->StatusChanged.Raise("Na mesa");  // as a join ends, which clears the status in a while
    rig.Wait(kDrawSeconds);
}

std::vector<std::string> TablePicture() {
    std::vector<std::string> lines;
    for (const Layer* layer : Layer::All()) {
        if (const auto* scene = dynamic_cast<const Scene3D*>(layer)) CollectShown(scene->Root(), "3D", lines);
    }
    // Sorting makes the picture independent of the order of layers and children, and ExpectSame
    // relies on it.
    std::ranges::sort(lines);
    return lines;
}

std::vector<std::string> Picture() {
    std::vector<std::string> lines = TablePicture();
    for (const Label* label : Sight().Labels()) {
        lines.push_back(fmt::format("size {} \"{}\"", label->FontSize(), label->VisibleText()));
    }
    // Sorted again, because the labels were appended behind lines already in order. The font size
    // is part of a line, so text that merely shrinks counts as a change.
    std::ranges::sort(lines);
    return lines;
}

std::vector<std::string> TextsInSight() {
    std::vector<std::string> texts;
    for (const Label* label : Sight().Labels()) texts.push_back(label->VisibleText());
    for (const Layer* layer : Layer::All()) {
        // Takes the bare texts of the 3D objects, without paths, and leaves the list in the order
        // found; it is not sorted as ExpectSame needs.
        if (const auto* scene = dynamic_cast<const Scene3D*>(layer)) CollectTexts(scene->Root(), texts);
    }
    return texts;
}

void ExpectSame(const std::vector<std::string>& before, const std::vector<std::string>& now, std::string_view when) {
    if (now == before) return;
    std::vector<std::string> gone;
    std::vector<std::string> come;
    // set_difference requires both lists to be sorted and counts duplicates: a line present twice
    // before and once now is listed once as gone.
    std::ranges::set_difference(before, now, std::back_inserter(gone));
    std::ranges::set_difference(now, before, std::back_inserter(come));
    ADD_FAILURE() << "The screen differs " << when << ".\nGone:\n  " << Text::Join(gone, "\n  ") << "\nCome:\n  "
                  << Text::Join(come, "\n  ");
}

}  // namespace Devaze::Testing
