#pragma once
// The interpolation methods: components that animate their own object when invoked (see
// interpolation_method.h for the invocation, the options and the preview).
//
//   DOMoveMethod     position: anchored 3D of a layout transform, else local (Self) or world position
//   DORotateMethod   rotation from Euler angles `from` to `to`, local (Self) or world, with a rotation mode
//   DOScaleMethod    local scale
//   DOShakeMethod    shakes the local position, scale or rotation ("Position", "Scale", "Rotation")
//   DOFadeMethod     alpha of the "Text", "Image", "CanvasGroup" or "SpriteRenderer"
//   DOColorMethod    colour of the "Text", "Image", "MeshRenderer" (shared material), "SpriteRenderer"
//                    or "Camera" (background): from/to, cycling through colorArray, or random colours
//   DOFillAmount     fill amount of the image
//   DOOffsetMethod   main texture offset of the mesh renderer's shared material, from (0, 0) to direction
//
// Missing components are reported in the host log with the object as context and nothing plays:
// "Impossible to starts the interpolation because there is no <kind> component in the GameObject"
// (fade and colour), "... because there is no material in the MeshRenderer component " (colour of a
// renderer without material), "The GameObject must have an Image component" (fill), "The GameObject
// must have an MeshRenderer component" and "... a MeshRenderer component with a valid material"
// (offset). A component type text outside the member's list builds nothing, silently.

#include <string>
#include <vector>

#include "animation/interpolation_method.h"
#include "host/core/transform.h"
#include "host/math/color.h"
#include "host/math/vector2.h"
#include "host/math/vector3.h"
#include "tween/ease_types.h"

namespace Host {
class Camera;
class CanvasGroup;
class Image;
class MeshRenderer;
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace Host

namespace OrvaneEngine::Interpolations {

namespace detail {
// How a member's choice of component by its type text came out.
enum class ComponentFound { Yes, Missing, NotAKind };
}  // namespace detail

class DOMoveMethod : public InterpolationMethod {
public:
    void Invoke() override;
    void OnAfterPreview() override;
    void SetFromAsGameObject();
    void SetToAsGameObject();
    [[nodiscard]] bool HasNotRectTransformComponent();

    Host::Space space = Host::Space::World;
    Host::Vector3 from{}, to{};
    Host::Ref<Host::RectTransform> rectTransform;
    Host::Vector3 valueBeforePreview{};

private:
    [[nodiscard]] Host::Vector3 Current();
    void Write(const Host::Vector3& value);
};

class DORotateMethod : public InterpolationMethod {
public:
    void Invoke() override;
    void OnAfterPreview() override;
    void SetFromAsGameObject();
    void SetToAsGameObject();

    Host::Space space = Host::Space::World;
    Host::Vector3 from{}, to{};  // Euler angles, degrees
    RotationModes rotationMode = RotationModes::Fast;
    Host::Vector3 valueBeforePreview{};

private:
    [[nodiscard]] Host::Vector3 Current() const;
};

class DOScaleMethod : public InterpolationMethod {
public:
    void Invoke() override;
    void OnAfterPreview() override;
    void SetFromAsGameObject();
    void SetToAsGameObject();

    Host::Vector3 from{}, to{};
    Host::Vector3 valueBeforePreview{};
};

class DOShakeMethod : public InterpolationMethod {
public:
    void Invoke() override;
    void OnAfterPreview() override;

    std::string shakeType = "Position";  // "Position", "Scale" or "Rotation"
    Host::Vector3 axis{1, 1, 1};         // each component 0 or 1 once edited
    float amount = 0.0f;
    Host::Vector3 valueBeforePreview{};

protected:
    void OnValidate() override;
};

class DOFadeMethod : public InterpolationMethod {
public:
    void Invoke() override;
    void OnAfterPreview() override;
    void SetFromAsGameObject();
    void SetToAsGameObject();
    // The fadable kinds present on the object, for the inspector's choice of componentType.
    [[nodiscard]] std::vector<std::string> GetComponentTypes();
    [[nodiscard]] bool HasNoFadableComponent();

    std::string componentType;  // "Text", "Image", "CanvasGroup" or "SpriteRenderer"
    float from = 0.0f, to = 0.0f;
    Host::Ref<Host::CanvasGroup> canvasGroup;
    Host::Ref<Host::Image> image;
    Host::Ref<Host::Text> text;
    Host::Ref<Host::SpriteRenderer> spriteRenderer;
    Host::Ref<Host::Camera> mCamera;
    std::vector<std::string> componentTypes;
    float valueBeforePreview = 0.0f;  // -1 when componentType names no fadable kind

protected:
    void OnValidate() override;

private:
    // Calls `use` with the chosen component, looked up on the object.
    template <class Use>
    detail::ComponentFound WithComponent(Use&& use);
};

class DOColorMethod : public InterpolationMethod {
public:
    void Invoke() override;
    void OnAfterPreview() override;
    void SetFromAsGameObject();
    void SetToAsGameObject();
    [[nodiscard]] std::vector<std::string> GetComponentTypes();
    [[nodiscard]] bool HasNotFadableComponent();
    [[nodiscard]] bool HasNotMaterialInMeshRenderer();
    [[nodiscard]] bool IsUsingArrayAndColorArrayIsEmpty() const noexcept {
        return useColorArray && colorArray.empty();
    }
    [[nodiscard]] bool IsSingleColorMode() const noexcept { return !useColorArray && !useRandomColors; }

    std::string componentType;  // "Text", "Image", "MeshRenderer", "SpriteRenderer" or "Camera"
    bool useColorArray = false;
    bool useRandomColors = false;
    Host::Color from{0, 0, 0, 0}, to{0, 0, 0, 0};
    std::vector<Host::Color> colorArray;
    float changeInterval = 0.0f;  // seconds between colour legs in the array and random modes
    Host::Ref<Host::MeshRenderer> meshRendrer;
    Host::Ref<Host::Image> image;
    Host::Ref<Host::Text> text;
    Host::Ref<Host::SpriteRenderer> spriteRenderer;
    Host::Ref<Host::Camera> mCamera;
    std::vector<std::string> componentTypes;
    Host::Color colorBeforePreview{0, 0, 0, 1};

protected:
    void OnValidate() override;

private:
    template <class Use>
    detail::ComponentFound WithComponent(Use&& use);
};

class DOFillAmount : public InterpolationMethod {
public:
    void Invoke() override;
    void OnAfterPreview() override;
    void SetFromAsGameObject();
    void SetToAsGameObject();
    [[nodiscard]] bool IsMissingImageComponent();

    float from = 0.0f, to = 0.0f;
    Host::Ref<Host::Image> image;
    float valueBeforePreview = 0.0f;
};

class DOOffsetMethod : public InterpolationMethod {
public:
    void Invoke() override;
    void OnAfterPreview() override;
    // The mesh renderer or its shared material is missing.
    [[nodiscard]] bool IsMissingImageComponent();

    Host::Vector2 direction{};
    Host::Ref<Host::MeshRenderer> meshRenderer;
    Host::Vector2 valueBeforePreview{};
};

}  // namespace OrvaneEngine::Interpolations
