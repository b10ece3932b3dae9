#pragma once

#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/content/reader.h"
#include "platform/core/ordered_map.h"

namespace platform {

// The variables of one graph. Each takes its type from the parameters that are bound to it.
class GraphVariables {
 public:
  // While it lasts, the parameters that are read bind to `variables`, whose first values are the fields of `authored`.
  class Binding {
   public:
    Binding(GraphVariables& variables, std::optional<Reader> authored);
    ~Binding();

    template <class T>
    static std::shared_ptr<T> Bind(const Reader& name) {
      const Reader authored = FirstValue(name);
      std::any& variable = _current->_variables._values[name.Text()];
      if (!variable.has_value()) variable = std::make_shared<T>(authored.As<T>());
      const auto* value = std::any_cast<std::shared_ptr<T>>(&variable);
      if (!value) name.Fail("the variable is also bound to a parameter of another type");
      return *value;
    }

   private:
    static Reader FirstValue(const Reader& name);

    static inline Binding* _current = nullptr;
    Binding* _outer;
    GraphVariables& _variables;
    std::optional<Reader> _authored;
  };

  // Throws unless a parameter of type T is bound to the variable.
  template <class T>
  void Set(const std::string& name, T value) {
    const auto* variable = std::any_cast<std::shared_ptr<T>>(_values.Find(name));
    if (!variable) throw std::invalid_argument("The graph has no variable \"" + name + "\" of this type");
    **variable = std::move(value);
  }

 private:
  OrderedMap<std::string, std::any> _values;
};

// An input of a task. Content writes the value itself, or {"variable": <name>} to bind it to a graph variable.
template <class T>
class GraphParameter {
 public:
  const T& Value() const { return *_value; }

  void Read(const Reader& reader) {
    const std::optional<Reader> variable = reader.IsRecord() ? reader.Find("variable") : std::nullopt;
    _value = variable ? GraphVariables::Binding::Bind<T>(*variable) : std::make_shared<T>(reader.As<T>());
  }

 private:
  std::shared_ptr<T> _value = std::make_shared<T>();
};

}  // namespace platform
