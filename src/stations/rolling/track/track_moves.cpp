/*
 * Shared movement for track pieces: one helper shifts a piece from its start, the other throws two
 * objects apart with physics.
 */
#include "stations/rolling/track/track_moves.h"

#include "platform/bodies/physics_system.h"
#include "platform/bodies/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

void MoveAlongTrack(hearth::Object& piece, hearth::Vec3 start, hearth::Vec3 offset) {
    // Pieces are not pulled back: with start z 10 and offset 3, one at 12 moves to 13 and one at
    // 14 stays.
    if (piece.Position().z > start.z + offset.z) return;
    piece.SetPosition(start + offset);
}

void ThrowApart(hearth::Handle<hearth::Object> neg, hearth::Handle<hearth::Object> pos) {
    for (hearth::Handle<hearth::Object> part : {neg, pos}) {
        if (!part) continue;
        auto& body = part->Add<hearth::Rigidbody>();
        hearth::Physics().Flush();  // in the physics world now, so that the push is not lost
        body.WakeUp();
        body.AddForce(hearth::Rng().InsideUnitSphere() * 10.f, hearth::ForceMode::Impulse);
    }
}
