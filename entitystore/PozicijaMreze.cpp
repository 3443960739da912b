#include "entitystore/PozicijaMreze.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Dokument.h"
#include "entitystore/IndeksiSecenja.h"
#include "entitystore/MrezaUPreseku.h"
#include "host/HostAppServices.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

ACRX_DXF_DEFINE_MEMBERS(CPozicijaMreze, S4Object, 0, L"S4POZICIJAMREZE", L"Stavrix7")

CPozicijaMreze::CPozicijaMreze() : CS4Sadrzalac({}, {L"CMreza", L"CMrezaUPreseku"}) {}

Acad::ErrorStatus CPozicijaMreze::subErase(bool erasing)
{
    Acad::ErrorStatus es = CS4Sadrzalac::subErase(erasing);
    if (erasing && es == Acad::eOk) AArxSadrzalac::IzbaciIzRoditelja(GetParent(), objectId());
    return es;
}

AEntityIdArray* CPozicijaMreze::EntityArrayW(int k)
{
    AEntityIdArray* lista = CS4Sadrzalac::EntityArrayW(k);
    if (!lista || m_bSkipZapTab || !database()) return lista;
    CBaseManager mgr(database());
    S4Object* roditelj = mgr.getobjW(GetParent());
    if (auto* oplata = dynamic_cast<COplata*>(roditelj)) oplata->ZaprljaneTablice(COplata::evtMreze);
    mgr.closeobj(roditelj);
    return lista;
}

bool CPozicijaMreze::SetRedniBroj(int redniBroj)
{
    if (redniBroj < 1 || redniBroj > kNajveciRedniBroj) return false;
    m_nRedniBroj = redniBroj;
    return true;
}

void CPozicijaMreze::SetKarakteristikeMreze2(const CKarakteristikeMreze* mreza)
{
    m_bImaMrezu[0] = mreza ? 1 : 0;
    m_mreze[1] = mreza ? *mreza : CKarakteristikeMreze();
    if (!mreza) SetKarakteristikeMreze3(nullptr);
}

void CPozicijaMreze::SetKarakteristikeMreze3(const CKarakteristikeMreze* mreza)
{
    if (mreza && !m_bImaMrezu[0]) return;
    m_bImaMrezu[1] = mreza ? 1 : 0;
    m_mreze[2] = mreza ? *mreza : CKarakteristikeMreze();
}

void CPozicijaMreze::PostaviKolicinu(int i, int kolicina)
{
    if (kolicina >= (i == 0 ? 1 : 0)) m_nKolicina[i] = kolicina;
}

void CPozicijaMreze::PostaviStrDodatnuOznaku(const CString& oznaka)
{
    m_strDodatnaOznaka = oznaka.Left(APozicijaSipke::gm_cnNajvDuzinaDodatneOznake);
}

CString CPozicijaMreze::GetNazivMreze() const
{
    const CKarakteristikeMreze* mreze[] = {&m_mreze[0], GetKarakteristikeMreze2(), GetKarakteristikeMreze3()};
    CString naziv;
    for (int i = 0; i < 3 && mreze[i]; ++i)
    {
        if (i > 0) naziv += L"+";
        if (m_nKolicina[i] > 1) naziv.AppendFormat(L"%d", m_nKolicina[i]);
        naziv += mreze[i]->GetNaziv();
    }
    return naziv;
}

int CPozicijaMreze::IdeUSpecifikaciju() const
{
    int instanci = 0;
    int64_t komada = 0;
    InstanceUSpecifikaciji(2, instanci, komada);
    return instanci > 0 ? 1 : 0;
}

int CPozicijaMreze::BrojKomadaZaSpecifikaciju() const
{
    int instanci = 0;
    int64_t komada = 0;
    InstanceUSpecifikaciji(2, instanci, komada);
    return KomadaZaSpecifikaciju(komada + m_nDodataKolicina);
}

int CPozicijaMreze::PotpunoPrazna() const
{
    return BrojEntiteta() == 0 ? 1 : 0;
}

