// The entries of the footing wizards: a new pad or strip footing, and the wizard of each kind
// on its creation state and the stored input (null for a new footing).
#pragma once

#include "entitystore/WizardData.h"

struct SKontekstTemeljneStope;
class CMaterijalizatorTemeljneTrake;
class CWizardTemeljnaStopa;

// Build the creation state of their kind, run its wizard without input and release the state.
void NoviTemeljSamac();
void NovaTemeljnaTraka();

// The pad footing's four pages over the named sets' working copy (the stored input copied into
// it first), the lengths measured in the drawing from the first page, the placement and the
// creation. Cancel on a page or at the point creates nothing.
void KomandaTemeljnaStopaWizard(SKontekstTemeljneStope& kontekst, AWizardData const* podaci);
// The strip footing's four pages likewise, the lengths measured from the first page going
// through the page's rules (PrimeniIzmerenuDuzinuTrake), the placement and the creation.
void KomandaTemeljnaTrakaWizard(CMaterijalizatorTemeljneTrake& stanje, AWizardData const* podaci);

// A length measured for value i of the formwork page (metres): the measuring's own rules (a or b
// longer than the column's reach, the column's centre short of the far edge), then the page's
// rules; a side whose series cannot be built is told on the command line and restored.
void PrimeniIzmerenuDuzinu(CWizardTemeljnaStopa& w, int indeks, double L);
