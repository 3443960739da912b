#include "s3convert/convert/KonvertorMreze.h"

#include "entitystore/PozicijaMreze.h"
#include "s3convert/Mesh/PozicijaMreze.h"
#include "s3convert/convert/KonvGreske.h"

#include <cmath>
#include <vector>

namespace
{
CKarakteristikeMreze Karakteristike(const TipskaMreza& t)
{
    CKarakteristikeMreze k(t.GetNaziv(), t.GetB() * 0.01, t.GetL() * 0.01, t.GetDuzina7() * 0.01,
                           t.GetDuzina8() * 0.01);
    k.SetSipke1(t.GetD1() * 0.001, t.GetE1() * 0.01);
    k.SetSipke2(t.GetD2() * 0.001, t.GetE2() * 0.01);
    k.SetTezina(t.GetTezina());
    return k;
}
} // namespace

std::unique_ptr<CPozicijaMreze> KonvertujPozicijuMreze(const ClPozicijaMrezeBase& stara,
                                                       CKonvGreske& izvestaj)
{
    const auto* p = dynamic_cast<const ClPozicijaMreze*>(&stara);
    if (!p) return nullptr;
    const std::vector<ClTipMreze> tipovi = p->GetMeshTypes();
    if (tipovi.empty() || tipovi.size() > 3) return nullptr;
    auto nova = std::make_unique<CPozicijaMreze>();
    nova->SetRedniBroj(p->GetNumber());
    nova->SetDodataKolicina(p->GetDodataKolicina());
    // The sizes first: an overlap is taken only below its size. A size below the new position's
    // default overlap is taken once its own overlap is in.
    const double mere[4] = {p->GetB() * 0.01, p->GetL() * 0.01, p->GetDB() * 0.01, p->GetDL() * 0.01};
    for (int krug = 0; krug < 2; ++krug)
    {
        nova->SetB(mere[0]);
        nova->SetL(mere[1]);
        nova->SetDB(mere[2]);
        nova->SetDL(mere[3]);
    }
    const double uzete[4] = {nova->GetB(), nova->GetL(), nova->GetDB(), nova->GetDL()};
    for (int i = 0; i < 4; ++i)
        if (std::fabs(uzete[i] - mere[i]) > 1e-12)
        {
            izvestaj.Dodaj(CId(p->objectId()), ekgNepotpuno);
            break;
        }
    const CKarakteristikeMreze k1 = Karakteristike(tipovi[0].GetTip());
    nova->SetKarakteristikeMreze1(k1);
    nova->SetKolicina1(tipovi[0].GetKolicina());
    if (tipovi.size() >= 2)
    {
        const CKarakteristikeMreze k2 = Karakteristike(tipovi[1].GetTip());
        nova->SetKarakteristikeMreze2(&k2);
        nova->SetKolicina2(tipovi[1].GetKolicina());
    }
    if (tipovi.size() >= 3)
    {
        const CKarakteristikeMreze k3 = Karakteristike(tipovi[2].GetTip());
        nova->SetKarakteristikeMreze3(&k3);
        nova->SetKolicina3(tipovi[2].GetKolicina());
    }
    return nova;
}
