/*
 * Reads a sound's recipe from JSON into plain structs and evaluates the curves in it. ReadRecipe
 * goes through the voices, and ReadVoice through their curves and partials. Errors surface as
 * exceptions, from the checks here or from the JSON library, so no half-read recipe is returned.
 * Curve::At relies on the order and the minimum of one point that ReadCurve enforces.
 */
#include "tools/synth/recipe.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

using Json = nlohmann::json;

constexpr double kLongest = 600;  // seconds

double ReadInRange(const Json& object, const std::string& field, double low, double high) {
  // A missing field reads as 0. It is refused only where 0 is out of range, as for "seconds" and
  // "peak", so "at", "pan", "flutter" and "reverb" may be left out.
  const double value = object.value(field, 0.0);
  if (value < low || value > high) throw std::out_of_range("'" + field + "' is missing or out of range");
  return value;
}

Curve ReadCurve(const Json& json) {
  // A plain number becomes a single point, which At returns for every time.
  if (json.is_number()) return {{{0, json}}};
  Curve curve;
  for (const Json& point : json) curve.points.push_back({point.at(0), point.at(1)});
  if (curve.points.empty() || !std::ranges::is_sorted(curve.points, {}, &Curve::Point::seconds)) {
    throw std::invalid_argument("a curve needs points in order of time: " + json.dump());
  }
  return curve;
}

Voice ReadVoice(const Json& json) {
  Voice voice;
  voice.at = ReadInRange(json, "at", 0, kLongest);
  voice.seconds = ReadInRange(json, "seconds", 0.001, kLongest);
  voice.gain = json.value("gain", voice.gain);
  voice.pan = ReadInRange(json, "pan", -1, 1);
  voice.envelope = ReadCurve(json.at("envelope"));
  voice.frequency = ReadCurve(json.at("frequency"));
  for (const Json& partial : json.value("partials", Json::array())) {
    voice.partials.push_back({partial.at(0), partial.at(1), partial.at(2)});
  }
  voice.resonance = json.value("resonance", voice.resonance);
  voice.flutter = ReadInRange(json, "flutter", 0, 1);
  voice.flutterRate = ReadCurve(json.value("flutterRate", Json(0)));
  return voice;
}

}  // namespace

double Curve::At(double seconds) const {
  // Finds the first point later than `seconds`. Before the first point and after the last the
  // value is held. In between, `next` is strictly later than `previous`, so two points at the same
  // time make a jump and no division by zero.
  const auto next = std::ranges::upper_bound(points, seconds, {}, &Point::seconds);
  if (next == points.begin()) return points.front().value;
  if (next == points.end()) return points.back().value;
  const Point& previous = next[-1];
  const double t = (seconds - previous.seconds) / (next->seconds - previous.seconds);
  // Eases in and out: from 0 at 0 s to 10 at 2 s, the time 0.5 s gives t = 0.25 and a value of
  // 1.5625.
  return previous.value + (next->value - previous.value) * t * t * (3 - 2 * t);
}

Recipe ReadRecipe(std::istream& input) {
  const Json json = Json::parse(input);
  Recipe recipe;
  recipe.seconds = ReadInRange(json, "seconds", 0.01, kLongest);
  recipe.loop = json.value("loop", false);
  recipe.stereo = json.value("stereo", false);
  recipe.peak = ReadInRange(json, "peak", 0.01, 1);
  recipe.reverb = ReadInRange(json, "reverb", 0, 1);
  for (const Json& voice : json.at("voices")) recipe.voices.push_back(ReadVoice(voice));
  return recipe;
}

}  // namespace synth
