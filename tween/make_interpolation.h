#pragma once
// MakeInterpolation: where a tween comes from. While the game runs, from the pool of its type that the
// registered host keeps (InterpolationHost::Pools); otherwise (the editor's preview, or no host that
// pools) a new unpooled one owned by the answer.
//
//   auto fade = MakeInterpolation<float>(1.0f, 0.0f, 0.3f, [ref](float a) { ... });
//   fade->SetEase(EaseTypes::QuadIn).Start();
//
// Orvane::To (services/) is this call after the check that T can be tweened; layers below the façade
// (the component shortcuts) call it directly.

#include <utility>

#include "host/platform/application.h"
#include "tween/interpolation.h"
#include "tween/interpolation_host.h"
#include "tween/interpolation_manager.h"

namespace OrvaneEngine::Interpolations {

template <class T>
[[nodiscard]] InterpolationPtr<T> MakeInterpolation(T from, T to, float duration,
                                                    typename Interpolation<T>::Setter setter) {
    if (Host::Application::IsPlaying()) {
        if (InterpolationHost* host = InterpolationHost::Current()) {
            if (InterpolationManager* pools = host->Pools())
                return pools->Pop<T>(std::move(from), std::move(to), duration, std::move(setter));
        }
    }
    return Interpolation<T>::Create(std::move(from), std::move(to), duration, std::move(setter));
}

}  // namespace OrvaneEngine::Interpolations
