/*
 * Wraps a rigidbody handle in a struct whose field list exposes it.
 */
#pragma once

#include "framework/core/keelson.h"
#include "platform/physics/collider.h"

namespace keelson {

struct RigidbodyRef {
  Handle<Rigidbody> instance;
  FIELDS(instance)
};

}  // namespace keelson
