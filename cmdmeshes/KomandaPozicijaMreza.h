// The mesh position commands: PozM (the mesh positions dialog with its picks in the drawing)
// and PMreza (a new mesh in section on a drawn line, dimensioned).
#pragma once

// True when some formwork of the current document holds a mesh position; the search stops at
// the first one.
bool PostojeMrezeUOplatama();
// PostojeMrezeUOplatama, else false after the message "Ne postoji ni jedna pogodna pozicija.".
bool ImaPogodnihPozicija();
