/*
 * Poses dealer puppets side by side, each frozen in one moment. The first row steps through a
 * deal, the second holds the release moment and varies the target, and the third goes through the
 * expressions. Every puppet is a rig of its own, attached to its cell.
 */
#include <fmt/core.h>

#include "support/ui/PlainDealerArt.h"
#include "table/DealerRig.h"
#include "tools/scenes/Scene.h"
#include "tools/scenes/Sheet.h"

namespace Devaze::Testing {
namespace {

using namespace Game;

DealerRig& AddPuppet(Sheet& sheet, std::string_view caption) {
    constexpr float kSize = 230;
    Node& cell = sheet.Cell(caption, {kSize + 20, kSize + 50});
    DealerRig& rig = cell.Attach<DealerRig>();
    rig.Build(cell);
    rig.Place(Anchor::TopLeft, {-20, 0}, kSize);
    return rig;
}

/// A point far below the puppet, that far to the right of its shoulder.
Vec2 TargetOf(const DealerRig& rig, float right) {
    // Measured from this rig's own arm, so puppets in different cells aim alike. With right at 400
    // the local point is (760, -900).
    return rig.ArmRoot().ToScreen({360 + right, -900});
}

const Scene puppet("art/dealer-puppet", [](UiDriver& ui) {
    // The plain art is put in place before the first rig is built.
    ui.Keep<PlainDealerArt>();
    Sheet& sheet = ui.Keep<Sheet>("The dealer puppet in plain pieces: a deal, its aim, the expressions");

    for (const float t : {0.f, 0.15f, 0.3f, 0.55f, 0.7f, 0.85f, 1.f}) {
        DealerRig& rig = AddPuppet(sheet, fmt::format("t = {}", t));
        rig.FreezeDeal(t, TargetOf(rig, 400));
    }
    sheet.NewRow();
    for (const float right : {-900.f, 0.f, 400.f, 3000.f}) {
        DealerRig& rig = AddPuppet(sheet, fmt::format("target at {}", right));
        rig.FreezeDeal(DealerMotion::kReleaseMoment, TargetOf(rig, right));
    }
    sheet.NewRow();
    int expression = 0;
    for (const char* name : {"neutra", "sorriso", "triste", "surpresa", "piscando"}) {
        // The names are only captions; the running index picks the expression, from 0 for "neutra"
        // to 4 for "piscando". Keep the list in the order of DealerRig::Expr.
        AddPuppet(sheet, name).FreezeExpr(static_cast<DealerRig::Expr>(expression++));
    }
});

}  // namespace
}  // namespace Devaze::Testing
