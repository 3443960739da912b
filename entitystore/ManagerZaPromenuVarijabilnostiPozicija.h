// Turns bar positions between constant and variable. The new position takes the old one's place
// in its formwork with the same number and data, the entities move to it and the old one is
// erased; a conversion that is not allowed changes nothing and answers the null id.
#pragma once

#include "entitystore/Id.h"

class CVarPozicijaSipke;

class ENTITYSTORE_API CManagerZaPromenuVarijabilnostiPozicija
{
public:
    // 1 for a constant position whose bar is a polyline or a circle and that no variable series
    // in a section (kinds 4, 5) uses.
    static int PozicijaMozeDaPostanePromenljiva(const CId& pozicija);
    // The new variable position with the constant one's data and the working position's line,
    // area, laws, angle and hand-made data (when given; it need not be in a drawing).
    static CId KonstantnaUPromenljivu(const CId& pozicija, const CVarPozicijaSipke* radna);
    // 1 for a variable position that no variable series uses but the leaving one, when opcija is
    // 0 or the position is not hand-made; 0 for a constant position.
    static int VarijabilnaPozicijaMozeDaPostaneKonstantna(const CId& pozicija, const CId& serija, int opcija);
    // The new constant position; its geometry is the middle bar. Every entity moves to it.
    static CId PromenljivaUKonstantnu(const CId& pozicija, const CId& serija);
};
