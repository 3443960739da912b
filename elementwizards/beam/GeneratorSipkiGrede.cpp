#include "elementwizards/beam/GeneratorSipkiGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <algorithm>
#include <cmath>

namespace
{
bool Konacna(const CTransform& t)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (!std::isfinite(t.GetKoef(r, c))) return false;
    return true;
}
} // namespace

void SSipkeGrede::Isprazni()
{
    instance.clear();
    delovi.clear();
    indeksiPozicija.clear();
    pozicije.clear();
}

CPoliLinija3d PoliKrozTacke(const std::vector<CTacka>& tacke, const CToler& tol)
{
    CPoliLinija3d poli;
    for (size_t i = 1; i < tacke.size(); ++i)
    {
        const CDuz duz(tacke[i - 1], tacke[i]);
        if (!duz.IsEmpty(tol)) poli.DodajSegment(duz, TPL_KRAJ, 0, tol);
    }
    return poli;
}

double FaktorCrteza()
{
    CBaseManager mgr;
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return 1;
    TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
    return dokument ? 1 / dokument->GetKolikoJeMetaraACADUnit() : 1;
}

bool CGeneratorSipkiGrede::Pocni(int n)
{
    m_izlaz.Isprazni();
    m_brojevi.clear();
    m_nIskorisceno = 0;
    m_kanonske.clear();
    m_stilSerije.Empty();
    CBaseManager mgr;
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return false;
    TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
    if (!dokument) return false;
    TOtvoreno<const COplata> oplata(mgr, dokument->GetTekucaOplata());
    if (!oplata) return false;
    m_s = 1 / dokument->GetKolikoJeMetaraACADUnit();
    m_propis = dokument->GetPropis();
    m_stilSerije = dokument->GetStilKoteR().DajDefaultNazivStila(2, 0);
    // As many of the first n free numbers as the formwork has.
    CArray<int, int> brojevi;
    for (int k = n; k > 0 && !oplata->GetPrvihNSlobodnihRednihBrojevaPozicije(k, brojevi); --k)
        ;
    m_brojevi.assign(brojevi.begin(), brojevi.end());
    return true;
}

int CGeneratorSipkiGrede::KukeCelika(const CString& celik) const
{
    const auto& celici = m_propis.m_celikItemArr;
    const auto it = std::find_if(celici.begin(), celici.end(),
                                 [&](const CCelikItem& c) { return c.GetNaziv() == celik; });
    return it != celici.end() ? it->GetKuka() : 0;
}

int CGeneratorSipkiGrede::TipKuke(const CString& celik, bool gornja, bool prava) const
{
    if (!KukeCelika(celik)) return 0;
    return gornja && prava ? 2 : 1;
}

int CGeneratorSipkiGrede::Pozicija(const CPoliLinija3d& poli, const CString& celik, const CString& oblArm,
                                   int tipKuke, CTransform& tr, const CToler& tol)
{
    for (size_t i = 0; i < m_izlaz.pozicije.size(); ++i)
    {
        const CPozicijaSipke& p = *m_izlaz.pozicije[i];
        CTransform t;
        if (p.GetStrCelik() == celik && p.GetStrOblArm() == oblArm &&
            CPoliLinija3d::Podudarne(m_kanonske[i], poli, t, tol) && Konacna(t))
        {
            tr = t;
            return (int)i;
        }
    }
    return NovaPozicija(poli, celik, oblArm, tipKuke, false, tr, tol);
}

int CGeneratorSipkiGrede::NovaPozicija(const CPoliLinija3d& poli, const CString& celik, const CString& oblArm,
                                       int tipKuke, bool uzengija, CTransform& tr, const CToler& tol)
{
    if (m_nIskorisceno == m_brojevi.size()) return -1;

    CTransform uKanonski;
    poli.GetTransformacijuUkanonskiPolozaj(uKanonski, CToler::gDefltTol, nullptr);
    CTransform nazad = uKanonski;
    // A shape whose canonical map cannot be undone keeps its place: its own position, no NaN.
    if (!Konacna(uKanonski) || !nazad.InvertujTransformaciju() || !Konacna(nazad))
    {
        uKanonski.SetJed();
        nazad.SetJed();
    }
    CPoliLinija3d kanonska = poli;
    kanonska.Transformisi(uKanonski);
    CGeometrijaSipke geometrija;
    geometrija.SetPoliLinija3d(kanonska, tol);
    if (kanonska.DaLiJeLinija(tol)) geometrija.SetNormala(CVektor::zVektor, tol);

    auto pozicija = std::make_unique<CPozicijaSipke>();
    pozicija->SetGeometrijuSipke(geometrija);
    pozicija->SetRedniBr(m_brojevi[m_nIskorisceno++]);
    pozicija->SetUzengija(uzengija ? 1 : 0);
    pozicija->SetTipKuke(1, tipKuke);
    pozicija->SetTipKuke(2, tipKuke);
    pozicija->SetStrCelik(celik);
    pozicija->SetStrOblArm(oblArm);
    pozicija->SetStvoriteljskuTr(nazad);
    pozicija->SetStrTipskiNaziv(CString());
    m_kanonske.push_back(kanonska);
    m_izlaz.pozicije.push_back(std::move(pozicija));
    tr = nazad;
    return (int)m_izlaz.pozicije.size() - 1;
}

bool CGeneratorSipkiGrede::DodajSipku(CPoliLinija3d poli, const CString& celik, const CString& oblArm,
                                      int broj, int deo, bool gornja, const CToler& tol)
{
    poli.Peglanje(tol);
    if (!poli.BrojSegmenata()) return true;
    OrijentisiPoliliniju(poli, tol);
    CTransform tr;
    const int p = Pozicija(poli, celik, oblArm, TipKuke(celik, gornja, poli.DaLiJeLinija(tol) != 0), tr, tol);
    if (p < 0) return false;
    auto sipka = std::make_unique<CSipka>();
    sipka->SetTransform(tr);
    sipka->SetSpecifikacija(1);
    sipka->SetKolicina(broj);
    sipka->SetTipPokazivaca(1, 0);
    sipka->SetTipPokazivaca(2, 0);
    m_izlaz.instance.push_back(std::move(sipka));
    m_izlaz.delovi.push_back(deo);
    m_izlaz.indeksiPozicija.push_back(p);
    return true;
}
