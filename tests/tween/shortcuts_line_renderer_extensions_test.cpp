// Line and trail renderer shortcuts: property, start value; the first point written at once.

#include <gtest/gtest.h>

#include "tween/shortcut_test_scene.h"
#include "tween/shortcuts/line_renderer_extensions.h"

using namespace OrvaneEngine::Extensions;
using namespace ShortcutTest;
using Host::Color;
using Host::Vector2;
using Host::Vector3;
using OrvaneEngine::Interpolations::DoubleColor;

namespace {

// Makes tweens on a line and on a trail and checks colours, widths, a point's position and the
// trail's time at the start and the end. Properties that come in pairs, such as the start and end
// width, are read back together as one list of floats, so a swapped or forgotten half fails the
// row. None of the tweens is bound. The last test looks at what the position shortcut does before
// its tween is started.
TEST(LineRendererExtensions, EachShortcutWritesItsPropertyFromItsStart) {
    const Color red{1, 0, 0, 1};
    const ShortcutRow rows[] = {
        {"LineRenderer DOColor",
         [red](ShortcutScene& s) {
             // The two colours of the start value differ in alpha, 1 and 0, so a mix-up between
             // the line's ends would show.
             return DOColor(s.line, DoubleColor(Color(0, 0, 0, 1), Color(0, 0, 0, 0)), DoubleColor(red, red),
                            1.0f);
         },
         [](ShortcutScene& s) {
             // Eight floats result: the start colour's four channels first, then the end colour's,
             // in the order of the expected lists.
             Floats f = Of(s.line->StartColor());
             for (float v : Of(s.line->EndColor())) f.push_back(v);
             return f;
         },
         {0, 0, 0, 1, 0, 0, 0, 0},
         {1, 0, 0, 1, 1, 0, 0, 1},
         Bound::No},
        {"LineRenderer DOSize",
         [](ShortcutScene& s) { return DOSize(s.line, Vector2(0, 1), Vector2(2, 3), 1.0f); },
         [](ShortcutScene& s) {
             return Floats{s.line->StartWidth(), s.line->EndWidth()};
         },
         {0, 1},
         {2, 3},
         Bound::No},
        {"LineRenderer DOPosition",
         [](ShortcutScene& s) {
             // The tween moves point 1, from x 1 to x 5.
             return DOPosition(s.line, {1, 1, 0}, {5, 1, 0}, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.line->GetPosition(1)); },
         {1, 1, 0},
         {5, 1, 0},
         Bound::No},
        {"TrailRenderer DOSize",
         [](ShortcutScene& s) { return DOSize(s.trail, 3.0f, 0.0f, 1.0f); },
         [](ShortcutScene& s) {
             // With no start argument the widths begin at the trail's own 1 and 0.5, then go to 3
             // and 0.
             return Floats{s.trail->StartWidth(), s.trail->EndWidth()};
         },
         {1, 0.5f},
         {3, 0},
         Bound::No},
        {"TrailRenderer DOEndWidth",
         [](ShortcutScene& s) { return DOEndWidth(s.trail, 1.5f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.trail->EndWidth()}; },
         {0.5f},
         {1.5f},
         Bound::No},
        {"TrailRenderer DOStartWidth",
         [](ShortcutScene& s) { return DOStartWidth(s.trail, 0.2f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.trail->StartWidth()}; },
         {1},
         {0.2f},
         Bound::No},
        {"TrailRenderer DOTime",
         [](ShortcutScene& s) { return DOTime(s.trail, 0.0f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.trail->Time()}; },
         {2},
         {0},
         Bound::No},
    };
    for (const ShortcutRow& row : rows) RunShortcutRow(row);
}

// The call alone gives the line two points and puts point 0 at the start position, which no later
// step has to do.
TEST(LineRendererExtensions, LinePositionWritesTheFirstPointAtOnce) {
    ShortcutScene scene;
    auto tween = DOPosition(scene.line, {1, 2, 0}, {4, 2, 0}, 1.0f);
    EXPECT_EQ(scene.line->PositionCount(), 2);
    EXPECT_EQ(scene.line->GetPosition(0), Vector3(1, 2, 0));
    // The tween has not been started, so the writes checked above came from the call.
    EXPECT_FALSE(tween->IsStarted());
}

}  // namespace
