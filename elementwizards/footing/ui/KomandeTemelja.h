// The entries of the footing wizards: a new pad or strip footing, and the wizard of each kind
// on a context and the stored input (null for a new footing). The strip footing's entry only
// records its call (CZapisnikUlaza) until its wizard is built.
#pragma once

#include "elementwizards/footing/KontekstTemelja.h"
#include "entitystore/WizardData.h"

struct SKontekstTemeljneStope;
class CWizardTemeljnaStopa;

// Build the context of their kind, run its wizard without input and release the context.
void NoviTemeljSamac();
void NovaTemeljnaTraka();

// The pad footing's four pages over the named sets' working copy (the stored input copied into
// it first), the lengths measured in the drawing from the first page, the placement and the
// creation. Cancel on a page or at the point creates nothing.
void KomandaTemeljnaStopaWizard(SKontekstTemeljneStope& kontekst, AWizardData const* podaci);
void KomandaTemeljnaTrakaWizard(SKontekstTemelja& kontekst, AWizardData const* podaci);

// A length measured for value i of the formwork page (metres): the measuring's own rules (a or b
// longer than the column's reach, the column's centre short of the far edge), then the page's
// rules; a side whose series cannot be built is told on the command line and restored.
void PrimeniIzmerenuDuzinu(CWizardTemeljnaStopa& w, int indeks, double L);
