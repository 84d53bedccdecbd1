/*
 * Winds sheets from the table onto a roll, frame by frame, and finally cuts the roll up. When the
 * roll enters a sheet, a clone of it starts to grow around the roll while the original is clipped
 * away by the same amount; at the end of the sheet the clone is baked, hung under the root and
 * listed in rolledSurfaces. hoverSurface names the sheet on the table and rollSurface its growing
 * clone. Radius and angle carry over from sheet to sheet, so layers stack. Update drives all this
 * and the obstacle contacts, until SliceRoll sets the sliced flag and regroups the meshes into
 * pieces.
 */
#include "stations/rolling/roll/roll.h"

#include "stations/rolling/complex_surface.h"
#include "stations/rolling/new_rolling_surface.h"
#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/roll/roll_mover.h"
#include "stations/rolling/roll/roll_rules.h"
#include "stations/rolling/speed/camera_target.h"
#include "stations/rolling/speed/x_system.h"
#include "stations/rolling/stage/roll_order.h"
#include "stations/rolling/stage/rolling_phase_data.h"
#include "stations/rolling/track/level_object.h"
#include "stations/rolling/track/obstacle_group.h"

#include "core/audio/audio_manager.h"
#include "core/audio/vibration_initiator.h"
#include "core/camera/emoji_shower.h"
#include "core/scene/color_ability.h"
#include "core/screens/ui_screens.h"

#include "ui/screens/hud/gameplay_hud.h"

#include "platform/base/statics.h"
#include "platform/bodies/collider.h"
#include "platform/content/content.h"
#include "platform/geometry/cylinder.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/shapes.h"
#include "platform/input/input_queue.h"
#include "platform/math/math.h"
#include "platform/motion/tween.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

HEARTH_COMPONENT(Ingradient);
HEARTH_COMPONENT(Roll);

HEARTH_STATIC_RESET([] {
    Roll::touchMinDuration = 0.1f;
    Roll::touchMinYScale = 0.8f;
    Roll::touchMinXScale = 1.2f;
    Roll::touchMaxDuration = 0.1f;
    Roll::touchMaxYScale = 1.2f;
    Roll::touchMaxXScale = 0.8f;
});

using hearth::Box;
using hearth::Handle;
using hearth::Object;
using hearth::ParticleEffect;
using hearth::Vec3;

void Ingradient::Describe(hearth::Fields& fields) {
    fields("radius", radius);
    fields("color", color);
}

void Ingradient::Setup(Roll& roll) {
    Object* root = roll.Root();
    if (!root) return;
    Owner().SetParent(root->Self(), true);
    Owner().SetLocalPose(Vec3(0.f), hearth::Quat(1.f, 0.f, 0.f, 0.f));
}

void Roll::Describe(hearth::Fields& fields) {
    fields("root", root);
    fields("baseRadius", baseRadius);
    fields("layerThickness", layerThickness);
    fields("moisture", moisture);
    fields("breakTrail", breakTrail);
    fields("speedTrail", speedTrail);
    fields("slap", slap);
    fields("_bonusEndColor", _bonusEndColor);
}

void Roll::Awake() {
    calculatedRadius_ = baseRadius;
    EmissionSpeed(false);
    EmissionBreak(false);
    // Shown only while a sheet is rolled up.
    if (ParticleEffect* wet = moisture.Get()) wet->SetEmission(false);
}

void Roll::Update() {
    UpdateRoll();
    UpdateBounds();
}

// UpdateRoot relies on the roll standing unrotated in the world. Clearing _colorChanged makes a
// bonus stage report _bonusEndColor until the first sheet has ended.
void Roll::Setup(PlayerRoll& owner) {
    Owner().SetParent(owner.OwnerHandle(), true);
    Owner().SetRotation(hearth::Quat(1.f, 0.f, 0.f, 0.f));
    _colorChanged = false;
    player = &owner;
}

