// The label a reference writes for the entity it labels: the upper and lower template of its
// style evaluated for that entity, as dimensions and specifiers both show it.
#pragma once

#include <vector>

#include "entitystore/Id.h"
#include "coresvc/OCArray.h"
#include "settings/OznaceniTekst.h"
#include "entitystoretypes/TipInstance.h"

class AcDbDatabase;

namespace ReferencaDetalji
{
// The label rows of the entity, its kind, whether it is a stirrup, and the drawing's metres per
// unit and scale (0 without a document); otvoren when the entity opens.
struct SNatpis
{
    bool otvoren = false;
    OCArray<COznaceniTekst> gore, dole;
    ETipInstance tip = tiNema;
    bool uzengija = false;
    double metara = 0, razmera = 0;
};

// The rows of the style named stil of the class (the first style of the class's list when the
// name is not in it); db is the reference's drawing (the entity's when null). Empty rows without
// a style or a template the class's interpreter serves.
// komadaOstalih: the pieces of the further bars a joined bar label names, after the first.
SNatpis Natpis(AcDbDatabase* db, const CId& entitet, int klasa, const CString& stil,
               const std::vector<int>& komadaOstalih = {});
} // namespace ReferencaDetalji
