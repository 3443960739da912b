// The base of typical meshes, in its order. The process-wide base gBazaTipskihMreza holds the
// built-in mesh "Q188".
#pragma once

#include "entitystore/KarakteristikeMreze.h"
#include "coresvc/OCArray.h"

class ENTITYSTORE_API CBazaTipskihMreza
{
public:
    // The built-in base.
    static CBazaTipskihMreza Ugradjena();

    int GetSize() const { return (int)m_niz.GetSize(); }
    // Mesh i of 0..GetSize()-1.
    const CKarakteristikeMreze& Get(int i) const { return m_niz[i]; }
    // The first mesh of that name; false (out unchanged) when none has it.
    bool Get(const CString& naziv, CKarakteristikeMreze& out) const;
    bool Postoji(const CString& naziv) const;
    void DodajNaKraj(const CKarakteristikeMreze& mreza) { m_niz.Add(mreza); }
    void BrisiSve() { m_niz.RemoveAll(); }

private:
    int Indeks(const CString& naziv) const;

    OCArray<CKarakteristikeMreze> m_niz;
};

extern ENTITYSTORE_API CBazaTipskihMreza gBazaTipskihMreza;
