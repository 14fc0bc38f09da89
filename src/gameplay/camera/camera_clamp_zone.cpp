#include "gameplay/camera/camera_clamp_zone.h"

#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "gameplay/camera/game_camera.h"

void CameraClampZone::SetBoxCollider(engine::BoxCollider* box) { box_ = box; }

void CameraClampZone::Awake() { box_ = Object().GetComponent<engine::BoxCollider>(); }

// Whatever is inside: the level's layers decide what can touch a zone.
void CameraClampZone::OnTriggerStay(engine::Collider&) { GameCamera::SetCameraClampZone(*this); }

void CameraClampZone::OnTriggerExit(engine::Collider&) { GameCamera::UnsetCameraClampZone(*this); }
