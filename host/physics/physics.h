#pragma once
// The host's two-dimensional physics (and moved three-dimensional bodies) in one include.
#include "host/physics/box_collider_2d.h"
#include "host/physics/circle_collider_2d.h"
#include "host/physics/collider_2d.h"
#include "host/physics/layer_mask.h"
#include "host/physics/physics_2d.h"
#include "host/physics/physics_system.h"
#include "host/physics/polygon_collider_2d.h"
#include "host/physics/rigidbody.h"
#include "host/physics/rigidbody_2d.h"
