#pragma once

#include <optional>

#include "platform/gfx/Drawable3D.h"
#include "table/view/TableTextures.h"
#include "ui/art/CardCode.h"

namespace Devaze::Game {

/// A card of the 3D table. It is never simply switched on: a hidden card that is told to show flies in, a face that
/// becomes known turns over, and a folded card slides to the middle.
class CardView {
public:
    /// Where a card rests, in its parent's frame.
    struct Pose {
        Vec3 at{};
        float width = 1;
    };

    /// Hidden at first.
    CardView(Object3D& parent, std::string_view name, const TableTextures& textures);
    CardView(const CardView&) = delete;
    CardView& operator=(const CardView&) = delete;

    /// A flat card flies in face down and turns over as it lands.
    void LayFlat(Pose pose, float yawOffset = 0);
    /// An upright card is larger, and elsewhere, once its face shows.
    void StandUpright(Pose back, Pose face, float roll);

    /// A code that names no card shows the back.
    void ShowCardFace(std::string_view code);
    void ShowCardBack();
    void HideCard();
    void Fold();
    /// Puts a folding card back where it rests.
    void StopFolding();
    void SetGlow(bool lit) { _glow.SetActive(lit); }

    bool IsShown() const { return _root.IsActive(); }
    bool IsFlying() const { return _motion == Motion::Flying; }
    bool IsFolding() const { return _motion == Motion::Folding; }

    /// It came into play and its flight has not been scheduled yet.
    bool AwaitsDeal() const { return IsFlying() && !_flight.scheduled; }
    Vec3 RestWorldPosition() const { return _root.Parent()->ToWorld(RestPose().at); }
    /// Starts the flight in `delay` seconds on the dealer's clock.
    void Schedule(float delay, Vec3 from);
    /// Ends a flight at once.
    void Land();

    void Tick();

    /// Where cards come from when nobody deals them.
    static constexpr Vec3 kDeckPoint{0, 0.4f, 0.3f};

private:
    enum class Motion { Settled, Flying, Folding };

    struct Corner {
        TextMesh& rank;
        MeshObject& suit;
        float sign;  ///< 1 at the top left, -1 at the bottom right
    };

    struct Flight {
        double start = 0;
        float duration = 0;
        Vec3 from{};
        bool scheduled = false;
        bool soundPlayed = false;
    };

    Corner BuildCorner(std::string_view suffix, float sign);
    void StyleIndex(const Corner& corner, CardCode card);
    void HideIndices();
    void ShowFace(CardCode card);
    void Reveal();
    void LandPending();

    const Pose& RestPose() const { return _isBack ? _backPose : _facePose; }
    float RestScale() const;

    void TickFold();
    void TickFlight();
    void Settle();

    const TableTextures& _textures;
    Object3D& _root;
    MeshObject& _glow;
    MeshObject& _body;
    std::array<Corner, 2> _corners;

    Pose _backPose, _facePose;
    bool _upright = false;
    bool _isBack = true;
    std::optional<CardCode> _pendingFace;

    Motion _motion = Motion::Settled;
    Flight _flight;
    double _foldStart = 0;
    Vec3 _foldFrom{};
};

}  // namespace Devaze::Game
