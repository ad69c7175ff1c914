#pragma once
// Every component tween shortcut, for callers that use several kinds:
//
//   #include "tween/shortcuts/extensions.h"
//   using namespace OrvaneEngine::Extensions;
//   DOOrtho(camera, 4.6f, 0.1f)->Start();
//   DOFade(image, 0.0f, 0.3f)->Start();
//
// Each group is an inline namespace named after its class (TransformExtensions, ImageExtensions, ...),
// so both Extensions::DOFade(image, ...) and Extensions::ImageExtensions::DOFade(image, ...) work.

#include "tween/shortcuts/audio_source_extensions.h"
#include "tween/shortcuts/camera_extensions.h"
#include "tween/shortcuts/canvas_group_extensions.h"
#include "tween/shortcuts/image_extensions.h"
#include "tween/shortcuts/light_extensions.h"
#include "tween/shortcuts/line_renderer_extensions.h"
#include "tween/shortcuts/material_extensions.h"
#include "tween/shortcuts/rigid_body_extensions.h"
#include "tween/shortcuts/sprite_renderer_extensions.h"
#include "tween/shortcuts/text_extensions.h"
#include "tween/shortcuts/transform_extensions.h"
