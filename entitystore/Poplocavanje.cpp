#include "entitystore/Poplocavanje.h"
#include "entitystore/Mreza.h"
#include "entitystore/PozicijaMreze.h"

SUlazPoplocavanja CPoplocavanje::gm_poslednjePoplocavanje;

CPoplocavanje::CPoplocavanje(CMreza& mreza, const CPozicijaMreze& pozicija, double metaraPoJedinici,
                             const double& toler)
    : m_mreza(mreza), m_pozicija(pozicija), m_dMetaraPoJedinici(metaraPoJedinici), m_dToler(toler)
{
}

int CPoplocavanje::Poplocaj(OCArray<CTabla>* a, OCArray<CTabla>* b, OCArray<CTabla>* c)
{
    SUlazPoplocavanja& ulaz = gm_poslednjePoplocavanje;
    ++ulaz.nBrojPoziva;
    ulaz.idMreze = m_mreza.objectId();
    ulaz.nRedniBrojPozicije = m_pozicija.GetRedniBroj();
    ulaz.strNaziv = m_pozicija.GetNazivMreze();
    ulaz.dB = m_pozicija.GetB();
    ulaz.dL = m_pozicija.GetL();
    ulaz.dMetaraPoJedinici = m_dMetaraPoJedinici;
    ulaz.dToler = m_dToler;
    ulaz.nArgumenti[0] = a != nullptr;
    ulaz.nArgumenti[1] = b != nullptr;
    ulaz.nArgumenti[2] = c != nullptr;
    return 1;
}
