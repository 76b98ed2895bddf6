// Conversions of substance-library values to the units of the models.
#pragma once

/// Sorption coefficient on organic matter to the one on organic carbon.
double Kom2Koc(double KomValue);
/// Half-life in days to a first-order rate constant per day; 0 for a
/// half-life below 0.0001.
double CandegM2S(double Value);
/// A per-day coefficient to a per-second one.
double DiffusionS2M(double Value);
