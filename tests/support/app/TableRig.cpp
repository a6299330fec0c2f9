/*
 * Runs the poker table without the rest of the app by raising states on a client and letting time
 * pass. The scene is built on first use, entered with that client, and then follows each state
 * raised. The static lookups walk the front layer's object tree.
 */
#include "support/app/TableRig.h"

#include "net/PokerClient.h"
#include "platform/core/Text.h"
#include "ui/kit/UiKit.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Testing {
namespace {

void CollectTexts(const Object3D& object, std::vector<std::string>& texts) {
    // A hidden object ends the walk there, so texts below it are left out even if they are shown
    // themselves.
    if (!object.IsShown()) return;
    const auto* text = dynamic_cast<const TextMesh*>(&object);
    if (text && !text->Text().empty()) texts.push_back(text->Text());
    for (const auto& child : object.Children()) CollectTexts(*child, texts);
}

}  // namespace

// The subscription is the last member, so it is destroyed first and cannot write to the stored
// state after that is gone.
TableRig::TableRig()
    : Client(std::make_shared<Net::PokerClient>()),
      _watch(Client->StateReceived.Subscribe([this](const Net::TableViewDto& view) { _latest = view; })) {
    Game::Sfx::Init();
}

Game::TableScene& TableRig::Table() {
    if (!_table) {
        // The pointer is set before entering, because `Enter` calls `Table` again and would
        // otherwise build without end.
        _table = &Keep<Game::TableScene>(Keep<Game::UiKit>());
        Enter();
    }
    return *_table;
}

void TableRig::Enter() {
    // The chat would ask the server about a player who has an id already.
    Client->DebugUserId.clear();
    Table().Enter(Client);
    Client->DebugUserId = kMe;
}

void TableRig::Show(const Net::TableViewDto& view, double seconds) {
    // Builds and enters the table if need be, so that the scene is there to hear the state.
    Table();
    Client->StateReceived.Raise(view);
    Wait(seconds);
}

const Scene3D& TableRig::Scene() {
    // The cast throws if the front layer is not a 3D scene.
    return dynamic_cast<const Scene3D&>(*Layer::All().front());
}

const Object3D& TableRig::FindObject(std::string_view path) {
    const Object3D* object = &Scene().Root();
    for (const std::string& name : Text::Split(path, '/')) {
        // Empty names are skipped, so an empty path gives the root. Each name is searched from the
        // object found before it.
        if (!name.empty()) object = object->Find(name);
        if (!object) throw Error("The table has no " + std::string(path));
    }
    return *object;
}

std::vector<std::string> TableRig::TextsOn(std::string_view path) {
    std::vector<std::string> texts;
    CollectTexts(FindObject(path), texts);
    return texts;
}

Vec2 TableRig::AvatarAt(int seat) {
    // Aims a little above the seat's origin, and then projects that point with the scene's camera.
    return Scene().MainCamera().ToScreen(Object("Seat" + std::to_string(seat)).WorldPosition() + Vec3(0, 0.3f, 0));
}

}  // namespace Devaze::Testing
