/*
 * Merges nothing: each call returns 0 and leaves its arguments untouched.
 */
#include "command/ManagerZaPromenuPozicija.h"

int CManagerZaPromenuPozicija::ProbajSpajanjePozicija(CBaseManager&, CId&, CId&, CId)
{
    return 0;
}
