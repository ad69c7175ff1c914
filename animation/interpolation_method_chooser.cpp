/*
 * Turns an index or a name into one method of the list and forwards the call to it. Both lookups
 * go through Components, which fills the list on demand. A failed index ends in an exception,
 * while a failed name only logs and skips the call.
 */
#include "animation/interpolation_method_chooser.h"

#include <stdexcept>
#include <string>

#include "animation/interpolation_method.h"
#include "host/core/game_object.h"
#include "host/core/log.h"

namespace OrvaneEngine::Interpolations {

std::vector<Host::Ref<InterpolationMethod>>& InterpolationMethodChooser::Components() {
    // Only an empty list is filled, so a method added to the object later does not join a list
    // that already has entries.
    if (components.empty())
        for (InterpolationMethod* method : GetGameObject()->GetComponents<InterpolationMethod>())
            components.emplace_back(method);
    return components;
}

InterpolationMethod& InterpolationMethodChooser::At(int index) {
    auto& list = Components();
    // The sign is tested before the cast, which would turn -1 into a huge index. With three
    // entries 2 is accepted and 3 is not; an entry whose method is gone counts as invalid too.
    InterpolationMethod* method = index >= 0 && static_cast<std::size_t>(index) < list.size()
                                      ? list[static_cast<std::size_t>(index)].Get()
                                      : nullptr;
    if (!method) {
        Host::Log::Error("The index of the component is not valid", GetGameObject());
        throw std::out_of_range("InterpolationMethodChooser: no interpolation method at index " +
                                std::to_string(index));
    }
    return *method;
}

InterpolationMethod* InterpolationMethodChooser::Named(std::string_view name) {
    // The first match wins, so a later method with the same name can be reached only by index.
    for (const auto& reference : Components())
        if (InterpolationMethod* method = reference.Get(); method && method->MethodName() == name)
            return method;
    Host::Log::Error(
        "The gameobject does not contain an InterpolationMethod component with the name " + std::string(name),
        GetGameObject());
    return nullptr;
}

void InterpolationMethodChooser::Invoke(int index) {
    At(index).Invoke();
}
void InterpolationMethodChooser::StopInvoke(int index) {
    At(index).StopInvoke();
}

void InterpolationMethodChooser::Invoke(std::string_view name) {
    if (InterpolationMethod* method = Named(name)) method->Invoke();
}

void InterpolationMethodChooser::InvokeReverse(std::string_view name) {
    if (InterpolationMethod* method = Named(name)) method->InvokeReverse();
}

void InterpolationMethodChooser::StopInvoke(std::string_view name) {
    if (InterpolationMethod* method = Named(name)) method->StopInvoke();
}

}  // namespace OrvaneEngine::Interpolations
