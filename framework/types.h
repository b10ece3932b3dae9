#pragma once

namespace keelson {

// Makes the framework's components, databases, screen animations and graph tasks known to content.
void RegisterFrameworkTypes();

}  // namespace keelson