// Sets both radii from the core, so the first layer winds onto its surface. A missing template or
// one without an Ingradient leaves the radii as they were.
void Roll::SetIngradient(const std::shared_ptr<hearth::Template>& core) {
    if (!core) return;
    Handle<Object> copy = core->Instantiate();
    Ingradient* ingradient = copy ? copy->Get<Ingradient>() : nullptr;
    if (!ingradient) return;
    innerIngradient = ingradient;
    ingradient->Setup(*this);
    calculatedRadius_ = baseRadius = ingradient->Radius();
}

float Roll::MoveSpeed() const { return RollMover::MoveSpeed(); }
void Roll::MoveSpeed(float value) { RollMover::MoveSpeed(value); }
void Roll::SetLevelObject(LevelObject* value) { levelObject_ = value; }
void Roll::SetXSystem(XSystem* value) { xSystem_ = value; }
LevelObject* Roll::GetLevelObject() const { return levelObject_.Get(); }
XSystem* Roll::GetXSystem() const { return xSystem_.Get(); }
PlayerRoll* Roll::Player() const { return player.Get(); }
ComplexSurface* Roll::HoverSurface() const { return hoverSurface.Get(); }
ComplexSurface* Roll::RollSurface() const { return rollSurface.Get(); }

// Measures the roll's origin, not its centre: UpdateRoot lifts the root above the origin by the
// radius, so a thick roll on the table still reads near 0.
bool Roll::IsOnDeck() const { return Position().y < 0.1f; }

hearth::Color Roll::EndRollColor() const {
    PlayerRoll* owner = player.Get();
    RollingPhaseData* stage = owner ? owner->GetRollingPhaseData() : nullptr;
    if (stage && stage->IsBonus() && !_colorChanged) return _bonusEndColor;
    return _endRollColor;
}

void Roll::EndRollColor(hearth::Color value) {
    _endRollColor = value;
    _colorChanged = true;
}

// The growing sheet is counted apart from the baked ones, so the total rises while rolling.
// EndRoll clears rollSurface right after Bake lists the sheet, which keeps it from being counted
// twice.
float Roll::TotalLenghtGoodSurfaces() const {
    float total = 0.f;
    if (ComplexSurface* growing = rollSurface.Get(); growing && !growing->IsBad()) total += growing->Lenght();
    for (const Handle<ComplexSurface>& sheet : rolledSurfaces)
        if (sheet && !sheet->IsBad()) total += sheet->Lenght();
    return total;
}

float Roll::TotalLenghtBadSurfaces() const {
    float total = 0.f;
    if (ComplexSurface* growing = rollSurface.Get(); growing && growing->IsBad()) total += growing->Lenght();
    for (const Handle<ComplexSurface>& sheet : rolledSurfaces)
        if (sheet && sheet->IsBad()) total += sheet->Lenght();
    for (const Handle<ComplexRollingObject>& group : rolledObjects)
        if (group) total += group->DepleteLenght();
    return total;
}

float Roll::GetLengthRollingSurface(IngredientTypes type) const {
    float total = 0.f;
    for (const Handle<ComplexSurface>& sheet : rolledSurfaces)
        if (sheet && sheet->IngredientType() == type) total += sheet->RollLength();
    if (ComplexSurface* growing = rollSurface.Get(); growing && growing->IngredientType() == type)
        total += growing->RollLength();
    return total;
}

// The matrix spins the roll about its own centre first and lifts it afterwards; the other way
// round it would circle the origin. With a radius of 0.5 and a layer of 0.02 the centre sits at
// 0.52. additveAngle adds the spin gained on obstacles.
void Roll::UpdateRoot() {
    rollLocalMatrix = glm::translate(hearth::Mat4(1.f), Vec3(0.f, calculatedRadius_ + layerThickness, 0.f)) *
                      glm::mat4_cast(hearth::AngleAxis(calculatedAngle + additveAngle, hearth::kRight));
    rollWorldMatrix = Owner().LocalToWorld() * rollLocalMatrix;
    Object* pivot = root.Get();
    if (!pivot) return;
    pivot->SetLocalPosition(Vec3(rollLocalMatrix * hearth::Vec4(0.f, 0.f, 0.f, 1.f)));
    // The roll stands unrotated in the world after Setup, so the world turn is the spin about x. Taken from the
    // rotations rather than the matrix, which a squash also scales.
    pivot->SetLocalRotation(Owner().Rotation() * hearth::AngleAxis(calculatedAngle + additveAngle, hearth::kRight));
}

