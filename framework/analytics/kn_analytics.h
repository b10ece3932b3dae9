/*
 * Defines analytics events, their typed parameters, and the interfaces that carry them. An event
 * produces its name and parameters on request; the service passes the same event on to its
 * providers, and each asks it for what it needs.
 */
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "framework/core/kn_inject.h"

namespace keelson {

// Listed in the same order as the alternatives of KNAnalyticsParameter::Value.
enum class KNAnalyticsEventParameterTypes { Double, Long, String };

class KNAnalyticsParameter {
 public:
  using Type = KNAnalyticsEventParameterTypes;
  using Value = std::variant<double, int64_t, std::string>;

  // The type is stored as given and not checked against the value, so the caller has to pass a
  // matching pair, such as Long with an int64_t.
  KNAnalyticsParameter(Type type, std::string name, Value value)
      : parameterType(type), parameterName(std::move(name)), parameterValue(std::move(value)) {}

  Type ParameterType() const { return parameterType; }
  const std::string& ParameterName() const { return parameterName; }
  const Value& ParameterValue() const { return parameterValue; }

  // Replaces type and value together, so that one is not left describing the other's predecessor;
  // the name stays.
  void SetParameter(Type type, Value value) {
    parameterType = type;
    parameterValue = std::move(value);
  }

 private:
  Type parameterType;
  std::string parameterName;
  Value parameterValue;
};

class KNCustomAnalyticsEvent {
 public:
  virtual ~KNCustomAnalyticsEvent() = default;
  virtual std::string Name() const = 0;
  // Returned by value, so whoever asks gets a list of its own.
  virtual std::vector<KNAnalyticsParameter> AnalyticsParameters() const = 0;
};

class IKNAnalyticsProvider : public IKNProvider {
 public:
  virtual void Connect(const std::string& userId) = 0;
  // The event is only borrowed for the call; a provider that sends later must copy what it needs.
  virtual void SendCustomAnalyticsEvent(const KNCustomAnalyticsEvent& event) = 0;
};

// Forwards to its providers, in the order in which they were registered.
class IKNAnalyticsService : public IKNService {
 public:
  virtual void RegisterProvider(std::shared_ptr<IKNAnalyticsProvider> provider) = 0;
  virtual void Connect(const std::string& userId) = 0;
  virtual void SendCustomAnalyticsEvent(const KNCustomAnalyticsEvent& event) = 0;
};

// Writes to the debug log, and nowhere else.
class KNAnalyticsProvider final : public IKNAnalyticsProvider {
 public:
  void Connect(const std::string& userId) override;
  void SendCustomAnalyticsEvent(const KNCustomAnalyticsEvent& event) override;
};

class KNAnalyticsService final : public IKNAnalyticsService {
 public:
  void RegisterProvider(std::shared_ptr<IKNAnalyticsProvider> provider) override;
  void Connect(const std::string& userId) override;
  void SendCustomAnalyticsEvent(const KNCustomAnalyticsEvent& event) override;

 private:
  // Shares ownership, so a provider lives at least as long as the service. One registered twice is
  // called twice.
  std::vector<std::shared_ptr<IKNAnalyticsProvider>> _analyticsServices;
};

}  // namespace keelson
