#include "entitystore/Poplocavanje.h"
#include "entitystore/Mreza.h"
#include "entitystore/PozicijaMreze.h"

SUlazPoplocavanja CPoplocavanje::gm_poslednjePoplocavanje;
std::vector<SUlazPoplocavanja> CPoplocavanje::gm_svaPoplocavanja;

CPoplocavanje::CPoplocavanje(CMreza& mreza, const CPozicijaMreze& pozicija, double metaraPoJedinici,
                             const double& toler)
    : m_mreza(mreza), m_pozicija(pozicija), m_dMetaraPoJedinici(metaraPoJedinici), m_dToler(toler)
{
}

void SUlazPoplocavanja::ZabeleziPoplocavanje(const CId& mreza, const CPozicijaMreze& pozicija,
                                             double metaraPoJedinici, double toler, const OCArray<CTabla>* a,
                                             const OCArray<CTabla>* b, const OCArray<CTabla>* c)
{
    ++nBrojPoziva;
    idMreze = mreza;
    nRedniBrojPozicije = pozicija.GetRedniBroj();
    strNaziv = pozicija.GetKarakteristikeMreze1().GetNaziv();
    dB = pozicija.GetB();
    dL = pozicija.GetL();
    dMetaraPoJedinici = metaraPoJedinici;
    dToler = toler;
    nArgumenti[0] = a != nullptr;
    nArgumenti[1] = b != nullptr;
    nArgumenti[2] = c != nullptr;
}

int CPoplocavanje::Poplocaj(OCArray<CTabla>* a, OCArray<CTabla>* b, OCArray<CTabla>* c)
{
    gm_poslednjePoplocavanje.ZabeleziPoplocavanje(m_mreza.objectId(), m_pozicija, m_dMetaraPoJedinici,
                                                  m_dToler, a, b, c);
    gm_svaPoplocavanja.push_back(gm_poslednjePoplocavanje);
    return 1;
}
