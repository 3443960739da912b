// The runs of the mesh-in-section dialog: a new mesh on a section line, and the editing of
// existing meshes in section.
#pragma once

#include "coresvc/OCArray.h"
#include "entitystore/Id.h"

class CGeometrijaSipke;

// IDOK or IDCANCEL (also when the dialog cannot open); noviId is the created mesh in section,
// null after Cancel.
int gfnStartDlgMrezaUPreseku(const CGeometrijaSipke& linija, CId& noviId);
void gfnStartDlgMrezaUPresekuEdit(const OCArray<CId>& idovi);
