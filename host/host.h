#pragma once
// The engine host's core in one include.
#include "host/core/component.h"
#include "host/core/delegate.h"
#include "host/core/engine.h"
#include "host/core/game_object.h"
#include "host/core/log.h"
#include "host/core/object.h"
#include "host/core/routine.h"
#include "host/core/scene_manager.h"
#include "host/core/time.h"
#include "host/core/transform.h"
#include "host/math/math.h"
