// The typical mesh in cross section: its dialog once, then the placement of the shape the
// dialog kept.
#pragma once

struct STipskaMrezaUPresekuTrBuffer;

// IDOK or IDCANCEL (also when the dialog cannot open); the dialog runs with the module's
// resources found first.
int gfnStartDlgMrezaUPresekuTipska(STipskaMrezaUPresekuTrBuffer& bafer);
