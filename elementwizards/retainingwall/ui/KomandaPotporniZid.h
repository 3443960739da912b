// The wizard of the retaining wall: its seven pages with their picks in the drawing, the
// placement of the section, its formwork outline, bars, longitudinal bars and meshes in section
// and the dimensions asked for, every created instance tied to the one CWizard that stores its
// input.
#pragma once

#include "entitystore/Id.h"
#include "entitystore/WizardData.h"
#include "classlib/Types.h"
#include "host/DbObject.h"

#include <cstddef>

// The wall on the stored input (null for a new element).
void KomandaPotporniZid(AWizardData const* podaci);

// The CWizard of the drawing whose stored data equals the data, added when there is none.
void NadjiIliNapraviWizard(CId& id, AWizardData const& podaci);

// Whether a length pick of the page's code may end on its first point (a length of 0).
bool NulaDozvoljenaPotporniZid(int strana, int kod);

// The templates of the wizard's pages, in the module.
void RegistrujStranicePotpornogZida(HINSTANCE module);

// One chain call of the formwork dimensions: the side (0 front, 1 back, 2 top, 3 base), its
// segments and the flags after the horizontal distance, as CKotiranjeOplate::Kotiraj gets them.
struct SKotaOplatePotpornogZida
{
    int strana = 0;
    size_t segmenata = 0;
    double x = 0, y = 0;
    int sleva = 0, odozdo = 0, poravnaj = 0, bezVertikalnih = 0, bezHorizontalnih = 0;
    AcDbObjectId stil;
};
// Called before each chain is made (tests follow the calls); null none.
extern void (*gfnKotaOplatePotpornogZida)(const SKotaOplatePotpornogZida& kota);
