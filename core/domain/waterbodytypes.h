// The waterbody type codes and how a water layer's caption names its type.
#pragma once

#include <QLatin1String>
#include <QString>

inline constexpr QLatin1String DITCH_STEM("D");
inline constexpr QLatin1String POND_STEM("P");
inline constexpr QLatin1String STREAM_STEM("S");

/// Drift on a stream also counts the pesticide mass coming from the upstream
/// catchment: deposition and mass loading are multiplied by this factor.
inline constexpr double cStreamUpstreamFactor = 1.2;

/// True when the fourth character of the water layer's caption is `code`,
/// without regard to case.
bool HasWaterbodyType(const QString &waterLayerCaption, const QString &code);
