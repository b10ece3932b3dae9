/*
 * Appends single values to a JSON text; the templates of the header build lists and records from
 * them.
 */
#include "platform/content/json_writer.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {

void WriteJson(std::string& json, bool value) { json += value ? "true" : "false"; }

void WriteJson(std::string& json, int value) { json += std::to_string(value); }

void WriteJson(std::string& json, float value) {
  if (!std::isfinite(value)) throw JsonError("JSON has only finite numbers");
  char buffer[64];  // the longest float takes 48
  const std::string_view digits(buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr);
  json += digits;
  // Fixed notation writes 2 as "2", which becomes "2.0" here.
  if (digits.find('.') == std::string_view::npos) json += ".0";
}

void WriteJson(std::string& json, const std::string& value) {
  using Json = nlohmann::ordered_json;
  // By default dump throws on invalid UTF-8; replace writes U+FFFD in its place.
  json += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
