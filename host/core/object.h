#pragma once
// Object: the common base of scene objects and components, and Ref<T>, the weak reference that
// everything outside the owner holds.
//
// Ownership. The engine owns game objects; a game object owns its components. Everybody else keeps a
// Ref<T>. A Ref shares a small "life" record with its target instead of pointing at it directly: when
// the target is freed the record is marked, and every Ref to it reads as absent from then on. The record
// itself lives until the last Ref lets go of it, so a stale Ref never touches freed memory.
//
// Destruction is deferred (Object::Destroy) to the end of the frame, or immediate (DestroyImmediate).
// An object that is waiting for its deferred destroy still reads as present until the frame ends.

#include <cstdint>
#include <string>
#include <type_traits>

namespace Host {

class Object;
class GameObject;
class Component;
class Transform;
class RefBase;

namespace detail {

struct Life {
    Object* object = nullptr;  // null once the object is gone
    uint32_t refs = 1;         // Refs holding the record, plus one for the object while it lives
};

inline void Retain(Life* life) noexcept {
    if (life) ++life->refs;
}
inline void Release(Life* life) noexcept {
    if (life && --life->refs == 0) delete life;
}

// Cloning a template remaps Refs that point into the template onto the clone's own parts.
// While a clone is being built, every Ref copied from one that targets the template is noted here and
// patched once the whole clone exists (components may refer to parts that are copied after them).
struct ObjectAccess;
void NoteRefCopied(RefBase* ref);
void NoteRefGone(RefBase* ref);
extern thread_local bool gCloning;

}  // namespace detail

class Object {
public:
    Object();
    // A copy is a new object with the same name: identity (and so every Ref) stays with the original.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    [[nodiscard]] virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    // Unique for the process, in creation order.
    [[nodiscard]] uint64_t InstanceId() const noexcept { return instanceId_; }

    // Destroys the object at the end of this frame (or after `delay` seconds of game time).
    // A game object takes its children and components with it; a component is removed from its object.
    static void Destroy(Object* object, float delay = 0.0f);
    // Destroys the object now. Destroying the component (or the object of the component) whose hook is
    // running is deferred to the end of the frame instead, so the running hook never loses its `this`.
    static void DestroyImmediate(Object* object);
    // Keeps the root of the object's hierarchy when another scene is loaded.
    static void DontDestroyOnLoad(Object* object);

    [[nodiscard]] bool IsPendingDestroy() const noexcept { return pendingDestroy_; }

private:
    friend class RefBase;
    friend class GameObject;
    friend class Component;
    friend class Engine;
    friend struct detail::ObjectAccess;

    detail::Life* life_;
    uint64_t instanceId_;
    std::string name_;
    bool pendingDestroy_ = false;
};

namespace detail {
struct ObjectAccess {
    static Life* LifeOf(const Object* o) { return o ? o->life_ : nullptr; }
    static void SetPendingDestroy(Object* o, bool v) { o->pendingDestroy_ = v; }
};
}  // namespace detail

// Untyped weak reference; Ref<T> adds the type.
class RefBase {
public:
    RefBase() noexcept = default;
    explicit RefBase(const Object* object) noexcept : life_(detail::ObjectAccess::LifeOf(object)) {
        detail::Retain(life_);
    }
    RefBase(const RefBase& other) noexcept : life_(other.life_) {
        detail::Retain(life_);
        if (detail::gCloning && life_) detail::NoteRefCopied(this);
    }
    RefBase(RefBase&& other) noexcept : life_(other.life_) {
        other.life_ = nullptr;
        if (detail::gCloning) {
            detail::NoteRefGone(&other);
            if (life_) detail::NoteRefCopied(this);
        }
    }
    RefBase& operator=(const RefBase& other) noexcept {
        if (this != &other) {
            detail::Retain(other.life_);
            detail::Release(life_);
            life_ = other.life_;
            if (detail::gCloning) {
                detail::NoteRefGone(this);
                if (life_) detail::NoteRefCopied(this);
            }
        }
        return *this;
    }
    RefBase& operator=(RefBase&& other) noexcept {
        if (this != &other) {
            detail::Release(life_);
            life_ = other.life_;
            other.life_ = nullptr;
            if (detail::gCloning) {
                detail::NoteRefGone(&other);
                detail::NoteRefGone(this);
                if (life_) detail::NoteRefCopied(this);
            }
        }
        return *this;
    }
    ~RefBase() {
        if (detail::gCloning) detail::NoteRefGone(this);
        detail::Release(life_);
    }

    // The target, or null once it has been destroyed (or when this Ref never had one).
    [[nodiscard]] Object* GetObject() const noexcept { return life_ ? life_->object : nullptr; }
    [[nodiscard]] bool IsAlive() const noexcept { return GetObject() != nullptr; }
    // True when this Ref was set to an object, even if that object is gone now.
    [[nodiscard]] bool WasSet() const noexcept { return life_ != nullptr; }
    void Reset() noexcept {
        if (detail::gCloning) detail::NoteRefGone(this);
        detail::Release(life_);
        life_ = nullptr;
    }
    // Identity: two Refs are equal when they were set to the same object (alive or not).
    [[nodiscard]] bool SameTarget(const RefBase& other) const noexcept { return life_ == other.life_; }
    [[nodiscard]] const void* Identity() const noexcept { return life_; }

private:
    friend void RetargetRef(RefBase& ref, const Object* object) noexcept;
    detail::Life* life_ = nullptr;
};

// Points `ref` at `object` (used by the clone remapping).
inline void RetargetRef(RefBase& ref, const Object* object) noexcept {
    auto* life = detail::ObjectAccess::LifeOf(object);
    detail::Retain(life);
    detail::Release(ref.life_);
    ref.life_ = life;
}

// Weak, typed reference to an object or component. Reads as null once the target is destroyed.
//
//   Ref<Transform> target = someObject->GetTransform();
//   if (auto* t = target.Get()) t->SetPosition({0, 1, 0});
template <class T>
class Ref : public RefBase {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(const T* object) noexcept : RefBase(Upcast(object)) {}
    Ref(const T& object) noexcept : RefBase(Upcast(&object)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) noexcept : RefBase(static_cast<const RefBase&>(other)) {}

    [[nodiscard]] T* Get() const noexcept {
        Object* o = GetObject();
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const noexcept { return Get(); }
    T& operator*() const noexcept { return *Get(); }
    explicit operator bool() const noexcept { return GetObject() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.Get() == nullptr; }

private:
    static const Object* Upcast(const T* p) noexcept { return p; }
};

// A Ref of a base type narrowed to a derived one; null when the target is not a U.
template <class U, class T>
[[nodiscard]] Ref<U> RefCast(const Ref<T>& ref) noexcept {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace Host