ComplexSurface* Roll::GetHoverSurface() const {
    LevelObject* track = levelObject_.Get();
    if (!track) return nullptr;
    const Vec3 at = Position();
    for (const Handle<ComplexSurface>& sheet : track->Surfaces())
        if (sheet && sheet->Contains(at)) return sheet.Get();
    return nullptr;
}

// The original stays on the table and is followed through hoverSurface, while its clone becomes
// the layer on the roll. Unregistering the original takes it out of the track's list until EndRoll
// gives back what is left.
void Roll::StartRoll(ComplexSurface& sheet, bool) {
    IsCollectSurafceNow(true);
    VibrationInitiator::Instance().UpdateVibrationByType(sheet.IngredientType());
    Brevano::AudioManager::PlaySfx(&Sounds::rollDown);
    if (sheet.IsBad()) StartRoutine(DetectingBadTouch(0.25f));
    rollSurafacePosition = sheet.Position();
    previousPosition = Position();
    if (LevelObject* track = levelObject_.Get()) track->UnregisterSurface(sheet);
    // The entry point as a fraction of the sheet. Entering at 0.25 starts the clone with the empty
    // range 0.25 to 0.25, which RollStep then widens.
    const float p = sheet.GetNormalizePosition(Position());

    Handle<Object> copy = hearth::World::Current().Clone(sheet.OwnerHandle(), OwnerHandle(), true);
    ComplexSurface* growing = copy ? copy->Get<ComplexSurface>() : nullptr;
    if (growing) {
        if (growing->fxRoot) hearth::World::Current().Destroy(growing->fxRoot);
        growing->fxRoot = {};
        growing->StartRadius(calculatedRadius_);
        growing->Normalize(1.f);
        growing->clip = {p, p};
        const Vec3 local = copy->LocalPosition();
        copy->SetLocalPosition(Vec3(local.x, 0.f, local.z));
        copy->SetLocalScale(Vec3(1.f));
        // Sheets lying flat on the table cast nothing worth drawing; a layer wound onto the roll shades the mat.
        for (hearth::MeshRenderer* layer : copy->GetAllInChildren<hearth::MeshRenderer>(true))
            layer->castShadows = true;
        rollSurface = growing;
    }
    if (ParticleEffect* wet = moisture.Get()) {
        wet->SetEmission(true);
        wet->SetStartColor(sheet.SurfaceColor());
    }
    // Half of what EndRoll needs for its praise; the other half is leaving close to the sheet's
    // end.
    if (sheet.IsBeginClose(Position()))
        isGoodStart = true;
    else
        sheet.FastSlice(p);  // the part before the entry stays on the table, never rolled
}

void Roll::RollStep() {
    ComplexSurface* sheet = hoverSurface.Get();
    ComplexSurface* growing = rollSurface.Get();
    if (!sheet || !growing) return;
    const float p = sheet->GetNormalizePosition(Position());
    growing->ClipMax(p);
    growing->Evaluate();
    // The clone is a child of the moving roll, so it is put back each time to where the sheet
    // lies; otherwise it would drift along with the roll.
    growing->SetPosition(rollSurafacePosition);
    sheet->ClipMin(p);
    sheet->Evaluate();
    calculatedRadius_ = std::max(calculatedRadius_, growing->Radius());
    // angle holds the turn of the finished sheets and the clone adds its own: 400 from before and
    // 50 now give 450. Without it the roll would jump back at each new sheet.
    calculatedAngle = angle + growing->Angle();
    if (PlayerRoll* owner = player.Get())
        if (RollMover* mover = owner->Mover()) mover->UpdateScale(growing->IngredientType());
    if (RollOrder* order = Order()) order->UpdateIngredient(*growing);
}

