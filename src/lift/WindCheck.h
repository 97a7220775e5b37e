#pragma once
// The wind on the load, after the crane makers' wind guidance: a load chart's
// wind speed holds for at most 1.2 m^2 of wind area per tonne on the hook; a
// load that offers the wind more must be lifted at a lower speed, and the
// gust at the boom tip is what the anemometer there would see. Part of
// CheckLift, kept apart from the hook load and the ground.
#include <optional>

#include "lift/InputReader.h"
#include "lift/LiftCheck.h"

namespace lift {

// The wind area a chart's wind speed allows per tonne of hook load, m^2/t.
inline constexpr double kChartWindAreaPerTonne = 1.2;
// The drag coefficient taken when none is entered.
inline constexpr double kDefaultDragCoefficient = 1.2;
// The gust at height z from the mean wind at the reference height:
// v(z) = ((z / reference)^exponent + addend) * v_10.
inline constexpr double kGustReferenceHeight = 10.0;  // m
inline constexpr double kGustExponent = 0.14;
inline constexpr double kGustAddend = 0.4;

// A_W = c_W * A_P.
double WindArea(double projectedArea, double dragCoefficient);

// v_max = v_chart * sqrt(1.2 m^2/t * m_H / A_W), not capped at v_chart;
// nullopt unless the wind area is above 0.
std::optional<double> WindSpeedForLoad(double chartSpeed, double hookLoadTonnes, double windArea);

// The 3-second gust at height z (m above the ground) from the 10-minute
// mean wind at 10 m: v(z) = ((z/10)^0.14 + 0.4) * v_10; nullopt for z <= 0.
std::optional<double> GustAtHeight(double meanSpeed10m, double heightMetres);

// The wind figures of the inputs, the gust at tipHeight (m) when known.
// Nothing is asked for while no wind input is given.
void CheckWind(const LiftInputs& in, InputReader& reader, std::optional<double> tipHeight, LiftResult& out);

}  // namespace lift
