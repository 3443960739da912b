// What the storey wizards take from the working drawing: the example steel of its standard, the
// standard itself for checking names, and its dimension styles by name.
#pragma once

#include "classlib/CString.h"

#include <functional>

class CPropis;

// The standard's example grade as the wizards' defaults take it: its name, the names of its
// example shapes for bars and for stirrups, and whether its bars end in hooks.
struct SPrimerCelika
{
    CString celik;
    CString oblArm;
    CString oblArmUzengije;
    bool kuka = false;
};

// False, primer as it was, when the drawing has no document or its standard no example grade.
bool DajPrimerCelika(SPrimerCelika& primer);

// Calls f with the standard of the drawing's document; false, f not called, without one.
bool SaPropisomCrteza(const std::function<void(const CPropis&)>& f);

// A dimension style name the drawing lacks (an empty one too) becomes its default style's name.
void ProveriStilDimenzija(CString& naziv);
