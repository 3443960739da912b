/*
 * Answers schedule questions about a bar position by first splitting constant from variable ones.
 * A constant position answers through its own methods, while a variable one is worked out from the
 * list of its individual bar lengths or computed geometries. The piece count from
 * SBrojKomadaZaSpecifikaciju is the shared multiplier for the total length and for the thread and
 * coupler counts, so a change there reaches all of them.
 */
#include "entitystore/VirtualInterface.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>

namespace
{
// The result is also null for a position that is not constant but belongs to another class.
// Callers read null as "ask the position itself", so they must handle a null position before that.
const CVarPozicijaSipke* Varijabilna(const APozicijaSipke* pozicija)
{
    return pozicija && !pozicija->Konstantna() ? dynamic_cast<const CVarPozicijaSipke*>(pozicija) : nullptr;
}

// The length correction of one bar in metres, 0 when the position does not use it.
double Popravka(const APozicijaSipke& pozicija)
{
    // The position's own length is asked with and without corrections and the two are subtracted:
    // 2.45 with and 2.50 without give -0.05. This lets the correction be added to individual bar
    // lengths that are fetched without a k argument.
    return pozicija.DuzinaGeometrijeZaSpecifikaciju(1).Konstanta() -
           pozicija.DuzinaGeometrijeZaSpecifikaciju(0).Konstanta();
}
} // namespace

int CVirtualInterface::Konstantna(const APozicijaSipke* pozicija)
{
    return pozicija && pozicija->Konstantna() ? 1 : 0;
}

int CVirtualInterface::BrojKomadaZaSpecifikaciju(const APozicijaSipke* pozicija)
{
    return pozicija ? pozicija->BrojKomadaZaSpecifikaciju() : 0;
}

SBrojKomada CVirtualInterface::SBrojKomadaZaSpecifikaciju(const APozicijaSipke* pozicija)
{
    // A null position fails this test too and reaches the plain count below, which turns it into
    // 0.
    if (const CVarPozicijaSipke* var = Varijabilna(pozicija)) return var->SBrojKomadaZaSpecifikaciju();
    return SBrojKomada(BrojKomadaZaSpecifikaciju(pozicija));
}

SZakonPromene CVirtualInterface::DuzinaGeometrijeZaSpecifikaciju(const APozicijaSipke* pozicija, int k)
{
    if (!pozicija) return SZakonPromene();
    const CVarPozicijaSipke* var = Varijabilna(pozicija);
    if (!var) return pozicija->DuzinaGeometrijeZaSpecifikaciju(k);
    CArray<double, double> duzine;
    var->VratiDuzinePojedinacnihSipakaZaSpecifikaciju(duzine);
    const double popravka = k == 1 ? Popravka(*var) : 0;
    double najkraca = duzine[0], najduza = duzine[0];
    for (int i = 1; i < duzine.GetSize(); ++i)
    {
        najkraca = std::min(najkraca, duzine[i]);
        najduza = std::max(najduza, duzine[i]);
    }
    // Lengths that differ by less than 1e-9 m count as equal, so rounding noise does not turn a
    // constant length into a range.
    if (najduza - najkraca < 1e-9) return SZakonPromene(najkraca + popravka);
    // The correction shifts both ends alike: bars of 2.0 to 3.0 m with -0.05 give 1.95 to 2.95.
    SZakonPromene zakon(najkraca + popravka, najduza + popravka, 0);
    zakon.m_nTip = SZakonPromene::etOdDo;
    return zakon;
}

double CVirtualInterface::UkupnaDuzinaPozicijeZaSpecifikaciju(const APozicijaSipke* pozicija, int k)
{
    if (!pozicija) return 0;
    const int komada = SBrojKomadaZaSpecifikaciju(pozicija).Ukupno();
    const CVarPozicijaSipke* var = Varijabilna(pozicija);
    if (!var) return komada * pozicija->DuzinaGeometrijeZaSpecifikaciju(k).Konstanta();
    // The pieces are spread evenly over the computed bars: the mean bar times the pieces.
    CArray<double, double> duzine;
    var->VratiDuzinePojedinacnihSipakaZaSpecifikaciju(duzine);
    double zbir = 0;
    for (int i = 0; i < duzine.GetSize(); ++i)
        zbir += duzine[i];
    const double popravka = k == 1 ? Popravka(*var) : 0;
    // The correction is added to the mean, before the multiplication, so each piece carries it
    // once. Bars of 2, 3 and 4 m with 6 pieces and a correction of 0.1 give 6 * (3 + 0.1) = 18.6
    // m.
    return komada * (zbir / duzine.GetSize() + popravka);
}

CGeometrijaSipke CVirtualInterface::GetGeometrijuSipke(const APozicijaSipke* pozicija)
{
    if (!pozicija) return CGeometrijaSipke();
    const CVarPozicijaSipke* var = Varijabilna(pozicija);
    if (!var) return pozicija->GetGeometrijuSipke();
    OCArray<CGeometrijaSipke> sipke;
    var->GetIzracunateGeometrijeSipkiZaBVBS(sipke, CToler::gDefltTol, nullptr);
    return sipke.GetSize() ? sipke[0] : pozicija->GetGeometrijuSipke();
}

bool CVirtualInterface::ImaNavoj(const APozicijaSipke* pozicija)
{
    // The test is on the total over all pieces, so a threaded position with a piece count of 0
    // answers false.
    int navoja = 0, spojnica = 0, manja = 0, veca = 0;
    DajBrojNavojaSpojnica(pozicija, navoja, spojnica, manja, veca);
    return navoja > 0;
}

void CVirtualInterface::DajBrojNavojaSpojnica(const APozicijaSipke* pozicija, int& navoja, int& spojnica,
                                              int& spojnicaSaManjom, int& spojnicaSaVecom)
{
    // The outputs are cleared before the null test, so the caller gets defined values on every
    // path.
    navoja = spojnica = spojnicaSaManjom = spojnicaSaVecom = 0;
    if (!pozicija) return;
    int naSipki = 0, spojnicaNaSipki = 0;
    for (int kraj = 1; kraj <= 2; ++kraj)
    {
        const int tip = pozicija->GetTipKuke(kraj);
        if (tip == etkNavoj || tip == etkSpojnica) ++naSipki;
        if (tip == etkSpojnica) ++spojnicaNaSipki;
    }
    const int komada = SBrojKomadaZaSpecifikaciju(pozicija).Ukupno();
    // A thread at one end and a coupler at the other, with 10 pieces, give 2 * 10 = 20 threaded
    // ends and 1 * 10 = 10 couplers.
    navoja = naSipki * komada;
    spojnica = spojnicaNaSipki * komada;
}
