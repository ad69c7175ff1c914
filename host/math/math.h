#pragma once
// The host's math value types in one include: scalars, vectors, rotations, colours, rects, boxes,
// matrices and the seedable random generator.

#include "host/math/bounds.h"
#include "host/math/color.h"
#include "host/math/mathf.h"
#include "host/math/matrix4x4.h"
#include "host/math/quaternion.h"
#include "host/math/random.h"
#include "host/math/rect.h"
#include "host/math/rect_offset.h"
#include "host/math/vector2.h"
#include "host/math/vector3.h"
#include "host/math/vector4.h"
