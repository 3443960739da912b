#include "cmdsections/engine/Pravac.h"
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Sipka.h"

#include <utility>

CPravac::CPravac(const CPravac& other)
{
    *this = other;
}

CPravac& CPravac::operator=(const CPravac& other)
{
    if (this == &other) return *this;
    m_dNivo = other.m_dNivo;
    m_nizSipki = other.m_nizSipki;
    m_nizPreostalihKomada.Copy(other.m_nizPreostalihKomada);
    m_nizPrimarnihTacaka = other.m_nizPrimarnihTacaka;
    m_nizPodatakaTacaka = other.m_nizPodatakaTacaka;
    m_dPomeraj = other.m_dPomeraj;
    m_dPomak = other.m_dPomak;
    m_bKos = other.m_bKos;
    m_prvaDuz = other.m_prvaDuz;
    m_drugaDuz = other.m_drugaDuz;
    m_uPravac = other.m_uPravac;
    m_izPravca = other.m_izPravca;
    return *this;
}

void CPravac::PostaviKosiPravac(const CDuz2d& prva, const CDuz2d& druga, const CTransform2d& uPravac)
{
    m_bKos = 1;
    m_prvaDuz = prva;
    m_drugaDuz = druga;
    m_uPravac = uPravac;
    m_izPravca = uPravac;
    m_izPravca.InvertujTransformaciju();
}

double CPravac::DajPolozajTackeDuzPravca(const CTacka& tacka) const
{
    if (!m_bKos) return tacka.GetX();
    CTacka2d t = tacka.To2d();
    t.Transformisi(m_uPravac);
    return t.GetX();
}

void CPravac::PostaviPolozajTackeDuzPravca(CTacka& tacka, double polozaj) const
{
    if (!m_bKos)
    {
        tacka.SetX(polozaj);
        return;
    }
    CTacka2d t = tacka.To2d();
    t.Transformisi(m_uPravac);
    t.SetX(polozaj);
    t.Transformisi(m_izPravca);
    tacka.SetX(t.GetX());
    tacka.SetY(t.GetY());
}

int CPravac::PopunjeneSvePrimarneTacke() const
{
    for (int i = 0; i < m_nizPodatakaTacaka.GetSize(); ++i)
        if (m_nizPodatakaTacaka[i].m_nSipka == -1) return 0;
    return 1;
}

void CPravac::ZameniSkupinu(int mesto, int skupina)
{
    m_nizPodatakaTacaka[mesto].PostaviIndeksSkupine(skupina);
}

void CPravac::ZameniMestaSipkam(int a, int b)
{
    if (a == b) return;
    CPodaciTackePravca& pa = m_nizPodatakaTacaka[a];
    CPodaciTackePravca& pb = m_nizPodatakaTacaka[b];
    std::swap(pa.m_nSipka, pb.m_nSipka);
    const int skupina = pa.DajIndeksSkupine();
    pa.PostaviIndeksSkupine(pb.DajIndeksSkupine());
    pb.PostaviIndeksSkupine(skupina);
}

double CPravac::GetFiSipke(const CId& sipka)
{
    CId pozicija;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const S4Entity* e = sipka.IsNull() ? nullptr : mgr.getentR(sipka);
        if (!e) return 0;
        if (dynamic_cast<const ASipka*>(e)) pozicija = e->GetParent();
        mgr.closeent(e);
    }
    return pozicija.IsNull() ? 0 : CPreseciSipkiSaUzengijom::GetFiPozicije(pozicija);
}
