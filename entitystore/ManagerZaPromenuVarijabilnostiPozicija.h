// Turns bar positions between constant and variable. Until series give variable positions their
// laws, no position changes: the questions answer 0 and the conversions the null id.
#pragma once

#include "entitystore/Id.h"

class ENTITYSTORE_API CManagerZaPromenuVarijabilnostiPozicija
{
public:
    static int PozicijaMozeDaPostanePromenljiva(const CId& pozicija);
    // The new variable position made from the constant one with the working position's data.
    static CId KonstantnaUPromenljivu(const CId& pozicija, const CId& radna);
    static int VarijabilnaPozicijaMozeDaPostaneKonstantna(const CId& pozicija, const CId& serija, int opcija);
    static CId PromenljivaUKonstantnu(const CId& pozicija, const CId& serija);
};
