#pragma once
// A borrowed callable: what a drawing call hands to the code that holds the
// pixels. Unlike std::function it never copies the callable nor allocates,
// which matters when every line and marker of a repaint passes one. The
// callable must outlive the call it is passed to.

#include <memory>
#include <type_traits>
#include <utility>

namespace kvp::gdi {

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
 public:
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FunctionRef> &&
                                              std::is_invocable_r_v<R, F&, Args...>>>
  FunctionRef(F&& fn)  // NOLINT(google-explicit-constructor): passed like a lambda
      : m_object(const_cast<void*>(static_cast<const void*>(std::addressof(fn)))),
        m_call([](void* object, Args... args) -> R {
          return (*static_cast<std::remove_reference_t<F>*>(object))(std::forward<Args>(args)...);
        }) {}

  R operator()(Args... args) const { return m_call(m_object, std::forward<Args>(args)...); }

 private:
  void* m_object;
  R (*m_call)(void*, Args...);
};

}  // namespace kvp::gdi
