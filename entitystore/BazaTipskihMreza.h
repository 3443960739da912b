// The base of typical meshes, in its order, with the names of the three meshes chosen last. The
// process-wide base gBazaTipskihMreza starts as the built-in catalogue; Load reads the user's
// base file "Stavrix7.$btm" of the local folder.
#pragma once

#include "entitystore/FajlBaze.h"
#include "entitystore/KarakteristikeMreze.h"
#include "coresvc/FilerUser.h"
#include "coresvc/OCArray.h"

class ENTITYSTORE_API CBazaTipskihMreza : public CFilerUser
{
public:
    static constexpr int Verzija = 1;

    // The built-in catalogue (entitystore/README.md).
    static CBazaTipskihMreza Ugradjena();
    // "Stavrix7.$btm" in the local settings folder.
    static CString ImeFajlaTrenutnoAktivneBazeTipskihMreza();

    int GetSize() const { return (int)m_niz.GetSize(); }
    // Mesh i of 0..GetSize()-1.
    const CKarakteristikeMreze& Get(int i) const { return m_niz[i]; }
    // The first mesh of that name; false (out unchanged) when none has it.
    bool Get(const CString& naziv, CKarakteristikeMreze& out) const;
    bool Postoji(const CString& naziv) const;
    // The index of the most similar mesh: the same type, else the same name, else the nearest
    // weight per area; 10000 for an empty base.
    int NagjiNajslicniju(const CKarakteristikeMreze& mreza) const;
    // The bars of the first mesh, in base order, that carry more than a fifth of the steel
    // measure d²/s of a main direction (its weaker direction tried first, a spacing not above 0
    // carrying nothing); diameter and spacing 0 when no mesh has such bars.
    void GetPrvuPogodnuZaPodeonu(double mera, double& precnik, double& razmak) const;
    void DodajNaKraj(const CKarakteristikeMreze& mreza) { m_niz.Add(mreza); }
    // False, the base unchanged, for i outside 0..GetSize()-1.
    bool Zameni(int i, const CKarakteristikeMreze& mreza);
    void BrisiSve() { m_niz.RemoveAll(); }

    // The mesh named by the first last-chosen name, else mesh 0 (an empty type when the base is
    // empty).
    const CKarakteristikeMreze& GetZadnjaIzabrana() const;
    const CString& GetZadnjiIzabraniStr() const { return m_strZadnji[0]; }
    const CString& GetZadnjiIzabraniStr2() const { return m_strZadnji[1]; }
    const CString& GetZadnjiIzabraniStr3() const { return m_strZadnji[2]; }
    void SetZadnjiIzabraniStr(const CString& naziv) { m_strZadnji[0] = naziv; }
    void SetZadnjiIzabraniStr2(const CString& naziv) { m_strZadnji[1] = naziv; }
    void SetZadnjiIzabraniStr3(const CString& naziv) { m_strZadnji[2] = naziv; }

    // Reads the base file (by default the active one). A missing file gives the built-in
    // catalogue; a file that does not read whole is set aside as "<path>.damaged" and the
    // catalogue taken; when it cannot be set aside, Save never writes over it. True when the
    // file was read.
    bool Load(const CString& path = ImeFajlaTrenutnoAktivneBazeTipskihMreza());
    // Replaces the file by a complete image only; false (the old file kept) on failure.
    bool Save(const CString& path) const;

    // A record that does not read whole, holds a negative count, or a mesh with B or L below
    // 0.1 m, a lap outside [0, B) or [0, L), or a negative bar, refuses the whole base.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override { return ToFiler(filer); }
    int FromFiler(AFiler& filer) override;

private:
    int Indeks(const CString& naziv) const;
    template <class Op, class B> static bool Polja(B& baza, Op& op);

    OCArray<CKarakteristikeMreze> m_niz;
    CString m_strZadnji[3];
    CFajlBaze m_fajl;
};

extern ENTITYSTORE_API CBazaTipskihMreza gBazaTipskihMreza;
