// The column scheme placed with the frame jig and drawn; nothing when the frame is not placed.
#pragma once

#include "elementwizards/column/ShemaStuba.h"

void MaterijalizujShemuStuba(CShemaStuba& shema);