RollOrder* Roll::Order() const {
    PlayerRoll* owner = player.Get();
    RollingPhaseData* stage = owner ? owner->GetRollingPhaseData() : nullptr;
    return stage ? stage->GetRollOrder() : nullptr;
}

namespace {
/// Of a sheet laid in groups of four quarters, one with a quarter against both of its ends.
bool MiddleQuarter(const std::vector<NewRollingSurface*>& meshes, std::size_t k) {
    // Of eight meshes these are 1, 2, 5 and 6. If the count is not a multiple of four, no mesh
    // qualifies.
    return meshes.size() % 4 == 0 && (k % 4 == 1 || k % 4 == 2);
}
}  // namespace

void Roll::Bake(ComplexSurface& growing) {
    // The spiral's roll line must sit on the root, or the layer would turn off-centre with the roll: the roll may
    // have moved on (or risen) since the copy's last evaluation, so the copy is carried there first.
    if (Object* pivot = root.Get()) {
        // The first mesh stands for the whole layer. Its roll line lies at the fraction normalize
        // between the bounds: from 0 to 4 at 0.5 it is z 2. The shift leaves x alone, since the
        // meshes sit side by side along it.
        if (NewRollingSurface* mesh = growing.Surfaces().empty() ? nullptr : growing.Surfaces().front()) {
            const Vec3 line = mesh->Owner().TransformPoint(
                Vec3(0.f, mesh->baseRadius + mesh->additveRadius,
                     mesh->rollingBoundsMinZ + (mesh->rollingBoundsMaxZ - mesh->rollingBoundsMinZ) * mesh->normalize));
            const Vec3 centre = pivot->Position();
            growing.SetPosition(growing.Position() + Vec3(0.f, centre.y - line.y, centre.z - line.z));
        }
        // Carried under the root as it stands in the roll unsquashed: kept in world pose under a root squashed
        // at that moment, the layer would keep the squash's inverse and shift once the root springs back.
        Object& layer = growing.Owner();
        const hearth::Quat inverse = hearth::Inverse(pivot->LocalRotation());
        const Vec3 offset = inverse * (layer.LocalPosition() - pivot->LocalPosition());
        const hearth::Quat turn = inverse * layer.LocalRotation();
        layer.SetParent(pivot->Self(), false);
        layer.SetLocalPose(offset, turn);
        layer.SetLocalScale(Vec3(1.f));
    }
    growing.BakeRollup();
    // Inside the whole roll only the two outer quarters' ends show, and only the outer quarters show what lies in
    // the gaps of the spiral behind those ends; a layer that winds a whole turn covers the earlier ones. Cutting
    // shows everything again (GetSplitedRolls).
    const std::vector<NewRollingSurface*>& meshes = growing.Surfaces();
    const bool quarters = meshes.size() % 4 == 0;
    for (std::size_t k = 0; k < meshes.size(); ++k) {
        if (MiddleQuarter(meshes, k)) meshes[k]->FillBaked();
        // For four meshes, the first shows its first end, the last its second end and the two
        // between show neither. A sheet not laid in quarters shows both ends of each mesh.
        meshes[k]->ShowBakedEnds(!quarters || k % 4 == 0, !quarters || k % 4 == 3);
    }
    const NewRollingSurface* first = meshes.empty() ? nullptr : meshes.front();
    // The layer must be at least 5% longer than one turn before it hides what lies below: for a
    // circle of 2 that means 2.1. A zero circle never counts as covering.
    if (quarters && first && first->lenghtCircle > 0.f && first->rollingBoundsSizeZ >= 1.05f * first->lenghtCircle)
        for (const Handle<ComplexSurface>& earlier : rolledSurfaces) {
            if (!earlier) continue;
            const std::vector<NewRollingSurface*>& below = earlier->Surfaces();
            for (std::size_t k = 0; k < below.size(); ++k)
                if (MiddleQuarter(below, k)) below[k]->CoverBaked();
        }
    // Listed after the loop above, so that a layer does not cover its own middle quarters.
    rolledSurfaces.emplace_back(&growing);
}

