#pragma once

#include "engine/month_evaluation.h"
#include "vcl/extctrls.h"

// Draws the daily values as bars about the zero line into the picture control.
void DrawCurveChart(TImage* target, const MonthEvaluation& evaluation);
