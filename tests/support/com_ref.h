#pragma once
// One reference to a COM-style object, released when the holder goes out of
// scope (also when an assertion leaves the test early). Converts to the
// interface pointer, so it passes straight to the calls that take one.
#include <utility>

template <class T>
class ComRef {
public:
    ComRef() = default;
    // Takes over a reference the caller already holds.
    explicit ComRef(T* object) : object_(object) {}
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ComRef(ComRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ComRef& operator=(ComRef&& other) noexcept {
        if (this != &other) {
            Reset();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    ~ComRef() { Reset(); }

    operator T*() const& { return object_; }
    operator T*() const&& = delete;  // the temporary would release it at once
    T* operator->() const { return object_; }
    T* Get() const { return object_; }
    // For an out-parameter: drops what is held and hands out the slot.
    T** Put() {
        Reset();
        return &object_;
    }
    // Hands the reference over to the caller, who releases it by hand (the
    // lifetime tests count references).
    T* Detach() { return std::exchange(object_, nullptr); }
    void Reset() {
        if (object_ != nullptr) std::exchange(object_, nullptr)->Release();
    }

private:
    T* object_ = nullptr;
};