// Bakes the clone in either case. If the roll leaves close to the sheet's end the original is
// hidden; otherwise its remainder goes back to the track to be rolled again. The caller clears
// hoverSurface, as UpdateRoll and EndSheet do.
void Roll::EndRoll(ComplexSurface& sheet) {
    VibrationInitiator::Instance().StopVibration();
    IsCollectSurafceNow(false);
    if (XSystem* speed = xSystem_.Get()) speed->EndCollect();
    // Brings the root to the roll's present place, because Bake aligns the layer to it.
    UpdateRoot();
    EndRollColor(sheet.SurfaceColor());
    if (ParticleEffect* wet = moisture.Get()) wet->SetEmission(false);

    ComplexSurface* growing = rollSurface.Get();
    if (sheet.IsEndClose(Position())) {
        if (isGoodStart && !sheet.IsBad()) {
            EmojiShower::Instance().ShowEmoji(EmojiShower::Type::GoodSurface, false);
            if (ScreenGameplay* hud = UIScreens::Instance().GetElement<ScreenGameplay>())
                hud->ShowWord(ScreenGameplay::WordType::Good);
        }
        sheet.Owner().SetActive(false);
        if (growing) Bake(*growing);
        rollSurface = {};
        VibrationInitiator::Instance().VibrateByType(hearth::HapticImpulse::Success);
    } else {
        if (growing) Bake(*growing);
        rollSurface = {};
        if (LevelObject* track = levelObject_.Get()) track->RegisterSurface(sheet, 0.2f);
    }
    isGoodStart = false;
    // Kept as the starting turn of the next sheet.
    angle = calculatedAngle;
}

void Roll::EndSheet() {
    ComplexSurface* sheet = hoverSurface.Get();
    if (!sheet) return;
    EndRoll(*sheet);
    hoverSurface = {};
    rollSurface = {};
}

void Roll::UpdateRoll() {
    PlayerRoll* owner = player.Get();
    RollMover* mover = owner ? owner->Mover() : nullptr;
    if (IsSiliced() || !mover) return;

    // The owner moves first, so that the roll line of the sheet being rolled is measured where the roll now is:
    // measured before the move, the spiral would trail a frame's travel behind the root and bake off-centre. Only
    // the current roll moves it: one carried to the stash must not move the owner a second time in a frame.
    if (owner->GetRoll() == this) mover->UpdateMove(IsOnDeck() && !IsCollectSurafceNow());

    // A sheet found here can end in the same frame: if the mover is not diving, the test below
    // calls EndRoll at once.
    if (!hoverSurface) {
        if (ComplexSurface* found = GetHoverSurface()) {
            hoverSurface = found;
            StartRoll(*found, mover->IsDiving());
        }
    }
    if (ComplexSurface* sheet = hoverSurface.Get()) {
        if (!sheet->ExitContains(Position()) || !mover->IsDiving()) {
            EndRoll(*sheet);
            hoverSurface = {};
            rollSurface = {};
        }
    }
    // Does nothing once a sheet has ended above, as both handles are empty by then; UpdateRoot
    // still has to follow for the spin and height.
    RollStep();
    UpdateRoot();

    ObstaclePass();
    EmissionBreak(mover->IsDiving() && IsOnDeck() && !IsCollectSurafceNow());
    ReleasePass();
}

