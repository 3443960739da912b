// The commands of the element wizards: NElem chooses an element and starts its wizard for a new
// element, EElem starts the wizard again on the input stored with a picked entity.
#pragma once

#include "entitystore/WizardData.h"
#include "classlib/Types.h"

// The module's instance: its resources are found first while the chooser runs.
extern HINSTANCE ghElementWizardsInstance;

void WizardNew();
void WizardEdit();

// The wizards' entries by kind (the module's entry holds the table, as it sees every element):
// for a new element, and on stored input. The parametric drawing and kinds outside the table
// start nothing.
void PokreniNoviWizard(EWizardID id);
void PokreniWizard(const AWizardData& podaci);