void CPozicijaMreze::PrekopirajBitneClanove(const CPozicijaMreze* other)
{
    if (!other || other == this) return;
    for (int i = 0; i < 3; ++i)
    {
        m_mreze[i] = other->m_mreze[i];
        m_nKolicina[i] = other->m_nKolicina[i];
    }
    m_bImaMrezu[0] = other->m_bImaMrezu[0];
    m_bImaMrezu[1] = other->m_bImaMrezu[1];
    m_dB = other->m_dB;
    m_dL = other->m_dL;
    m_dDB = other->m_dDB;
    m_dDL = other->m_dDL;
    m_strKomentar = other->m_strKomentar;
    m_strDodatnaOznaka = other->m_strDodatnaOznaka;
}

bool CPozicijaMreze::UporediBitneClanove(const CPozicijaMreze* other) const
{
    if (!other) return false;
    auto isti = [](const CKarakteristikeMreze* a, const CKarakteristikeMreze* b)
    { return a && b ? a->IstiTip(*b) : a == b; };
    auto mera = [](double a, double b) { return std::fabs(a - b) <= kTolerancijaMera; };
    return isti(&m_mreze[0], &other->m_mreze[0]) &&
           isti(GetKarakteristikeMreze2(), other->GetKarakteristikeMreze2()) &&
           isti(GetKarakteristikeMreze3(), other->GetKarakteristikeMreze3()) &&
           std::equal(m_nKolicina, m_nKolicina + 3, other->m_nKolicina) && mera(m_dB, other->m_dB) &&
           mera(m_dL, other->m_dL) && mera(m_dDB, other->m_dDB) && mera(m_dDL, other->m_dDL) &&
           m_strDodatnaOznaka == other->m_strDodatnaOznaka;
}

namespace
{
// Sizes of at least the smallest sheet, each with a lap of at least 0 below it.
bool ZdraveVelicine(double b, double l, double dB, double dL)
{
    return b >= CPozicijaMreze::kNajmanjaTabla && l >= CPozicijaMreze::kNajmanjaTabla && dB >= 0 && dB < b &&
           dL >= 0 && dL < l;
}
} // namespace

void CPozicijaMreze::PopraviMere()
{
    if (m_nKolicina[0] < 1) m_nKolicina[0] = 1;
    if (ZdraveMere()) return;
    const CKarakteristikeMreze& tip = m_mreze[0];
    const double b = tip.GetB(), l = tip.GetL(), dB = tip.GetDB(), dL = tip.GetDL();
    const bool zdrav = ZdraveVelicine(b, l, dB, dL);
    m_dB = zdrav ? b : kTablaKataloga[0];
    m_dL = zdrav ? l : kTablaKataloga[1];
    m_dDB = zdrav ? dB : kTablaKataloga[2];
    m_dDL = zdrav ? dL : kTablaKataloga[3];
}

bool CPozicijaMreze::ZdraveMere() const
{
    return m_nKolicina[0] >= 1 && ZdraveVelicine(m_dB, m_dL, m_dDB, m_dDL);
}

int CPozicijaMreze::ResetSvihIndeksaSecenja(AcDbDatabase* db)
{
    return CIndeksiSecenja::ObnoviSve(db ? db : acdbHostApplicationServices()->workingDatabase()) ? 1 : 0;
}

void CPozicijaMreze::ObrishiTableMrezaUPreseku(AcDbDatabase* db)
{
    db = db ? db : acdbHostApplicationServices()->workingDatabase();
    if (!db) return;
    CBaseManager mgr(db);
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return;
    const double metaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
    const int savijanje = d->DajSavijanjeMrezUPreseku();
    mgr.closeobj(d);
    for (const auto& [oplata, id] : CIndeksiSecenja::PozicijeCrteza(mgr))
    {
        const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(id));
        if (!p) continue;
        std::vector<CId> preseci;
        {
            std::unique_ptr<AEntityIdArray> lista(p->EntityArrayR(1));
            for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
                preseci.push_back(lista->DajId(i));
        }
        for (const CId& idPreseka : preseci)
        {
            S4Entity* e = mgr.getentW(idPreseka);
            if (auto* s = dynamic_cast<CMrezaUPreseku*>(e); s && s->GetImaUpravnuDuzinu())
            {
                CMrezaUPreseku::PoplocajMrezuUPreseku(*s, *p, metaraPoJedinici, kTolerancijaPoplocavanja,
                                                      nullptr, nullptr, nullptr, savijanje);
                s->GenerisiIndexeSecenja();
            }
            if (e) mgr.closeent(e);
        }
        mgr.closeobj(p);
    }
}
