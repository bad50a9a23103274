// Library-wide state that must outlive every static destructor: the worker
// thread may still be running while the process exits, and it is stopped from
// the unload hook, which runs after the static destructors.
#ifndef KESTRIX_NO_DESTRUCTOR_H
#define KESTRIX_NO_DESTRUCTOR_H

#include <new>
#include <utility>

namespace kestrix {

template <typename T>
class NoDestructor {
public:
    template <typename... Args>
    explicit NoDestructor(Args&&... args) { new (storage_) T(std::forward<Args>(args)...); }
    NoDestructor(const NoDestructor&) = delete;
    NoDestructor& operator=(const NoDestructor&) = delete;
    ~NoDestructor() = default;

    T& get() { return *std::launder(reinterpret_cast<T*>(storage_)); }
    T* operator->() { return &get(); }
    T& operator*() { return get(); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace kestrix

#endif
