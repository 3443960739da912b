// The wall scheme placed with the frame jig and drawn; nothing when the frame is not placed.
#pragma once

#include "elementwizards/wall/ShemaZida.h"

void MaterijalizujShemuZida(CShemaZida& shema);
