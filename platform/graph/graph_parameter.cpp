/*
 * Keeps a chain of bindings through _current, so that parameters find their graph's variables
 * while they are read. Each binding restores the outer one, so they must end in reverse order.
 */
#include "platform/graph/graph_parameter.h"

#include <utility>

namespace platform {

GraphVariables::Binding::Binding(GraphVariables& variables, std::optional<Reader> authored)
    : _outer(std::exchange(_current, this)), _variables(variables), _authored(std::move(authored)) {}

GraphVariables::Binding::~Binding() { _current = _outer; }

Reader GraphVariables::Binding::FirstValue(const Reader& name) {
  const std::optional<Reader> value =
      _current && _current->_authored ? _current->_authored->Find(name.Text()) : std::nullopt;
  if (!value) name.Fail("the graph has no variable called \"" + name.Text() + "\"");
  return *value;
}

}  // namespace platform
