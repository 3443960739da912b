// Splicing of a whole constant position: its bars and constant series in plan cut at one place.
#include "command/splicing/NastavljanjeArmature.h"
#include "command/splicing/PomocNastavljanja.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Toler.h"
#include "uicontrols/StavrixMessageBox.h"

#include <vector>

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

void PorukaNemaMesta()
{
    CString tekst;
    tekst.Format(L"$$%s", gPyLang.Do(L"U tekucoj oplati nema mesta za novu poziciju."));
    CStavrixMessageBox::MessageBoxW(tekst, gPyLang.Do(L"Greska"), MB_ICONERROR);
}

CTacka TackaOdParam(const CPoliLinija3d& p, double t)
{
    int segment = 0;
    double u = 0;
    return p.GetTackuOdParam(t, -1, segment, u, Tol());
}
} // namespace

int CNastavljanjeArmature::NastavljanjeCelePozicije(double t, CId idPozicije, double preklop, CId* const par,
                                                    int poruka)
{
    // Index 0 holds the ids handled below as bars, index 1 those handled as series. They are
    // gathered before the first cut, because a successful cut replaces an instance of the position
    // while the loops still run.
    std::vector<CId> ids[2];
    PomocNastavljanja::InstancePozicije(idPozicije, ids);

    int rezultat = 0;
    for (int lista = 0; lista < 2; lista++)
        for (const CId& id : ids[lista])
        {
            // The point is read in a scope of its own, so the entity is closed and this manager is
            // gone before the cut below works on the same id.
            CTacka tacka;
            {
                CBaseManager mgr(nullptr, etlLevel1);
                S4Entity* e = mgr.getentR(id);
                bool uzeta = false;
                if (auto* sipka = lista == 0 ? dynamic_cast<CSipka*>(e) : nullptr)
                {
                    // The bar's own coordinates: its geometry before the placement.
                    tacka = TackaOdParam(sipka->GetGeometrijuSipke().GetPoliLinija3d(), t);
                    uzeta = true;
                }
                else if (auto* s = lista == 1 ? dynamic_cast<CKonstSerijaUosnovi*>(e) : nullptr)
                {
                    // A negative index means that the series is not drawn from a representative
                    // segment; with index 0 or above it is left whole and does not count as a
                    // refusal.
                    uzeta = s->DajIndeksSegmentaZaRepr() < 0;
                    if (uzeta)
                        tacka = TackaOdParam(
                            s->GetGeometrijuSimbolaSipke(0, nullptr, nullptr, 0, -1, -1, 0, 0), t);
                }
                mgr.closeent(e);
                if (!uzeta) continue;
            }
            int greska = 0;
            double mesto = 0;
            CId pozicija;
            const int uspeh = lista == 0
                                  ? NastavljanjeSipke(tacka, preklop, id, greska, mesto, pozicija, par)
                                  : NastavljanjeSerije(tacka, preklop, id, greska, mesto, pozicija, par, 0);
            if (uspeh) continue;
            // The first refusal decides the result and -1 stands in for code 0: refusals with 0, 2
            // and 10 in that order return -1, with 2 and 10 they return 2.
            if (!rezultat) rezultat = greska ? greska : -1;
            if (greska != 10) continue;
            if (poruka) PorukaNemaMesta();
            // This leaves the inner loop alone: when the bars run out of room the series are still
            // tried, so the message can appear once for each list.
            break;
        }
    return rezultat;
}
