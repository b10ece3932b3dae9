// Marks for injection. Each is one member:
//
//   KNInject<ItemService> _itemService{this};
//   KNInjectProperty _markTheme{this, &Panel::SetTheme};
//   KNInjectMethod _markInit{this, &Panel::Init};  // its parameters are pointers to what it needs
//
// The container sets the fields, then the properties, then calls the methods; within each, a class's own come before
// those of its bases. What is not bound arrives as null.
#pragma once

#include <functional>
#include <typeinfo>
#include <vector>

#include "framework/core/kn_container.h"

namespace keelson {

enum class KNMemberKind { Field, Property, Method };

// Only the classes that derive from this are injected.
class IKNInjectable {
 public:
  IKNInjectable() = default;
  virtual ~IKNInjectable() = default;
  IKNInjectable(const IKNInjectable&) = delete;
  IKNInjectable& operator=(const IKNInjectable&) = delete;

 private:
  friend class KNContainer;
  friend class KNInjectAttribute;

  struct MarkedMember {
    KNMemberKind kind;
    const std::type_info* declaringClass;
    std::function<void(IKNContainer&)> inject;
  };

  void Mark(MarkedMember member);
  void InjectMarkedMembers(IKNContainer& container);

  std::vector<MarkedMember> _marked;  // in the order of injection
};

class IKNService : public Tracked, public IKNInjectable {};
class IKNProvider : public Tracked, public IKNInjectable {};
class IKNTool {};

// Base of the marks.
class KNInjectAttribute {
 public:
  KNInjectAttribute(const KNInjectAttribute&) = delete;
  KNInjectAttribute& operator=(const KNInjectAttribute&) = delete;

 protected:
  template <class Owner>
  KNInjectAttribute(Owner* owner, KNMemberKind kind, std::function<void(IKNContainer&)> inject) {
    if constexpr (std::is_base_of_v<IKNInjectable, Owner>) {
      static_cast<IKNInjectable*>(owner)->Mark({kind, &typeid(Owner), std::move(inject)});
    }
  }
};

// A field. Using it while it is null throws.
template <class T>
class KNInject : KNInjectAttribute {
 public:
  template <class Owner>
  explicit KNInject(Owner* owner)
      : KNInjectAttribute(owner, KNMemberKind::Field, [this](IKNContainer& from) { _value = from.Resolve<T>(); }) {}

  explicit operator bool() const { return _value != nullptr; }
  T* Get() const { return _value; }
  T& operator*() const { return NotNull(_value); }
  T* operator->() const { return &**this; }

 private:
  T* _value = nullptr;
};

template <KNMemberKind Kind>
class KNInjectCall : KNInjectAttribute {
 public:
  template <class Owner, class Result, class Class, class... Parameters>
  KNInjectCall(Owner* owner, Result (Class::*method)(Parameters*...))
      : KNInjectAttribute(owner, Kind, [owner, method]([[maybe_unused]] IKNContainer& from) {
          (owner->*method)(from.Resolve<Parameters>()...);
        }) {}
};

using KNInjectProperty = KNInjectCall<KNMemberKind::Property>;
using KNInjectMethod = KNInjectCall<KNMemberKind::Method>;

}  // namespace keelson
