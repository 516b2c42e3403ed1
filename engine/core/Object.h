// Reference counting: objects, their strong and weak handles, and the pool that keeps them to the end of a frame.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Holds the object until the running frame ends.
    void keepForFrame();
    /// Lets go of everything held by `keepForFrame`; the director calls it after each frame.
    static void drainFramePool();

private:
    template <class>
    friend class Ref;
    template <class>
    friend class WeakRef;

    void retain() { ++m_references; }
    void release();
    std::shared_ptr<const bool> lifeline();

    int m_references = 0;
    std::shared_ptr<bool> m_alive;
};

/// Keeps an object alive. Like `WeakRef`, it may be a member while `T` is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_counted(object) { hold(); }
    Ref(const Ref& other) : m_object(other.m_object), m_counted(other.m_counted) { hold(); }
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)), m_counted(std::exchange(other.m_counted, nullptr)) {}
    ~Ref() {
        if (m_counted) m_counted->release();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }

private:
    void hold() {
        if (m_counted) m_counted->retain();
    }

    T* m_object = nullptr;
    Object* m_counted = nullptr;
};

/// Reads as null once its object has been freed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : m_object(object), m_alive(object ? static_cast<Object*>(object)->lifeline() : nullptr) {}

    T* get() const { return m_alive && *m_alive ? m_object : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_object = nullptr;
    std::shared_ptr<const bool> m_alive;
};

/// Constructs an object that lives as long as a handle to it does.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Builds a node in two phases: null when `init` fails; otherwise it lives to the end of the frame, or as long as
/// it has a parent or a handle.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T();
    object->keepForFrame();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace engine
