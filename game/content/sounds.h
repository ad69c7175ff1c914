#pragma once
// The game's sounds, synthesised at start-up (see synth.h), one per audio clip name of the catalogue.
//
//   background-music         a calm looping tune for the menu: plucked pentatonic melody over a pad
//                            and a soft hand drum; its end runs seamlessly into its start
//   blade-swipe-1..6         airy swishes of the original blade
//   blade-butterfly-swipe-1..4  fluttering swishes with a sparkle, for the leaf blade
//   sword-swipe-1..6         metallic "schwing" swishes, for the golden blade
//   slice, slice-1..3        wood chopped through; golden-wood-hit the same with a shimmer
//   launch-wood, launch-bomb a piece thrown up; falldown a wood dropping out of the field
//   bomb-fuse                a crackling fuse; explosion the blast
//   combo, combo-1, combo-2  rising chimes, higher for bigger combos
//   TempleBellSound          the run's opening bell; MetalGongSound the run's closing gong
//   Time-tick                the arcade clock's tick
//
// All clips are mono at 44100 Hz, peak at or below 0.9 of full scale, and start and end in silence
// (the music loop excepted, whose ends meet).

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Host {
class AudioClip;
}

namespace Tavrel::Content {

struct SoundArt {
    std::string name;
    std::function<std::shared_ptr<Host::AudioClip>()> make;
};

// One entry per clip the game names, in catalogue order.
[[nodiscard]] const std::vector<SoundArt>& SoundArts();

}  // namespace Tavrel::Content
