// The waterbody type codes and how a water layer's caption names its type.
#pragma once

#include <QLatin1String>
#include <QString>

inline constexpr QLatin1String DITCH_STEM("D");
inline constexpr QLatin1String POND_STEM("P");
inline constexpr QLatin1String STREAM_STEM("S");

/// True when the fourth character of the water layer's caption is `code`,
/// without regard to case.
bool HasWaterbodyType(const QString &waterLayerCaption, const QString &code);