void Roll::ObstaclePass() {
    LevelObject* track = levelObject_.Get();
    if (!track) return;
    const std::vector<Handle<ComplexRollingObject>> groups = track->Objects();
    for (const Handle<ComplexRollingObject>& handle : groups) {
        ComplexRollingObject* group = handle.Get();
        if (!group || !group->Intersects(bounds_)) continue;
        // A new contact measures its travel from here, not from some earlier sheet or obstacle.
        if (std::find(currentObjects.begin(), currentObjects.end(), handle) == currentObjects.end()) {
            currentObjects.push_back(handle);
            previousPosition = Position();
        }
        if (group->Evaluate(*this)) {
            // previousPosition is shared between the groups, so with two touched at once the first
            // that reports true uses up the frame's travel and the second adds none. The roll is
            // not spun twice for the same distance.
            additveAngle += SpinOver(Position().z - previousPosition.z, calculatedRadius_);
            previousPosition = Position();
        }
        // rolledObjects is never cleared here, so touching a group again does not charge for it a
        // second time.
        if (group->IsRolled() && std::find(rolledObjects.begin(), rolledObjects.end(), handle) == rolledObjects.end()) {
            rolledObjects.push_back(handle);
            if (PlayerRoll* owner = player.Get())
                if (CameraTarget* camera = owner->CameraFollower()) camera->Noise();
            if (XSystem* speed = xSystem_.Get()) speed->Deplete();
            track->AddBadInfluence(ObstacleInfluence(group->BadEffect(), track->GetResultStars()));
        }
    }
}

// Drops at most one group per call and returns, because erasing invalidates the iterator; further
// ones leave on later frames. A group touched again after that counts as a new contact.
void Roll::ReleasePass() {
    for (auto it = currentObjects.begin(); it != currentObjects.end(); ++it) {
        if (*it && (*it)->Intersects(bounds_)) continue;
        currentObjects.erase(it);
        return;
    }
}

// The box stores half sizes: a radius of 0.4 gives 1.75 by 0.4 by 0.4. UpdateRoll runs before
// this, so its obstacle tests see the box of the previous update.
void Roll::UpdateBounds() {
    const Vec3 centre = root ? root->Position() : Position();
    bounds_ = Box{centre, Vec3(3.5f, 2.f * calculatedRadius_, 2.f * calculatedRadius_) * 0.5f};
}

void Roll::CompleteSquash() {
    // Only the squash's own tweens: the chopsticks carry the roll by a tween on its transform too, and finishing
    // that would drop a new roll at the end of its path on its very first step.
    for (hearth::TweenHandle& tween : squash_) tween.Complete();
    squash_.clear();
}

// Two yoyo loops go to the target scale and back. An unfinished squash is completed first, or the
// new tweens would start from a half-squashed scale and return to that.
void Roll::OnTouchYMin() {
    CompleteSquash();
    squash_.push_back(Owner().ScaleY(touchMinYScale, touchMinDuration).Loops(2, hearth::LoopType::Yoyo));
    squash_.push_back(Owner().ScaleX(touchMinXScale, touchMinDuration).Loops(2, hearth::LoopType::Yoyo));
    if (PlayerRoll* owner = player.Get())
        if (CameraTarget* camera = owner->CameraFollower()) camera->Drop(calculatedRadius_);
    if (ParticleEffect* splash = slap.Get()) splash->PlayFromStart();
}

// Scales the root instead of the whole roll, and by y and z, the two axes across the roll's
// length.
void Roll::OnTouchYMax() {
    CompleteSquash();
    if (!root) return;
    squash_.push_back(
        root->ScaleY(touchMaxYScale, touchMaxDuration).Loops(2, hearth::LoopType::Yoyo).Ease(hearth::Easing::Linear));
    squash_.push_back(
        root->ScaleZ(touchMaxXScale, touchMaxDuration).Loops(2, hearth::LoopType::Yoyo).Ease(hearth::Easing::Linear));
}

void Roll::OnMoveUp() {
    CompleteSquash();
    squash_.push_back(Owner().ScaleY(touchMaxYScale, touchMaxDuration).Loops(2, hearth::LoopType::Yoyo));
    squash_.push_back(Owner().ScaleX(touchMaxXScale, touchMaxDuration).Loops(2, hearth::LoopType::Yoyo));
}

