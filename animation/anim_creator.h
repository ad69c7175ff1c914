#pragma once
// AnimCreator: builds the tween of one animation kind for the Anim it serves; AnimCreatorFactory picks
// the creator of a record's type.
//
//   std::unique_ptr<AnimCreator> creator = AnimCreatorFactory::Create(anim);  // null for an unknown type
//   if (creator && creator->IsValid()) creator->Create();                    // anim.interpolable is set
//
// What each creator drives (duration = time.max - time.min):
//   TranslationAnim  anchored 3D position of a layout transform, else the local position
//   RotationAnim     world rotation, from the rotation of Euler angles `from` to that of `to`
//   ScaleAnim        local scale
//   FadeAnim         alpha of a CanvasGroup, Text, Image or SpriteRenderer
//   ColorAnim        colour of a Camera (background), Text, Image, SpriteRenderer, or "_Color" of a mesh
//                    renderer's shared material
// Reset writes `from` into the same property the tween drives, so a reset object sits where its tween
// starts. A creator holds its Anim by reference: the Anim owns it and it never outlives the Anim.

#include <memory>

namespace OrvaneEngine::Interpolations {

class Anim;

class AnimCreator {
public:
    virtual ~AnimCreator() = default;
    // Stores a new, not started tween in anim.interpolable; nothing when the target lacks what it needs.
    virtual void Create() = 0;
    // Writes `from` into the animated property.
    virtual void Reset() = 0;
    // Whether Create can build the tween (resolving the component a fade or colour needs).
    [[nodiscard]] virtual bool IsValid() = 0;

protected:
    AnimCreator() = default;
    AnimCreator(const AnimCreator&) = delete;
    AnimCreator& operator=(const AnimCreator&) = delete;
};

class TranslationAnim final : public AnimCreator {
public:
    explicit TranslationAnim(Anim& served) noexcept : anim(served) {}
    void Create() override;
    void Reset() override;
    [[nodiscard]] bool IsValid() override;
    Anim& anim;
};

class RotationAnim final : public AnimCreator {
public:
    explicit RotationAnim(Anim& served) noexcept : anim(served) {}
    void Create() override;
    void Reset() override;
    [[nodiscard]] bool IsValid() override;
    Anim& anim;
};

class ScaleAnim final : public AnimCreator {
public:
    explicit ScaleAnim(Anim& served) noexcept : anim(served) {}
    void Create() override;
    void Reset() override;
    [[nodiscard]] bool IsValid() override;
    Anim& anim;
};

class FadeAnim final : public AnimCreator {
public:
    explicit FadeAnim(Anim& served) noexcept : anim(served) {}
    void Create() override;
    void Reset() override;
    [[nodiscard]] bool IsValid() override;
    Anim& anim;
};

class ColorAnim final : public AnimCreator {
public:
    explicit ColorAnim(Anim& served) noexcept : anim(served) {}
    void Create() override;
    void Reset() override;
    [[nodiscard]] bool IsValid() override;
    Anim& anim;
};

class AnimCreatorFactory {
public:
    AnimCreatorFactory() = delete;
    // The creator of anim.AnimationType() (values 0..4); null for any other value.
    [[nodiscard]] static std::unique_ptr<AnimCreator> Create(Anim& anim);
};

}  // namespace OrvaneEngine::Interpolations
