// Numbers as display text: significant digits or fixed decimals, rounding to decimals or to
// fractions of an inch, feet-and-inch texts, and checks that a double is a usable number.
#pragma once

#include "coresvc/CoreSvcApi.h"
#include "classlib/CString.h"

// x with decimals digits after the leading ones (%g; "+" with plusSign).
CORESVC_API void gfnFormatDouble(CString& out, double x, int decimals, int plusSign);
// x with decimals digits after the point (%f; "+" with plusSign).
CORESVC_API void gfnFormatDoubleExact(CString& out, double x, int decimals, int plusSign);
// Drops trailing zeros after a decimal point, and the point when nothing follows it.
CORESVC_API void gfnDoubleFormatMinimizer(CString& text);
// Halves round up. imperial: x is a length in metres, rounded to eighths of an inch (or
// twelfths, when "Init"/"Imperial8" is 0).
CORESVC_API double gfnRoundDbl(double x, int decimals, int imperial);
// How many times value must be divided by ten to come within 1% of step.
CORESVC_API int gfnPotrebanBrojDecimala(double value, double step);
CORESVC_API int gfnAcuEditBrojDecimala(double value);
// 1: imperial lengths round to eighths of an inch, 0: to twelfths.
CORESVC_API int imperialnoZaokruzivanjeNaOsmine();
// Feet and inches: 30.5 gives 2'-6 1/2" (twelfths) and 2'6½" (eighths).
CORESVC_API void mixedImperialFormat12(CString& out, double inches);
CORESVC_API void mixedImperialFormat8(CString& out, double inches);
// The eight bytes are a double that is neither a NaN nor subnormal.
CORESVC_API bool gfnIsDouble(const void* eightBytes);
// Ends the process for a NaN or an infinity.
CORESVC_API void gfnAssertValidDouble(double x);

// Set once when CoreSvc loads.
void gfnSetImperialnoZaokruzivanjeNaOsmine(int osmine);