void Roll::EmissionSpeed(bool on) {
    if (ParticleEffect* trail = speedTrail.Get()) trail->SetEmission(on);
    isEmissionSpeed = on;
}

// UpdateRoll calls this each frame, so an unchanged state returns early. The tint comes from the
// last layer rolled, else from the core, else it stays at the default.
void Roll::EmissionBreak(bool on) {
    if ((on ? 1 : 0) == isEmissionBreak) return;
    if (ParticleEffect* trail = breakTrail.Get()) {
        hearth::Color tint{1.f};
        if (!rolledSurfaces.empty() && rolledSurfaces.back())
            tint = rolledSurfaces.back()->SurfaceColor();
        else if (innerIngradient)
            tint = innerIngradient->EmisionColor();
        trail->SetEmission(on);
        trail->SetStartColor(tint);
    }
    isEmissionBreak = on ? 1 : 0;
}

void Roll::StopEmissionAll() {
    EmissionSpeed(false);
    EmissionBreak(false);
}

// Shows the bad word only if the touch is held for the whole time; the first pass skips the input
// test. With 0.25 s and frames of 0.1 s the rest runs 0.25, 0.15, 0.05, -0.05, so the word appears
// after three waits.
hearth::Routine Roll::DetectingBadTouch(float seconds) {
    float left = seconds;
    bool first = true;
    while (true) {
        if (!first && !hearth::input::ThisTick().down) co_return;
        first = false;
        if (left <= 0.f) {
            EmojiShower::Instance().ShowEmoji(EmojiShower::Type::BadSurface, false);
            if (ScreenGameplay* hud = UIScreens::Instance().GetElement<ScreenGameplay>())
                hud->ShowWord(ScreenGameplay::WordType::Bad);
            co_return;
        }
        left -= hearth::World::Current().Delta();
        co_await hearth::NextFrame();
    }
}

namespace {
/// A cylinder 1 across and 2 tall on the y axis, the shape a piece's collider is scaled from.
std::shared_ptr<hearth::MeshAsset> PieceCylinder() {
    static std::shared_ptr<hearth::MeshAsset> mesh = [] {
        hearth::CylinderParams params;
        params.bottomRadius = params.topRadius = 0.5f;
        params.height = 2.f;
        params.segments = 16;
        return hearth::MeshAsset::FromData(hearth::MakeCylinder(params));
    }();
    return mesh;
}
}  // namespace

