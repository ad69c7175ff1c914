#pragma once
// InterpolationMethodChooser: invokes one of its object's interpolation methods by index or by name,
// for designer-bound events that can pass only one argument.
//
//   chooser->Invoke("Pop");          // the first method whose name is "Pop"
//   chooser->InvokeReverse("Pop");
//   chooser->Invoke(1);              // the second method of the list
//
// The list is the designer's, or, when empty at first use, every interpolation method of the object in
// component order. An index outside the list writes "The index of the component is not valid" to the
// host log (the chooser's object as context) and throws std::out_of_range to the caller; a name no
// method has writes "The gameobject does not contain an InterpolationMethod component with the name "
// and the name, and invokes nothing. Main thread only.

#include <string_view>
#include <vector>

#include "host/core/component.h"
#include "host/core/object.h"

namespace OrvaneEngine::Interpolations {

class InterpolationMethod;

class InterpolationMethodChooser : public Host::Behaviour {
public:
    void Invoke(int index);
    void Invoke(std::string_view name);
    void InvokeReverse(std::string_view name);
    void StopInvoke(int index);
    void StopInvoke(std::string_view name);

    // The methods, filled on first use when empty.
    [[nodiscard]] std::vector<Host::Ref<InterpolationMethod>>& Components();

    std::vector<Host::Ref<InterpolationMethod>> components;

private:
    InterpolationMethod& At(int index);
    InterpolationMethod* Named(std::string_view name);
};

}  // namespace OrvaneEngine::Interpolations
