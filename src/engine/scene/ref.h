#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace brimbo {

/// Something that a Ref can point at: scene objects and components.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() = default;
    ~Referable() { *_alive = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowNullRef(const std::type_info& pointer);

/// A weak handle that reads as null once its target is gone. It converts to and from a plain pointer: pass pointers
/// and references around, and store Refs. Following a null one throws, which ends only the running hook or task.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : _target(target), _alive(target ? static_cast<const Referable*>(target)->_alive : nullptr) {}
    template <class Derived>
    Ref(const Ref<Derived>& other) requires std::convertible_to<Derived*, T*> : Ref(other.Get()) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowNullRef(typeid(T*));
        return *target;
    }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace brimbo
