#include "entitystore/BazaTipskihMreza.h"

CBazaTipskihMreza gBazaTipskihMreza = CBazaTipskihMreza::Ugradjena();

CBazaTipskihMreza CBazaTipskihMreza::Ugradjena()
{
    CBazaTipskihMreza baza;
    CKarakteristikeMreze q188(L"Q188", 2.15, 6.00, 0.30, 0.30);
    q188.SetSipke1(0.006, 0.15);
    q188.SetSipke2(0.006, 0.15);
    q188.SetTezina(2.96);
    baza.DodajNaKraj(q188);
    return baza;
}

int CBazaTipskihMreza::Indeks(const CString& naziv) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (m_niz[i].GetNaziv() == naziv) return i;
    return -1;
}

bool CBazaTipskihMreza::Get(const CString& naziv, CKarakteristikeMreze& out) const
{
    int i = Indeks(naziv);
    if (i < 0) return false;
    out = m_niz[i];
    return true;
}

bool CBazaTipskihMreza::Postoji(const CString& naziv) const
{
    return Indeks(naziv) >= 0;
}