// Cuts the roll into four pieces along its length by moving whole meshes, not by cutting geometry.
// Without a root the four handles come back empty, which SliceRoll tests.
std::array<Handle<Object>, 4> Roll::GetSplitedRolls() {
    std::array<Handle<Object>, 4> pieces;
    Object* pivot = root.Get();
    if (!pivot) return pieces;
    hearth::World& world = hearth::World::Current();
    const float r = calculatedRadius_;
    std::array<Box, 4> boxes;
    // The fourth component 0 leaves out the roll's position, so only its scale and turn act on the
    // size; abs undoes negative components.
    const Vec3 size = glm::abs(Vec3(Owner().LocalToWorld() * hearth::Vec4(1.f, 2.f * r, 2.f * r, 0.f)));
    // The pieces are one unit long, centred at -1.5, -0.5, 0.5 and 1.5 along the root.
    for (int i = 0; i < 4; ++i) boxes[i] = Box{pivot->TransformPoint(Vec3(float(i) - 1.5f, 0.f, 0.f)), size * 0.5f};

    std::array<std::vector<Object*>, 4> listed;
    for (const Handle<ComplexSurface>& sheet : rolledSurfaces) {
        if (!sheet) continue;
        const std::vector<NewRollingSurface*>& meshes = sheet->Surfaces();
        for (NewRollingSurface* mesh : meshes) mesh->ShowAllBaked();
        if (meshes.size() < 4) continue;
        // Every fourth mesh belongs to the same piece: of nine, piece 0 gets 0 and 4, and mesh 8
        // is left to the box test below, like the meshes of sheets with fewer than four.
        for (std::size_t i = 0; i < 4; ++i)
            for (std::size_t k = i; k < (meshes.size() / 4) * 4; k += 4) listed[i].push_back(&meshes[k]->Owner());
    }

    const Handle<Object> parent = Owner().Parent();
    const hearth::Quat turn = hearth::FromToRotation(hearth::kRight, pivot->Right());
    for (int i = 0; i < 4; ++i) {
        Handle<Object> piece = world.Create(fmt::format("SplitedRoll {0}", i));
        piece->SetPose(Vec3(boxes[i].center.x, 0.f, boxes[i].center.z), turn);
        if (parent) piece->SetParent(parent, true);
        for (Object* mesh : listed[i]) mesh->SetParent(piece, true);
        // Takes what no list names, such as the core, by position. It may also catch a mesh listed
        // for a later piece, which moves on when that piece's turn comes.
        for (hearth::MeshRenderer* renderer : pivot->GetAllInChildren<hearth::MeshRenderer>(true))
            if (boxes[i].Contains(renderer->Owner().Position())) renderer->Owner().SetParent(piece, true);

        Handle<Object> collider = world.Create(fmt::format("Collider {0}", i));
        collider->SetPosition(boxes[i].center);
        // For a radius of 0.4 this is 1 across, 0.1 more than the roll on each side. The cylinder
        // is tilted so that its height lies on the axis left at scale 1, where 2 * 0.5 gives the
        // piece's length of 1.
        collider->SetLocalScale(Vec3(2.f * (r + 0.1f), 2.f * (r + 0.1f), 1.f));
        collider->SetParent(piece, true);
        collider->SetLocalEulerAngles(Vec3(0.f, 90.f, 90.f));
        Handle<Object> cylinder = world.Create("Cylinder", collider);
        cylinder->SetLocalPose(Vec3(0.f), hearth::Euler(Vec3(90.f, 0.f, 0.f)));
        cylinder->SetLocalScale(Vec3(1.f, 0.5f, 1.f));
        hearth::MeshCollider& hull = cylinder->Add<hearth::MeshCollider>();
        hull.mesh = PieceCylinder();
        hull.convex = true;
        pieces[i] = piece;
    }
    // The pieces hang under the roll's parent, not the roll, so they stay active when it is
    // switched off.
    Owner().SetActive(false);
    const hearth::Color tint = EndRollColor();
    for (const Handle<Object>& piece : pieces) piece->GetOrAdd<ColorAbility>().Launch(tint);
    return pieces;
}

// Neither argument is used. The flag is set first, so a second call returns an empty list and
// UpdateRoll stops working on the roll.
std::vector<Handle<Object>> Roll::SliceRoll(Vec3, Vec3) {
    if (IsSiliced()) return {};
    IsSiliced(true);
    const Box whole = bounds_;
    std::array<Handle<Object>, 4> pieces = GetSplitedRolls();
    if (!pieces[0]) return {};
    hearth::World& world = hearth::World::Current();
    const Handle<Object> parent = Owner().Parent();
    auto half = [&](const char* name, int a, int b) {
        Handle<Object> made = world.Create(name);
        // Placed midway before the pieces are attached: with centres at -1.5 and -0.5 the half
        // stands at -1.
        made->SetPosition((pieces[a]->Position() + pieces[b]->Position()) * 0.5f);
        if (parent) made->SetParent(parent, true);
        pieces[a]->SetParent(made, true);
        pieces[b]->SetParent(made, true);
        return made;
    };
    Handle<Object> negative = half("Neg", 0, 1);
    Handle<Object> positive = half("Pos", 2, 3);
    hearth::CapsuleCollider& capsule = negative->Add<hearth::CapsuleCollider>();
    // extents.x is already half the box, 3.5 / 2 = 1.75, which fits a half made of two of the four
    // pieces.
    capsule.height = whole.extents.x;
    capsule.radius = calculatedRadius_;
    capsule.direction = 0;
    return {negative, positive};
}
