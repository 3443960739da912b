// What the auxiliary lines are drawn beside: host curves and the product's bars, series and
// meshes, and their outlines as 3D polylines.
#pragma once

#include "command/core/SelectionCondition.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija3d.h"

class CId;

class COMMAND_API CSelectionConditionPomocneLinije : public ASelectionCondition
{
public:
    CSelectionConditionPomocneLinije();
    CSelectionConditionPomocneLinije(const CSelectionConditionPomocneLinije& o);
    CSelectionConditionPomocneLinije& operator=(const CSelectionConditionPomocneLinije& o);
    ~CSelectionConditionPomocneLinije() override;

    CString SelectionString() const override { return L":$"; }
    // The pair of prompts: select, remove.
    const void* Point1() const override { return m_poruke; }
    const void* Point2() const override { return nullptr; }
    const resbuf* Filter() const override { return m_pFilter; }

    // Appends the polylines that stand for the entity (never removes any): 1 for a host line,
    // lightweight polyline, arc or circle, and for a simple 3D polyline or a multiline whose
    // segments were all taken; 0 for the product's entities (their outline is appended all the
    // same), for what cannot be opened or converted and for anything else.
    static int PretvoriUPoliLinije(OCArray<CPoliLinija3d>& out, CId const& id);

    // The report of a formwork (1: of a single piece); null until the report module sets it.
    static void (*fnPokreniIzvestajOplate)(CId const& oplata, int jedanKomad);

private:
    void Postavi();

    resbuf* m_pFilter = nullptr;
    CString m_strSelektovanje;
    CString m_strDeselektovanje;
    const wchar_t* m_poruke[2] = {nullptr, nullptr};
};
