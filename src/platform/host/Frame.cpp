/*
 * Runs one frame in a fixed order and holds the app-wide events. `Step` moves the state on,
 * beginning with the clock, and `Draw` gathers the layers' output if something was invalidated.
 * The events are only handed out here, apart from `Ticked`, which `Step` raises; quitting is a
 * flag that the host has to poll.
 */
#include "platform/host/Frame.h"

#include "platform/core/Clock.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Routine.h"
#include "platform/core/Scheduler.h"
#include "platform/gfx/DrawList.h"
#include "platform/gfx/Layer.h"
#include "platform/widgets/Widgets.h"

namespace Devaze::Platform {
namespace {

Event<> ticked;
Event<bool> focusChanged;
Event<bool> pauseChanged;
Event<> quitting;
bool quitRequested = false;
const ProcessState forgetOnRestart([] { quitRequested = false; });

}  // namespace

void Frame::Step() {
    Clock::BeginFrame();
    Widgets::DispatchInput();
    Scheduler::RunDue();
    ticked.Raise();
    Widgets::Tick();
    Routines::StepAll();
    Widgets::LateTick();
}

bool Frame::Draw(DrawList& list) {
    // Checked before `Clear`, so an unchanged frame keeps the list as last filled.
    if (!Layer::TakeInvalid()) return false;
    list.Clear();
    for (Layer* layer : Layer::All()) layer->Draw(list);
    return true;
}

Event<>& Frame::Ticked() {
    return ticked;
}

Event<bool>& Lifecycle::FocusChanged() {
    return focusChanged;
}

Event<bool>& Lifecycle::PauseChanged() {
    return pauseChanged;
}

Event<>& Lifecycle::Quitting() {
    return quitting;
}

void Lifecycle::RequestQuit() {
    quitRequested = true;
}

bool Lifecycle::QuitRequested() {
    return quitRequested;
}

}  // namespace Devaze::Platform
