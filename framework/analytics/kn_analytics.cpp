/*
 * Hands connections and events from the service to its registered providers, one of which is
 * implemented here and turns an event into a single log entry.
 */
#include "framework/analytics/kn_analytics.h"

#include "framework/core/kn_debug.h"

namespace keelson {

void KNAnalyticsProvider::Connect(const std::string&) {
  KNDebug::Log("[ANALYTICS] - EVENT <color=yellow>CONNECTED</color>");
}

void KNAnalyticsProvider::SendCustomAnalyticsEvent(const KNCustomAnalyticsEvent& event) {
  std::string entry = "[ANALYTICS] - EVENT <color=yellow>" + event.Name() + "</color> SENT";
  for (const KNAnalyticsParameter& parameter : event.AnalyticsParameters()) {
    const auto line = [&](const auto& value) { return fmt::format("\n{0} - {1}", parameter.ParameterName(), value); };
    // Visits whichever type the variant holds: a parameter "level" with the value 3 adds the line
    // "level - 3".
    entry += std::visit(line, parameter.ParameterValue());
  }
  KNDebug::Log(entry);
}

void KNAnalyticsService::RegisterProvider(std::shared_ptr<IKNAnalyticsProvider> provider) {
  // Null is dropped here, so the loops below can call each provider unchecked.
  if (provider) _analyticsServices.push_back(std::move(provider));
}

void KNAnalyticsService::Connect(const std::string& userId) {
  // Reaches only the providers registered so far; a later one is not connected by this call.
  for (const auto& provider : _analyticsServices) provider->Connect(userId);
}

void KNAnalyticsService::SendCustomAnalyticsEvent(const KNCustomAnalyticsEvent& event) {
  for (const auto& provider : _analyticsServices) provider->SendCustomAnalyticsEvent(event);
}

}  // namespace keelson
