#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

/// The base of everything that a `Ref` can point to or that can own a listener. A plain class may also keep one as a
/// field, to own its listeners with. A copy is a thing of its own: nothing refers to it yet.
class Tracked {
public:
    using Token = std::shared_ptr<const bool>;

    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { Expire(); }

    bool IsAlive() const { return *alive; }
    /// A flag that outlives this object and turns false when it goes.
    Token LifeToken() const { return alive; }

protected:
    /// Ends the object's life in the eyes of others, ahead of its destructor.
    void Expire() { *alive = false; }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

/// A pointer that does not own its target, reads as empty once the target is destroyed, and throws when it is followed
/// while empty. `T` may be merely declared wherever the `Ref` is not being set.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* pointer) : target(pointer), token(pointer ? pointer->LifeToken() : nullptr) {}
    template <std::derived_from<T> U>
    Ref(U& object) : Ref(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), token(other.token) {}

    T* Get() const { return token && *token ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowEmptyRef();
        return *target;
    }

    /// The same target as another class, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    Tracked::Token token;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;
