#pragma once

#include <concepts>
#include <memory>

namespace Devaze::Platform {

namespace Detail {

/// What a node's handles share with it.
struct Presence {
    bool destroyed = false;
    bool freed = false;
};

[[noreturn]] void ThrowMissingNode();

}  // namespace Detail

/// A weak handle to a node, and the way to keep one in a field or across a wait. It is false once the node is
/// destroyed. Using an empty handle, or one whose node has been freed, throws rather than corrupts.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& node) : _node(&node), _presence(node.SharePresence()) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : _node(other._node), _presence(other._presence) {}

    explicit operator bool() const { return _presence && !_presence->destroyed; }
    /// The node, or null.
    T* Get() const { return *this ? _node : nullptr; }

    /// A destroyed node may still be used until it is freed, at the end of the frame.
    bool IsFreed() const { return !_presence || _presence->freed; }

    T& operator*() const {
        if (IsFreed()) Detail::ThrowMissingNode();
        return *_node;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }

    bool operator==(const Ref& other) const { return _presence == other._presence; }

private:
    template <class>
    friend class Ref;

    T* _node = nullptr;
    std::shared_ptr<const Detail::Presence> _presence;
};

}  // namespace Devaze::Platform
