#include "entitystore/ManagerZaPromenuVarijabilnostiPozicija.h"

int CManagerZaPromenuVarijabilnostiPozicija::PozicijaMozeDaPostanePromenljiva(const CId&)
{
    return 0;
}

CId CManagerZaPromenuVarijabilnostiPozicija::KonstantnaUPromenljivu(const CId&, const CId&)
{
    return CId();
}

int CManagerZaPromenuVarijabilnostiPozicija::VarijabilnaPozicijaMozeDaPostaneKonstantna(const CId&,
                                                                                        const CId&, int)
{
    return 0;
}

CId CManagerZaPromenuVarijabilnostiPozicija::PromenljivaUKonstantnu(const CId&, const CId&)
{
    return CId();
}
